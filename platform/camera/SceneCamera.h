#pragma once
// The camera the scene is seen through: a perspective lens on its object's transform (looking
// along +z, y up). The camera brain moves it. World points project to screen pixels with the
// origin bottom-left, using Screen's size.
#include "platform/engine/Component.h"

namespace engine {

class SceneCamera : public Component {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;

    // The first enabled camera of the active scene, or null.
    static SceneCamera* main();

    // (x, y) pixels from the bottom-left corner, z the distance in front of the camera along its
    // forward axis (not positive: behind it, x and y are meaningless).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    static Vector3 Project(const Vector3& eye, const Quaternion& rotation, float fieldOfView,
                           const Vector3& world);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
