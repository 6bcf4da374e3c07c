/*
 * Converts between Euler angles and quaternions, builds look rotations, and steps or blends
 * floats, vectors and rotations. The two Euler conversions share one axis order and must change
 * together, since EulerFromQuat reads its angles from the matrix that order produces.
 * RotateTowards gets its slerp fraction from Angle, and both Lerp overloads limit t through
 * Clamp01, whereas SlerpUnclamped does not.
 */
#include "engine/support/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, so the top end snaps to 0
    // to keep the result below 360.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}
}  // namespace

Quat QuatFromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat yaw = glm::angleAxis(r.y, kVecUp);
    const Quat pitch = glm::angleAxis(r.x, kVecRight);
    const Quat roll = glm::angleAxis(r.z, kVecForward);
    return yaw * pitch * roll;
}

Vec3 EulerFromQuat(const Quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; the rotation is Ry * Rx * Rz, so row 1 col 2 holds -sin(pitch).
    const float m12 = m[2][1];
    float x, y, z;
    if (std::abs(m12) < 0.99999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: roll folds into yaw
        x = m12 < 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
        // At pitch 90 only yaw minus roll survives: (90, 30, 10) comes back as (90, 20, 0), the
        // same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return QuatIdentity();
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // An up parallel to f gives a zero cross product, which can't be normalized, so another axis
    // stands in: forward when f is near vertical.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kVecUp : kVecForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 d = target - current;
    const float dist = glm::length(d);
    if (dist <= maxDelta || dist < 1e-9f) return target;
    return current + d / dist * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence abs; a dot rounded above 1 would make acos return NaN.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle < 1e-4f || maxDegrees >= angle) return glm::normalize(to);
    if (maxDegrees <= 0.0f) return from;
    // With 90 degrees between the two and maxDegrees 30, the fraction is 1/3.
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

float Dot(const Quat& a, const Quat& b) { return glm::dot(a, b); }

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    // glm's slerp flips one end onto the near hemisphere and extrapolates outside [0, 1].
    return glm::normalize(glm::slerp(glm::normalize(a), glm::normalize(b), t));
}

}  // namespace engine
