#pragma once
// The guard: takes a sleeping or smoking customer, or a thief, from its dispatcher.
#include "staff/Karyawan.h"

#include <string>

class KaryawanSecurity : public Karyawan {
public:
    KaryawanSecurity();

    // The job entry point: a customer or a thief under its route id. So far only the acceptance
    // every employee shares; the task itself comes with the guard's own behaviour.
    void MenujuTugas(engine::GameObject& tugas, const std::string& id);

protected:
    void AnimasiJalan(bool jalan) override;
};
