/*
 * Projects world points to screen pixels through a perspective lens, and enters each enabled
 * camera in its scene's brain, which main() asks for the first one.
 */
#include "platform/camera/SceneCamera.h"

#include "platform/camera/CameraBrain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

#include <cmath>

namespace engine {

SceneCamera* SceneCamera::main() {
    if (!World::exists()) return nullptr;
    Scene* scene = World::current().activeScene();
    if (!scene) return nullptr;
    // Looks the brain up without creating one, so a scene that has none simply gives null.
    CameraBrain* brain = scene->FindSystem<CameraBrain>();
    return brain ? brain->mainCamera() : nullptr;
}

Vector3 SceneCamera::WorldToScreenPoint(const Vector3& world) const {
    return Project(transform().position(), transform().rotation(), fieldOfView, world);
}

Vector3 SceneCamera::Project(const Vector3& eye, const Quaternion& rotation, float fieldOfView,
                             const Vector3& world) {
    Vector3 local = glm::inverse(rotation) * (world - eye);
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // Half the view's height at distance 1; the clamp keeps the tangent finite and above 0. At 90
    // degrees it is 1, so on a 1920x1080 screen a local point (0, 5, 10) has ndcY 0.5 and lands at
    // (960, 810).
    float halfHeight = std::tan(Mathf::Clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    // Points on the camera plane would divide by zero; they stay finite and read as behind.
    float depth = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
    float ndcX = local.x / (depth * halfHeight * (w / h));
    float ndcY = local.y / (depth * halfHeight);
    return {(ndcX * 0.5f + 0.5f) * w, (ndcY * 0.5f + 0.5f) * h, local.z};
}

void SceneCamera::OnEnable() {
    scene().GetSystem<CameraBrain>().Register(this);
}

void SceneCamera::OnDisable() {
    if (CameraBrain* brain = scene().FindSystem<CameraBrain>()) brain->Unregister(this);
}

} // namespace engine
