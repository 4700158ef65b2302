#include "platform/core/vector_rules.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tank::Vec {
namespace {

constexpr glm::vec3 kRight(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);

// Lengths are squared and multiplied in double: in float |a|²·|b|² underflows (or overflows) long before
// |a|·|b| reaches kAngleEpsilon, which would turn the threshold test into a test of float's range.
float AngleFromProducts(double dot, double sqrA, double sqrB) {
    const double denominator = std::sqrt(sqrA * sqrB);
    if (denominator < kAngleEpsilon) {
        return 0.0f;
    }
    return static_cast<float>(glm::degrees(std::acos(std::clamp(dot / denominator, -1.0, 1.0))));
}

double Dot(const glm::vec3& a, const glm::vec3& b) { return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z; }

double Dot(const glm::vec2& a, const glm::vec2& b) { return double(a.x) * b.x + double(a.y) * b.y; }

float WrapDegrees(double radians) { return Repeat(static_cast<float>(glm::degrees(radians)), 360.0f); }

// A unit vector perpendicular to unit v. Prefers +y so that a flat direction turned half way round stays flat.
glm::vec3 AnyPerpendicular(const glm::vec3& v) {
    const glm::vec3 axis = std::abs(v.y) < 0.9f ? kUp : kRight;
    return glm::normalize(axis - glm::dot(axis, v) * v);
}

// Shortest rotation taking unit `from` onto unit `to`.
glm::quat ShortestArc(const glm::vec3& from, const glm::vec3& to) {
    const float cosine = glm::dot(from, to);
    if (cosine < -1.0f + kParallelCosEpsilon) {
        return glm::angleAxis(glm::pi<float>(), AnyPerpendicular(from));
    }
    // (1 + cos θ, sin θ · axis) is the half-angle quaternion scaled by 2cos(θ/2).
    return glm::normalize(glm::quat(1.0f + cosine, glm::cross(from, to)));
}

// Spherical interpolation of unit directions.
glm::vec3 SlerpDirection(const glm::vec3& a, const glm::vec3& b, float t) {
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    if (cosine > 1.0f - kParallelCosEpsilon) {
        return glm::normalize(glm::mix(a, b, t));
    }
    if (cosine < -1.0f + kParallelCosEpsilon) {
        return glm::angleAxis(glm::pi<float>() * t, AnyPerpendicular(a)) * a;
    }
    const float omega = std::acos(cosine);
    return (std::sin((1.0f - t) * omega) * a + std::sin(t * omega) * b) / std::sin(omega);
}

}  // namespace

float Angle(const glm::vec3& a, const glm::vec3& b) { return AngleFromProducts(Dot(a, b), Dot(a, a), Dot(b, b)); }

float Angle(const glm::vec2& a, const glm::vec2& b) { return AngleFromProducts(Dot(a, b), Dot(a, a), Dot(b, b)); }

float Angle(const glm::quat& a, const glm::quat& b) {
    // acos of the dot loses small angles to rounding (a float quaternion's dot with itself is not quite 1);
    // the chord-over-sum form stays exact near 0 and does not care how far from unit length the inputs are.
    const glm::dvec4 da(a.x, a.y, a.z, a.w);
    glm::dvec4 db(b.x, b.y, b.z, b.w);
    if (glm::dot(da, db) < 0.0) {
        db = -db;
    }
    const double halfOfHalfAngle = std::atan2(glm::length(da - db), glm::length(da + db));
    return static_cast<float>(glm::degrees(4.0 * halfOfHalfAngle));
}

float SignedYaw(const glm::vec3& a, const glm::vec3& b) {
    const double crossY = double(a.z) * b.x - double(a.x) * b.z;
    const float angle = Angle(a, b);
    return crossY < 0.0 ? -angle : angle;
}

float Signed2D(const glm::vec2& from, const glm::vec2& to) {
    const double crossZ = double(from.x) * to.y - double(from.y) * to.x;
    const float angle = Angle(from, to);
    return crossZ < 0.0 ? -angle : angle;
}

