#pragma once
// The cleaner's carried stack: trash items picked up are placed one per frame on the back point,
// each 0.3 above the last; a bin takes them off from the top.
#include "simulation/ISampahPickup.h"

#include "platform/Animator.h"
#include "platform/Engine.h"

#include <vector>

class KaryawanBersihBersih;

class KaryawanSampahPickup : public engine::Component, public ISampahPickup {
public:
    // The point on the cleaner's back the items hang from; the cleaner itself when unset.
    engine::Ref<engine::GameObject> backpack;
    // The placed trash items, bottom first.
    std::vector<engine::Ref<engine::GameObject>> ListItemSampah;
    engine::Ref<KaryawanBersihBersih> karyawanBersihBersih;
    // Handed over, not yet placed.
    engine::Queue<engine::Ref<engine::GameObject>> listAntrian;
    float increaseY = 0.3f;
    // The local height of the highest placed item; before any, the base height.
    float posisiY = 0;
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void Update() override;

    // The cleaner counts the item itself before handing it over.
    void Pickup(engine::GameObject& item);
    // The top placed item, off the stack and out of the cleaner's count; null, changing nothing,
    // when none is placed.
    engine::GameObject* RemoveSampah() override;
    int CurrentPickup() const override;

private:
    KaryawanBersihBersih* Pemilik();
};
