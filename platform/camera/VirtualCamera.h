#pragma once
// A camera pose the brain can show. With a follow target it sits behind and above it:
// cameraDistance away, raised by tilt degrees (how steeply it looks down), turned by yaw degrees
// about the vertical (0: looking along +z). It looks at the look-at target, else the follow target;
// with neither it keeps its own transform. The brain shows the active one of highest priority.
#include "platform/engine/Component.h"

namespace engine {

class VirtualCamera : public Component {
public:
    int priority = 10;
    float cameraDistance = 15;
    float tilt = 45;
    float yaw = 0;

    Transform* follow() const;
    void setFollow(Transform* t);
    Transform* lookAt() const;
    void setLookAt(Transform* t);

    // Desired pose from the targets, written to this object's transform (the brain calls it).
    void UpdatePose();

    // Order in which cameras were last enabled: on equal priority the latest one wins.
    uint64_t activationStamp() const { return activationStamp_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> follow_;
    Ref<GameObject> lookAt_;
    uint64_t activationStamp_ = 0;
};

} // namespace engine
