#pragma once
// Hands the facility units that ran out of stock to the supply runners, oldest first: each request
// is the unit's object and the route id it came with.
// A request is tried at once and then once a second, and goes to the nearest free employee.
#include "platform/Engine.h"

#include <string>
#include <vector>

class GameVariable;
class KaryawanTisu;

class ManagerKaryawanTisu : public engine::Component, public engine::Singleton<ManagerKaryawanTisu> {
public:
    // Registers before the requesters start, as every service does.
    static constexpr int kExecutionOrder = -2000;

    engine::Ref<GameVariable> gameVariable;
    engine::Queue<engine::Ref<engine::GameObject>> antrianTisu;
    // In step with antrianTisu: the n-th id belongs to the n-th unit.
    engine::Queue<std::string> antrianId;
    // Set exactly while requests wait; a search routine runs meanwhile.
    bool mencariKaryawanYangKosong = false;
    // GameVariable's own list of every employee of the kind, hired or not.
    std::vector<engine::Ref<KaryawanTisu>>* listKaryawan = nullptr;

    void Awake() override;
    void Start() override;

    void AddAntrianTisu(engine::GameObject& unitToilet, const std::string& generateRandomID);

private:
    engine::Routine SearchKaryawan();
    void CariSekali();
};
