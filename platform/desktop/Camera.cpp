#include "platform/desktop/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

glm::mat4 Camera::viewMatrix() const {
    // Inverse of the camera's rigid pose: transpose the rotation, undo the translation.
    glm::mat3 r = glm::mat3_cast(glm::normalize(rotation));
    glm::mat3 rt = glm::transpose(r);
    glm::mat4 v(rt);
    v[3] = glm::vec4(-(rt * position), 1);
    return v;
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // Left-handed: view space looks down +z, which the world's handedness already matches.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), std::max(aspect, 1e-4f), nearClip, farClip);
}

glm::mat4 Camera::viewProjection(glm::vec2 viewport) const {
    float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1.0f;
    return projectionMatrix(aspect) * viewMatrix();
}

ScreenPoint Camera::worldToScreen(const glm::vec3& world, glm::vec2 viewport) const {
    glm::vec4 clip = viewProjection(viewport) * glm::vec4(world, 1);
    ScreenPoint p;
    p.depth = clip.w; // the left-handed projection puts view-space z into w
    if (std::fabs(clip.w) < 1e-6f) return p;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    p.pixel = (ndc * 0.5f + 0.5f) * viewport;
    return p;
}

float Camera::pixelsPerUnit(const glm::vec3& world, glm::vec2 viewport) const {
    float depth = (viewMatrix() * glm::vec4(world, 1)).z;
    if (depth <= 1e-6f) return 0;
    float halfHeight = depth * std::tan(glm::radians(fieldOfView) * 0.5f);
    return viewport.y * 0.5f / halfHeight;
}

} // namespace engine
