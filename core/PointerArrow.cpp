/*
 * Starts an endless bob and destroys its object on a timer or at the player's touch, whichever
 * comes first.
 */
#include "core/PointerArrow.h"

#include "platform/Tween.h"

using namespace engine;

PointerArrow::PointerArrow() {
    Method("DestroySelf", [this] { DestroySelf(); });
}

void PointerArrow::Start() {
    Tween::MoveY(transform(), transform().position().y - 1.0f, 1.0f)
        .SetEase(Ease::OutBack)
        .SetLoops(-1, LoopType::Yoyo);
    Invoke("DestroySelf", 20.0f);
}

void PointerArrow::DestroySelf() {
    Destroy(&gameObject());
}

void PointerArrow::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) Destroy(&gameObject());
}

void PointerArrow::OnDestroy() {
    // The bob loops without end, so it has to be stopped before its transform goes.
    Tween::Kill(transform());
}
