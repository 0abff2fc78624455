#pragma once
// Hands sleeping and smoking customers (and thieves) to the guards, oldest first: each request is
// the target's object and the route id it came with.
// A request is tried at once and then once a second, and goes to the nearest free employee.
#include "platform/Engine.h"

#include <string>
#include <vector>

class GameVariable;
class KaryawanSecurity;

class ManagerKaryawanSecurity : public engine::Component, public engine::Singleton<ManagerKaryawanSecurity> {
public:
    // Registers before the requesters start, as every service does.
    static constexpr int kExecutionOrder = -2000;

    engine::Ref<GameVariable> gameVariable;
    engine::Queue<engine::Ref<engine::GameObject>> antrianTugas;
    // In step with antrianTugas: the n-th id belongs to the n-th target.
    engine::Queue<std::string> antrianId;
    // Set exactly while requests wait; a search routine runs meanwhile.
    bool mencariKaryawanYangKosong = false;
    // GameVariable's own list of every employee of the kind, hired or not.
    std::vector<engine::Ref<KaryawanSecurity>>* listKaryawan = nullptr;

    void Awake() override;
    void Start() override;

    void AddAntrianTugas(engine::GameObject& pelanggan, const std::string& id);

private:
    engine::Routine SearchKaryawan();
    void CariSekali();
};
