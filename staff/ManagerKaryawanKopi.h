#pragma once
// Hands the customers' coffee, cola and noodle orders to the baristas, oldest first. So far it only
// keeps the requests: each is the ordering customer and the route id it came with.
#include "platform/Engine.h"

#include <deque>
#include <string>

class ManagerKaryawanKopi : public engine::Component, public engine::Singleton<ManagerKaryawanKopi> {
public:
    // Registers before the customers start, as every service does.
    static constexpr int kExecutionOrder = -2000;

    std::deque<engine::Ref<engine::GameObject>> antrianPesananKopi;
    // In step with antrianPesananKopi: the n-th id belongs to the n-th customer.
    std::deque<std::string> antrianId;
    // True while requests wait to be handed out.
    bool mencariKaryawanYangKosong = false;

    void Awake() override;

    void AddAntrianPesananKopi(engine::GameObject& pelanggan, const std::string& id);
};
