/*
 * Places a camera object behind and above its follow target and turns it to its aim, while
 * enabling and disabling enter it in the scene's brain and remove it.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/CameraBrain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

#include <cmath>

namespace engine {

Transform* VirtualCamera::follow() const {
    GameObject* g = follow_.get();
    return g ? &g->transform() : nullptr;
}

void VirtualCamera::setFollow(Transform* t) {
    follow_.reset(t ? &t->gameObject() : nullptr);
}

Transform* VirtualCamera::lookAt() const {
    GameObject* g = lookAt_.get();
    return g ? &g->transform() : nullptr;
}

void VirtualCamera::setLookAt(Transform* t) {
    lookAt_.reset(t ? &t->gameObject() : nullptr);
}

void VirtualCamera::UpdatePose() {
    Transform& self = transform();
    Transform* f = follow();
    Transform* l = lookAt();
    if (f) {
        float pitch = tilt * Mathf::Deg2Rad;
        float heading = yaw * Mathf::Deg2Rad;
        Vector3 forward(std::sin(heading), 0, std::cos(heading));
        // With distance 15, tilt 45 and yaw 0 this is about 10.6 behind the target and 10.6 above
        // it. The position must be set before LookAt(), which aims from where the camera stands.
        self.setPosition(f->position() - forward * (cameraDistance * std::cos(pitch)) +
                         Vector3(0, 1, 0) * (cameraDistance * std::sin(pitch)));
    }
    Transform* aim = l ? l : f;
    if (aim) self.LookAt(aim->position());
}

void VirtualCamera::OnEnable() {
    CameraBrain& brain = scene().GetSystem<CameraBrain>();
    // A fresh stamp on each enable lets a re-enabled camera win ties against those of equal
    // priority.
    activationStamp_ = brain.nextStamp();
    brain.Register(this);
}

void VirtualCamera::OnDisable() {
    if (CameraBrain* brain = scene().FindSystem<CameraBrain>()) brain->Unregister(this);
}

} // namespace engine