bool IsZero(const glm::vec3& v) { return glm::dot(v, v) < kZeroSqrEpsilon; }

bool IsZero(const glm::vec2& v) { return glm::dot(v, v) < kZeroSqrEpsilon; }

glm::vec3 NormalizeOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length <= kNormalizeEpsilon ? glm::vec3(0.0f) : v / length;
}

glm::vec2 NormalizeOrZero(const glm::vec2& v) {
    const float length = glm::length(v);
    return length <= kNormalizeEpsilon ? glm::vec2(0.0f) : v / length;
}

glm::vec3 FlatDirection(const glm::vec3& v) { return NormalizeOrZero(glm::vec3(v.x, 0.0f, v.z)); }

glm::vec3 Reflect(const glm::vec3& d, const glm::vec3& n) { return d - 2.0f * glm::dot(d, n) * n; }

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = NormalizeOrZero(forward);
    if (f == glm::vec3(0.0f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 side = glm::cross(NormalizeOrZero(up), f);
    if (IsZero(side)) {
        return ShortestArc(kForward, f);
    }
    const glm::vec3 right = glm::normalize(side);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(f, right), f)));
}

glm::quat FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

glm::vec3 ToEuler(const glm::quat& q) {
    // Matrix entries of R = Ry·Rx·Rz, worked in double so pitches near ±90 keep their yaw and roll.
    const glm::dquat n = glm::normalize(glm::dquat(q));
    const double x = n.x, y = n.y, z = n.z, w = n.w;
    const double r00 = 1.0 - 2.0 * (y * y + z * z);
    const double r02 = 2.0 * (x * z + w * y);
    const double r10 = 2.0 * (x * y + w * z);
    const double r11 = 1.0 - 2.0 * (x * x + z * z);
    const double r12 = 2.0 * (y * z - w * x);
    const double r20 = 2.0 * (x * z - w * y);
    const double r22 = 1.0 - 2.0 * (x * x + y * y);

    const double cosPitch = std::hypot(r02, r22);
    if (cosPitch < kGimbalCosEpsilon) {
        // Yaw and roll turn about the same axis here; give it all to yaw.
        const double pitch = std::copysign(glm::half_pi<double>(), -r12);
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-r20, r00)), 0.0f};
    }
    return {WrapDegrees(std::atan2(-r12, cosPitch)), WrapDegrees(std::atan2(r02, r22)),
            WrapDegrees(std::atan2(r10, r11))};
}

float Yaw(const glm::quat& q) { return ToEuler(q).y; }

glm::vec3 Forward(const glm::quat& q) { return q * kForward; }

glm::vec3 Right(const glm::quat& q) { return q * kRight; }

glm::vec3 Up(const glm::quat& q) { return q * kUp; }

glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA <= kNormalizeEpsilon || lengthB <= kNormalizeEpsilon) {
        return glm::mix(a, b, t);
    }
    return SlerpDirection(a / lengthA, b / lengthB, t) * LerpUnclamped(lengthA, lengthB, t);
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    // glm takes the short way but its near-parallel branch is a plain lerp, so renormalise.
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Clamp01(t);
    const glm::quat target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + target * t);
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegrees >= angle) {
        return to;
    }
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

float MoveTowards(float current, float target, float maxDelta) {
    const float delta = target - current;
    if (delta == 0.0f || std::abs(delta) <= maxDelta) {
        return target;
    }
    return current + (delta > 0.0f ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance == 0.0f || distance <= maxDelta) {
        return target;
    }
    return current + delta * (maxDelta / distance);
}

float DeltaAngle(float a, float b) {
    const float delta = Repeat(b - a, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    float r = std::fmod(t, length);
    if (r < 0.0f) {
        r += length;
    }
    // A tiny negative remainder plus length can round up to length itself.
    return r < length ? r : 0.0f;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace tank::Vec
