#include "staff/ManagerKaryawanTisu.h"

using namespace engine;

void ManagerKaryawanTisu::Awake() {
    RegisterSingleton(this);
}

void ManagerKaryawanTisu::AddAntrianTisu(GameObject& unitToilet, const std::string& generateRandomID) {
    Debug::Log("add antrian");
    antrianTisu.emplace_back(&unitToilet);
    antrianId.push_back(generateRandomID);
}
