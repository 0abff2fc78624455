#pragma once
// Shows the highest-priority virtual camera that is enabled and active in the hierarchy (equal
// priorities: the one enabled last). When that camera changes it blends from the pose shown at
// that moment to the new camera's pose over blendTime seconds, easing in and out. Runs in
// FramePhase::LateUpdate, after every LateUpdate, and writes the main camera's transform.
// Made on first use per scene: scene.GetSystem<CameraBrain>().
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneSystem.h"

#include <vector>

namespace engine {

class VirtualCamera;
class SceneCamera;

class CameraBrain : public SceneSystem {
public:
    float blendTime = 1;

    void OnPhase(FramePhase phase, float dt) override;

    // The camera shown (or being blended to), or null when none is active.
    VirtualCamera* liveCamera() const { return live_; }
    bool isBlending() const { return blending_; }
    // The pose shown this frame, and the lens of the main camera (60 without one).
    const Vector3& position() const { return position_; }
    const Quaternion& rotation() const { return rotation_; }
    float fieldOfView() const;
    // As SceneCamera::WorldToScreenPoint, for the pose shown.
    Vector3 WorldToScreenPoint(const Vector3& world) const;

    // The first enabled scene camera, or null.
    SceneCamera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

    // Bookkeeping for the components.
    void Register(VirtualCamera* c);
    void Unregister(VirtualCamera* c);
    void Register(SceneCamera* c);
    void Unregister(SceneCamera* c);
    uint64_t nextStamp() { return ++stamp_; }

private:
    VirtualCamera* choose() const;

    std::vector<VirtualCamera*> virtuals_;
    std::vector<SceneCamera*> cameras_;
    VirtualCamera* live_ = nullptr;
    bool blending_ = false;
    bool posed_ = false; // something has been shown: a change blends instead of cutting
    float blendElapsed_ = 0;
    Vector3 fromPosition_{0};
    Quaternion fromRotation_{1, 0, 0, 0};
    Vector3 position_{0};
    Quaternion rotation_{1, 0, 0, 0};
    uint64_t stamp_ = 0;
};

} // namespace engine
