#include "staff/KaryawanSecurity.h"

using namespace engine;

KaryawanSecurity::KaryawanSecurity() {
    pakaiWatchdog = true;
}

void KaryawanSecurity::MenujuTugas(GameObject& tugas, const std::string& id) {
    (void)tugas;
    if (!TerimaTugas()) return;
    gameObject().setName(id);
}

void KaryawanSecurity::AnimasiJalan(bool jalan) {
    if (animator) animator->SetBool("move", jalan);
}
