/*
 * Raises the gate with two tweens that run side by side. On the first opening in a save it also
 * lifts gateCamera's priority, until the delayed call registered by name drops it to 0.
 */
#include "core/Tralis.h"

using namespace engine;

Tralis::Tralis() {
    Method("ChangeCamera", [this] { ChangeCamera(); });
}

void Tralis::OpenTralis() {
    // Absolute end values: a gate already up stays where it is.
    Tween::ScaleY(transform(), openScaleY, openDuration).SetEase(Ease::Linear);
    Tween::LocalMoveY(transform(), openLocalY, openDuration).SetEase(Ease::Linear);
    if (firstOpen) return;
    firstOpen = true;
    if (gateCamera) gateCamera->priority = shotPriority;
    Invoke("ChangeCamera", openDuration);
}

void Tralis::ChangeCamera() {
    if (gateCamera) gateCamera->priority = 0;
}

void Tralis::describeSave(SaveFields& save) {
    save.field("firstOpen", firstOpen);
}
