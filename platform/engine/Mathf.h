/*
 * Supplies stateless scalar, vector and rotation helpers over glm types. The rotation helpers
 * build on each other: RotateTowards measures the gap with Angle and passes a fraction of it to
 * Slerp, which clamps it through Mathf. Angles turn into radians only around the trigonometric
 * calls.
 */
#pragma once
// Math helpers in the conventions the game uses: y up, +z forward, angles in degrees,
// Euler rotations applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

// Opaque white by default. Equality is exact on the four channels, with no tolerance.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
};

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest normal float, far below rounding error near 1, so it is no general comparison
    // tolerance.
    static constexpr float Epsilon = 1.17549435e-38f;

    // hi is applied last, so it wins if the bounds are reversed.
    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
    static int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Lands exactly on target when within reach, so repeated calls settle there instead of
        // swinging around it.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger value, about 0.001 at 1000. The Epsilon term lets
        // two zeros pass the strict comparison.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Zero counts as positive, so the result is never 0.
    static float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
    // Smallest signed difference between two angles in degrees.
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the difference is -340, which is below -180, so 360 is added and the
        // result is 20.
        float d = std::fmod(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return d;
    }
    static float PingPong(float t, float length) {
        // With length 3, t = 4 gives m = 4 and returns 3 - 1 = 2, on the way back down.
        float m = std::fmod(t, length * 2);
        if (m < 0) m += length * 2;
        return length - std::fabs(m - length);
    }
};

class Vec {
public:
    static float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
    static float Magnitude(const Vector3& v) { return glm::length(v); }
    static Vector3 Normalized(const Vector3& v) {
        float m = glm::length(v);
        // Very short vectors become zero instead of being divided by almost nothing; LookRotation
        // tests for that zero.
        return m > 1e-5f ? v / m : Vector3(0);
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
        Vector3 d = target - current;
        float m = glm::length(d);
        // The zero test prevents a division by zero when the points coincide and maxDelta is
        // negative.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * Mathf::Clamp01(t);
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
};

class Quat {
public:
    static Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
    // Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float x, float y, float z) {
        Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
        Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
        Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
        // Products apply right to left, so z acts first. ToEuler relies on this order.
        return qy * qx * qz;
    }
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    // Inverse of Euler, each angle in [0, 360).
    static Vector3 ToEuler(const Quaternion& q);
    // Rotation whose +z looks along forward, with up as close to upwards as possible.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
    static float Angle(const Quaternion& a, const Quaternion& b) {
        // q and -q are the same rotation, so the sign is dropped; min keeps rounding from leaving
        // the domain of acos.
        float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
        return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
    }
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
        float angle = Angle(from, to);
        if (angle == 0.0f) return to;
        // The step becomes a fraction of the turn: 30 of 90 degrees gives a third, and a step past
        // the end gives 1.
        return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
    }
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
    }
};

} // namespace engine
