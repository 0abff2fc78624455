/*
 * Picks one virtual camera in each LateUpdate phase, works out the pose to show and copies it to
 * the main scene camera. Components register raw pointers here and must take them out before they
 * die. The order within a frame matters: choose, note a change, refresh the virtual cameras,
 * blend, write. The pose last shown is kept between frames as the start of the next blend.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/SceneCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Easing.h"

#include <algorithm>

namespace engine {

void CameraBrain::Register(VirtualCamera* c) {
    if (std::find(virtuals_.begin(), virtuals_.end(), c) == virtuals_.end()) virtuals_.push_back(c);
}

void CameraBrain::Unregister(VirtualCamera* c) {
    std::erase(virtuals_, c);
    // Leaves no dangling pointer; if another camera is active, the next frame sees it as a change
    // and blends to it.
    if (live_ == c) live_ = nullptr;
}

void CameraBrain::Register(SceneCamera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void CameraBrain::Unregister(SceneCamera* c) {
    std::erase(cameras_, c);
}

float CameraBrain::fieldOfView() const {
    SceneCamera* cam = mainCamera();
    return cam ? cam->fieldOfView : 60.0f;
}

Vector3 CameraBrain::WorldToScreenPoint(const Vector3& world) const {
    return SceneCamera::Project(position_, rotation_, fieldOfView(), world);
}

VirtualCamera* CameraBrain::choose() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : virtuals_) {
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activationStamp() > best->activationStamp()))
            best = c;
    }
    return best;
}

void CameraBrain::OnPhase(FramePhase phase, float dt) {
    if (phase != FramePhase::LateUpdate) return;
    SceneCamera* cam = mainCamera();
    VirtualCamera* best = choose();
    if (best != live_) {
        // Blend from what was on screen, so a change in mid-blend doesn't jump.
        if (posed_ && best) {
            fromPosition_ = position_;
            fromRotation_ = rotation_;
            // With blendTime 0 the new pose shows at once and the division by blendTime below is
            // not reached.
            blending_ = blendTime > 0;
            blendElapsed_ = 0;
        }
        live_ = best;
    }
    for (VirtualCamera* c : virtuals_)
        if (c->alive() && c->isActiveAndEnabled()) c->UpdatePose();
    if (!live_) {
        // Nothing to show: the main camera keeps its own pose.
        blending_ = false;
        // Keeps the stored pose in step with the main camera, so a later blend starts from there.
        if (cam) {
            position_ = cam->transform().position();
            rotation_ = cam->transform().rotation();
        }
        return;
    }
    Vector3 target = live_->transform().position();
    Quaternion targetRotation = live_->transform().rotation();
    if (blending_) {
        blendElapsed_ += dt;
        // The end point is the live pose refreshed this frame, so a moving target is still met at
        // t = 1. With blendTime 1 and dt 0.25, the first frame already has t = 0.25.
        float t = blendElapsed_ / blendTime;
        if (t >= 1) {
            blending_ = false;
        } else {
            float e = Easing::Evaluate(Ease::InOutQuad, t);
            target = Vec::LerpUnclamped(fromPosition_, target, e);
            targetRotation = Quat::Slerp(fromRotation_, targetRotation, e);
        }
    }
    position_ = target;
    rotation_ = targetRotation;
    posed_ = true;
    if (cam) {
        cam->transform().setPosition(position_);
        cam->transform().setRotation(rotation_);
    }
}

} // namespace engine
