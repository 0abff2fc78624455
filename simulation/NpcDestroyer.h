#pragma once
// The café's exit: a customer walking into its volume is done and goes away.
#include "platform/Engine.h"
#include "platform/Physics.h"

class NpcDestroyer : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
