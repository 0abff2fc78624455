#pragma once
// Hands the customers' coffee, cola and noodle orders to the baristas, oldest first: each request is
// the ordering customer and the route id it came with.
// A request is tried at once and then once a second, and goes to the nearest free employee.
#include "platform/Engine.h"

#include <string>
#include <vector>

class GameVariable;
class KaryawanKopi;

class ManagerKaryawanKopi : public engine::Component, public engine::Singleton<ManagerKaryawanKopi> {
public:
    // Registers before the requesters start, as every service does.
    static constexpr int kExecutionOrder = -2000;

    engine::Ref<GameVariable> gameVariable;
    engine::Queue<engine::Ref<engine::GameObject>> antrianPesananKopi;
    // In step with antrianPesananKopi: the n-th id belongs to the n-th customer.
    engine::Queue<std::string> antrianId;
    // Set exactly while requests wait; a search routine runs meanwhile.
    bool mencariKaryawanYangKosong = false;
    // GameVariable's own list of every employee of the kind, hired or not.
    std::vector<engine::Ref<KaryawanKopi>>* listKaryawan = nullptr;

    void Awake() override;
    void Start() override;

    void AddAntrianPesananKopi(engine::GameObject& pelanggan, const std::string& id);

private:
    engine::Routine SearchKaryawan();
    void CariSekali();
};
