/*
 * Turns its object toward the assigned camera, or the main one, in LateUpdate.
 */
#include "core/FacingCamera.h"

using namespace engine;

void FacingCamera::Start() {
    if (!mainCamera) mainCamera = SceneCamera::main();
}

void FacingCamera::LateUpdate() {
    if (mainCamera) Face(transform(), mainCamera->transform().position());
}

void FacingCamera::Face(Transform& t, const Vector3& cameraPosition) {
    const Vector3 d = cameraPosition - t.position();
    // Compares squared length: within 0.1 units the direction is too short to trust.
    if (glm::dot(d, d) <= 0.01f) return;
    t.setRotation(Quat::LookRotation(d, Vector3(0.0f, 1.0f, 0.0f)));
}
