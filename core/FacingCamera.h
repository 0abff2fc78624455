#pragma once
// Turns a world-space label or bar toward the camera every frame.
#include "platform/Camera.h"
#include "platform/Engine.h"

class FacingCamera : public engine::Component {
public:
    engine::Ref<engine::SceneCamera> mainCamera;

    void Start() override;
    void LateUpdate() override;

    // Forward along the way to the camera, world up as up; kept when the camera is (nearly) here.
    static void Face(engine::Transform& t, const engine::Vector3& cameraPosition);
};
