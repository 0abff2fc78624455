#pragma once
// One trash item lying at its station, taken either by the player onto its carried stack or by a
// cleaner.
#include "platform/Engine.h"

class Mainan;
class PlayerPickup;

class ItemSampah : public engine::Component {
public:
    engine::Ref<Mainan> mainan;
    engine::Ref<PlayerPickup> pickupSampah;
    bool diambilPlayer = false;

    void Awake() override;
    void OnDestroy() override;

    void DiambilPlayer();
    void DiambilKaryawan();

private:
    void MatikanOutline();
};
