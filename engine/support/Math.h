#pragma once
// Vector and rotation types of the game. Convention: y is up, z is forward, x is right;
// Euler angles are degrees, applied roll (z) first, then pitch (x), then yaw (y).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kVecZero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kVecOne{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kVecUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kVecForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kVecRight{1.0f, 0.0f, 0.0f};

inline Quat QuatIdentity() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler angles in degrees (yaw * pitch * roll).
Quat QuatFromEuler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 EulerFromQuat(const Quat& q);
// Rotation that turns +z toward `forward` with `up` as close to up as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = kVecUp);

float Distance(const Vec3& a, const Vec3& b);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
float Lerp(float a, float b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
float Clamp01(float v);

// Angle between two rotations, in degrees [0, 180].
float Angle(const Quat& a, const Quat& b);
// Turns `from` toward `to` by at most maxDegrees, never past it.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// The four-component dot product; near +1 or -1 when the rotations are nearly the same.
float Dot(const Quat& a, const Quat& b);
// Along the shorter arc from a (t 0) to b (t 1), and on past either end for t outside [0, 1].
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);

}  // namespace engine
