/*
 * Takes a trash item off its station: both ways report to the station through KurangiSampah() and
 * switch the outline off, and the player's way also puts the item on the carried stack.
 */
#include "simulation/ItemSampah.h"

#include "core/PlayerPickup.h"
#include "simulation/Mainan.h"

#include "platform/Render.h"
#include "platform/Tween.h"

#include <vector>

using namespace engine;

void ItemSampah::Awake() {
    pickupSampah = FindObjectOfType<PlayerPickup>();
}

void ItemSampah::OnDestroy() {
    Tween::Kill(transform());
}

void ItemSampah::DiambilPlayer() {
    if (!pickupSampah || !mainan) return;
    // Despite its name, a true CekFull() lets the pickup go on.
    if (!pickupSampah->CekFull()) return;
    diambilPlayer = true;
    mainan->KurangiSampah(&gameObject(), true);
    pickupSampah->Pickup(gameObject());
    MatikanOutline();
}

void ItemSampah::DiambilKaryawan() {
    if (!mainan) return;
    MatikanOutline();
    mainan->KurangiSampah(&gameObject(), false);
}

void ItemSampah::MatikanOutline() {
    std::vector<Visual*> visuals;
    gameObject().GetComponentsInChildren(visuals, true);
    for (Visual* v : visuals)
        v->outline = false;
}
