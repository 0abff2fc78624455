#pragma once
// The thief: stands a second at the street, calls a guard if one is hired, then walks to its target
// taking every coin pile it touches, at most five. Touched by the player or a guard it is caught and
// leaves a pile of 20; caught, at its target or after its fifth pile it runs back and vanishes.
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"

class Maling : public engine::Component {
public:
    static constexpr int kMaksAmbilDuit = 5;
    static constexpr int kHadiahTangkap = 20;

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> roberIndikator;
    engine::Ref<engine::GameObject> ketahuanIndikator;
    float walkSpeed = 2;
    float runSpeed = 4;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    // Caught or turned back: steals nothing more and cannot be caught again.
    bool ketangkap = false;
    int jumlahAmbilDuit = 0;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The step sequence. The spawner runs it, so it outlives the thief and ends when the thief is gone.
    engine::Routine Setup(engine::Ref<engine::GameObject> tempatKembali,
                          engine::Ref<engine::GameObject> target);

private:
    void AmbilKomponen();
    bool Sampai() const;
};
