#pragma once
// The arrow left over a visited place: it bobs down by 1 and back, and goes after 20 s or as soon as
// the player touches it.
#include "platform/Engine.h"
#include "platform/Physics.h"

class PointerArrow : public engine::Component {
public:
    PointerArrow();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    void DestroySelf();
};
