#pragma once
// What every employee shares: the fields the upgrade panels write, availability, taking a job, the
// home post and the walk home, the arrival test, the walking animation and the 120 s watchdog.
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Navigation.h"

#include <array>

class Karyawan : public engine::Component {
public:
    Karyawan();

    int maksPickup = 5;
    int maksPickupDasar = 5;
    int currentPickup = 0;
    float movingSpeed = 1;
    float movingSpeedDasar = 1;
    bool tersedia = true;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Vector3 posisiAwal{0};

    void Start() override;

    // Hired (active in the scene) and free.
    bool IsAvailable() const;
    // The walk home; free from its first step.
    void Kembali();
    // The watchdog: the job it interrupts ends, and the employee walks home.
    void Ngebug();

    // A job routine or a walk home is under way.
    bool Bertugas() const { return tugas_.running(); }
    bool Pulang() const { return kembali_.running(); }

protected:
    // Barista and guard are sent home 120 s after a job began.
    bool pakaiWatchdog = false;

    // Steps 1 and 2 of every job entry point: false when busy; otherwise the employee is taken.
    bool TerimaTugas();
    // Starts the job routine: a walk home under way and any older job end, and the watchdog is
    // scheduled anew.
    void MulaiTugas(engine::Routine tugas);
    // A routine the job waits on (co_await Langkah(...)); it ends with the job.
    engine::RoutineHandle Langkah(engine::Routine langkah);
    // Freed where it stands, without the walk home.
    void BebasDiTempat();
    // A walk has arrived: no path computation pending and at most 0.1 left.
    bool Sampai() const;
    // The walking animation on or off; the cleaner and the runner use float "Speed".
    virtual void AnimasiJalan(bool jalan);

private:
    engine::Routine JalanPulang();
    void HentikanTugas();

    engine::RoutineHandle tugas_;
    engine::RoutineHandle kembali_;
    std::array<engine::RoutineHandle, 4> langkah_{};
};
