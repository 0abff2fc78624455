#include "staff/Karyawan.h"

using namespace engine;

Karyawan::Karyawan() {
    Method("Ngebug", [this] { Ngebug(); });
}

void Karyawan::Start() {
    agent = GetComponent<NavMeshAgent>();
    animator = GetComponent<Animator>();
    posisiAwal = transform().position();
}

bool Karyawan::IsAvailable() const {
    return gameObject().activeInHierarchy() && tersedia;
}

bool Karyawan::TerimaTugas() {
    if (!tersedia) return false;
    tersedia = false;
    return true;
}

void Karyawan::MulaiTugas(Routine tugas) {
    // From here on only this job steers the agent and the walking animation.
    HentikanTugas();
    if (kembali_.running()) StopCoroutine(kembali_);
    kembali_ = {};
    if (pakaiWatchdog) {
        CancelInvoke("Ngebug");
        Invoke("Ngebug", 120.0f);
    }
    tugas_ = StartCoroutine(std::move(tugas));
}

RoutineHandle Karyawan::Langkah(Routine langkah) {
    RoutineHandle h = StartCoroutine(std::move(langkah));
    for (auto& slot : langkah_) {
        if (!slot.running()) {
            slot = h;
            break;
        }
    }
    return h;
}

void Karyawan::HentikanTugas() {
    // The steps a job waits on go first, innermost first, so none is left waking a job that is gone.
    for (size_t i = langkah_.size(); i-- > 0;) {
        if (langkah_[i].running()) StopCoroutine(langkah_[i]);
        langkah_[i] = {};
    }
    if (tugas_.running()) StopCoroutine(tugas_);
    tugas_ = {};
}

void Karyawan::BebasDiTempat() {
    CancelInvoke("Ngebug");
    tersedia = true;
}

void Karyawan::Kembali() {
    CancelInvoke("Ngebug");
    tersedia = true;
    if (kembali_.running()) StopCoroutine(kembali_);
    kembali_ = StartCoroutine(JalanPulang());
}

void Karyawan::Ngebug() {
    // A stuck job must not steer the employee again once it is home or on its next job.
    HentikanTugas();
    Kembali();
}

Routine Karyawan::JalanPulang() {
    if (agent) agent->SetDestination(posisiAwal);
    AnimasiJalan(true);
    co_await WaitUntil([this] { return Sampai(); });
    AnimasiJalan(false);
}

bool Karyawan::Sampai() const {
    return agent && !agent->pathPending() && agent->remainingDistance() <= 0.1f;
}

void Karyawan::AnimasiJalan(bool jalan) {
    if (animator) animator->SetFloat("Speed", jalan ? 1.0f : 0.0f);
}
