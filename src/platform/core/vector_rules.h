#pragma once
// The engine's vector conventions: x right, y up, z forward; a positive yaw turns +z towards +x.
// Euler angles are degrees applied z, then x, then y (q = qy * qx * qz) and read back in [0, 360).
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tank::Vec {

/// Below this product of lengths |a|·|b| two vectors have no angle between them (Angle returns 0).
inline constexpr double kAngleEpsilon = 1e-15;
/// A vector whose squared length is below this counts as zero (the float 9.99999944e-11).
inline constexpr float kZeroSqrEpsilon = 1e-10f;
/// A vector this long or shorter has no direction (NormalizeOrZero returns zero).
inline constexpr float kNormalizeEpsilon = 1e-5f;
/// Cosine of pitch below which ToEuler treats a rotation as looking straight up or down.
inline constexpr double kGimbalCosEpsilon = 1e-4;
/// Unit directions whose cosine is within this of ±1 count as parallel or opposite (Slerp, LookRotation).
inline constexpr float kParallelCosEpsilon = 1e-6f;

/// Unsigned angle between a and b, degrees in [0, 180]; 0 when |a|·|b| < kAngleEpsilon.
float Angle(const glm::vec3& a, const glm::vec3& b);
/// Unsigned angle between a and b, degrees in [0, 180]; 0 when |a|·|b| < kAngleEpsilon.
float Angle(const glm::vec2& a, const glm::vec2& b);
/// Angle of the rotation that takes a to b, degrees in [0, 180].
float Angle(const glm::quat& a, const glm::quat& b);
/// Angle(a, b) signed about +y: positive when turning a to b is a positive yaw (cross(a, b).y >= 0).
float SignedYaw(const glm::vec3& a, const glm::vec3& b);
/// Angle(from, to) on screen: positive when counter-clockwise (from.x*to.y - from.y*to.x >= 0).
float Signed2D(const glm::vec2& from, const glm::vec2& to);

/// True when the squared length is below kZeroSqrEpsilon.
bool IsZero(const glm::vec3& v);
/// True when the squared length is below kZeroSqrEpsilon.
bool IsZero(const glm::vec2& v);
/// v scaled to length 1, or the zero vector when |v| <= kNormalizeEpsilon.
glm::vec3 NormalizeOrZero(const glm::vec3& v);
/// v scaled to length 1, or the zero vector when |v| <= kNormalizeEpsilon.
glm::vec2 NormalizeOrZero(const glm::vec2& v);
/// Unit direction of v in the ground plane (y dropped), or zero when v is (nearly) vertical.
glm::vec3 FlatDirection(const glm::vec3& v);
/// d mirrored about the plane with unit normal n: d - 2(d·n)n.
glm::vec3 Reflect(const glm::vec3& d, const glm::vec3& n);

/// Rotation whose +z points along forward and whose +y is as close to up as possible.
/// Identity for a zero forward. When forward is parallel to up (or up is zero) the roll is
/// undefined, so the shortest arc from +z to forward is used: looking straight up is a pure pitch.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
/// Rotation from Euler degrees (x pitch, y yaw, z roll), applied z, then x, then y. Positive pitch tips +z down.
glm::quat FromEuler(const glm::vec3& degrees);
/// Euler degrees of q, each in [0, 360). At pitch ±90 the roll is 0 and the yaw carries the rest.
glm::vec3 ToEuler(const glm::quat& q);
/// Yaw of q (its y Euler angle), degrees in [0, 360).
float Yaw(const glm::quat& q);
/// q applied to +z.
glm::vec3 Forward(const glm::quat& q);
/// q applied to +x.
glm::vec3 Right(const glm::quat& q);
/// q applied to +y.
glm::vec3 Up(const glm::quat& q);

/// Turns a towards b by the fraction t (clamped to [0, 1]) of the angle between them while the length
/// moves linearly from |a| to |b|. Falls back to a straight lerp when either is zero.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
/// Spherical interpolation along the shortest path, t clamped to [0, 1].
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
/// Normalised linear interpolation along the shortest path, t clamped to [0, 1].
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
/// from turned towards to by at most maxDegrees; to once within reach. A negative value turns away.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

/// current moved towards target by at most maxDelta, without overshooting. A negative value moves away.
float MoveTowards(float current, float target, float maxDelta);
/// current moved towards target by at most maxDelta of distance, without overshooting. Negative moves away.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
/// Shortest turn from angle a to angle b, degrees in (-180, 180].
float DeltaAngle(float a, float b);
/// t wrapped into [0, length); 0 when length <= 0.
float Repeat(float t, float length);
/// v clamped to [0, 1].
float Clamp01(float v);
/// Where v lies between a and b as a fraction clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);
/// a + (b - a) * t with t clamped to [0, 1].
float Lerp(float a, float b, float t);
/// a + (b - a) * t for any t.
float LerpUnclamped(float a, float b, float t);

}  // namespace tank::Vec
