#pragma once
// A simple body: falls under gravity onto the floor (height floorHeight) and rests there.
// Kinematic bodies are moved only by their transform.
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"

namespace engine {

class Rigidbody : public Component {
public:
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity{0};
    float floorHeight = 0.0f;
    static constexpr float gravity = -9.81f;

    void OnEnable() override;
    void OnDisable() override;
    void Integrate(float dt);
    bool grounded() const { return grounded_; }

private:
    bool grounded_ = false;
};

} // namespace engine
