/*
 * Converts rotations to Euler angles and look directions to rotations by way of a 3x3 matrix, with
 * a separate branch for directions where the usual formula breaks down.
 */
#include "platform/engine/Mathf.h"

namespace engine {

Vector3 Quat::ToEuler(const Quaternion& qIn) {
    // Rotation matrix of qy*qx*qz: m[1][2] (row 1, col 2 in row-major terms) = -sin(x).
    Quaternion q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q); // column-major: m[col][row]
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin returns NaN.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        if (r < 0) r += 360.0f;
        // A tiny negative such as -0.0001 has become about 359.9999 here and is reported as 0.
        if (r >= 359.9995f) r = 0.0f;
        return r;
    };
    return {wrap(x * Mathf::Rad2Deg), wrap(y * Mathf::Rad2Deg), wrap(z * Mathf::Rad2Deg)};
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = Vec::Normalized(forward);
    if (glm::length(z) == 0.0f) return Identity();
    Vector3 x = glm::cross(up, z);
    // forward runs along up, as when looking straight up, so the cross product vanishes; the x
    // axis stands in for up.
    if (glm::length(x) < 1e-6f) x = glm::cross(Vector3(1, 0, 0), z);
    x = glm::normalize(x);
    Vector3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

} // namespace engine
