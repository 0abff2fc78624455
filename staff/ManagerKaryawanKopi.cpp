#include "staff/ManagerKaryawanKopi.h"

using namespace engine;

void ManagerKaryawanKopi::Awake() {
    RegisterSingleton(this);
}

void ManagerKaryawanKopi::AddAntrianPesananKopi(GameObject& pelanggan, const std::string& id) {
    antrianPesananKopi.emplace_back(&pelanggan);
    antrianId.push_back(id);
}
