#pragma once
// Perspective camera in the engine's conventions: y up, +z forward, x right.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A point projected to the screen: pixels from the bottom-left corner (y up, as the UI lays out),
// and the distance in front of the camera along its forward axis (not positive: behind the
// camera, pixel is meaningless).
struct ScreenPoint {
    glm::vec2 pixel{0};
    float depth = 0;
    bool inFront() const { return depth > 0; }
};

class Camera {
public:
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float fieldOfView = 60; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    glm::mat4 viewProjection(glm::vec2 viewport) const;

    ScreenPoint worldToScreen(const glm::vec3& world, glm::vec2 viewport) const;
    // Screen pixels covered by one world unit at a point, for sizing world-space canvases.
    float pixelsPerUnit(const glm::vec3& world, glm::vec2 viewport) const;
};

} // namespace engine
