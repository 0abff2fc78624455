#pragma once
// The cashier desk: tells the shared state whether the player stands at it.
#include "platform/Engine.h"
#include "platform/Physics.h"

class GameVariable;

class MejaKasirTrigger : public engine::Component {
public:
    engine::Ref<GameVariable> gameVariable;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
