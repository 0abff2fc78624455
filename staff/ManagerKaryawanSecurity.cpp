#include "staff/ManagerKaryawanSecurity.h"

using namespace engine;

void ManagerKaryawanSecurity::Awake() {
    RegisterSingleton(this);
}

void ManagerKaryawanSecurity::AddAntrianTugas(GameObject& pelanggan, const std::string& id) {
    antrianTugas.emplace_back(&pelanggan);
    antrianId.push_back(id);
}
