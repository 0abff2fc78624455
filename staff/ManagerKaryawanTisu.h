#pragma once
// Hands the facility units that ran out of stock to the supply runners, oldest first. So far it only
// keeps the requests: each is the unit's object and the route id it came with.
#include "platform/Engine.h"

#include <deque>
#include <string>

class ManagerKaryawanTisu : public engine::Component, public engine::Singleton<ManagerKaryawanTisu> {
public:
    // Registers before the units start, as every service does.
    static constexpr int kExecutionOrder = -2000;

    std::deque<engine::Ref<engine::GameObject>> antrianTisu;
    // In step with antrianTisu: the n-th id belongs to the n-th unit.
    std::deque<std::string> antrianId;
    // True while requests wait to be handed out.
    bool mencariKaryawanYangKosong = false;

    void Awake() override;

    void AddAntrianTisu(engine::GameObject& unitToilet, const std::string& generateRandomID);
};
