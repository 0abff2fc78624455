#pragma once
// The guard: takes a sleeping or smoking customer, or a thief, from its dispatcher. For a thief it
// waits at its intercept point until the thief is caught or flees; for a customer it stands by while
// the customer's own countdown runs. Then it walks home.
#include "staff/Karyawan.h"

#include <string>

class Maling;
class NpcPelanggan;

class KaryawanSecurity : public Karyawan {
public:
    // On the thieves' way to their target, near the walkable floor.
    engine::Ref<engine::GameObject> tempatCegatMaling;

    KaryawanSecurity();

    // The job entry point: a customer or a thief under its route id.
    void MenujuTugas(engine::GameObject& tugas, const std::string& id);

protected:
    void AnimasiJalan(bool jalan) override;

private:
    engine::Routine TangkapMaling(engine::Ref<Maling> tugas);
    engine::Routine PergiBertugas(engine::Ref<NpcPelanggan> tugas);
};
