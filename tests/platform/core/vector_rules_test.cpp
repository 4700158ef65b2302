/*
 * Pins down the conventions of the Vec helpers: axes, signs of angles, rotation order, epsilons
 * and clamping. Most tests walk a table of rows, with SCOPED_TRACE naming the row that fails, and
 * compare through the small helpers at the top. Those helpers allow for two ambiguities: angles
 * that differ by full turns, and quaternions that differ only in sign. Exact comparisons are kept
 * for results that must be hit precisely, such as a clamped end or a zero fallback.
 */
#include "platform/core/vector_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace tank {
namespace {

// With no rotation, right is +x, up is +y and forward is +z; the expected values below rest on
// these axes.
constexpr glm::vec3 kX(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 kY(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kZ(0.0f, 0.0f, 1.0f);

// The tolerance is absolute and applies to each component, so it is meant for vectors of modest
// length.
void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Euler angles are equal when they name the same angle on the circle.
void ExpectAngleNear(float actual, float expected, float tolerance = 1e-3f) {
    // DeltaAngle removes whole turns, so -45 matches 315 and 359.9999 matches 0, where a plain
    // difference would fail.
    EXPECT_NEAR(Vec::DeltaAngle(actual, expected), 0.0f, tolerance) << actual << " vs " << expected;
}

// Compares by the angle between the rotations, not by component, because q and -q are the same
// rotation.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected, float toleranceDegrees = 1e-3f) {
    EXPECT_LT(Vec::Angle(actual, expected), toleranceDegrees);
}

// The range is half open: 0 is allowed, 360 is not.
void ExpectInDegreeRange(const glm::vec3& euler) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(euler[i], 0.0f);
        EXPECT_LT(euler[i], 360.0f);
    }
}

// A pair of perpendicular vectors whose lengths multiply to `product`, split as `ratio` : 1/`ratio`.
struct PerpendicularPair {
    glm::vec3 A;
    glm::vec3 B;
};

// Works in double and narrows to float only at the end. The ratio cancels in the product: for
// 1.01e-15 and a ratio of 1e-12 the lengths are about 3.2e-20 and 3.2e4.
PerpendicularPair PerpendicularWithProduct(double product, double ratio = 1.0) {
    const double root = std::sqrt(product);
    return {glm::vec3(static_cast<float>(root * ratio), 0.0f, 0.0f),
            glm::vec3(0.0f, static_cast<float>(root / ratio), 0.0f)};
}

// The inputs are deliberately not unit length, so Angle has to divide the lengths out itself. A
// zero vector has no direction and must give 0, not NaN.
TEST(VectorAngle, MeasuresUnsignedDegreesAndIgnoresLength) {
    struct Row {
        std::string Name;
        glm::vec3 A;
        glm::vec3 B;
        float Expected;
    };
    const Row rows[] = {
        {"parallel", kX, kX * 5.0f, 0.0f},
        {"perpendicular", kX, kY, 90.0f},
        {"opposite", kZ, -kZ * 0.25f, 180.0f},
        {"forty-five", kX * 3.0f, glm::vec3(2.0f, 0.0f, 2.0f), 45.0f},
        {"one hundred thirty-five", kX, glm::vec3(-1.0f, 1.0f, 0.0f), 135.0f},
        {"zero vector", glm::vec3(0.0f), kX, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_NEAR(Vec::Angle(row.A, row.B), row.Expected, 1e-4f);
    }
}

// The cutoff applies to the product of the two lengths, not to each length alone, so a tiny vector
// still has an angle against a long one. Perpendicular pairs make the two outcomes, 0 and 90,
// impossible to confuse.
TEST(VectorAngle, IsZeroExactlyWhenTheProductOfLengthsFallsBelowTheEpsilon) {
    struct Row {
        std::string Name;
        PerpendicularPair Pair;
        float Expected;
    };
    const Row rows[] = {
        {"both 1e-8 long (product 1e-16)", PerpendicularWithProduct(1e-16), 0.0f},
        {"product just below 1e-15", PerpendicularWithProduct(0.99e-15), 0.0f},
        {"product just above 1e-15", PerpendicularWithProduct(1.01e-15), 90.0f},
        // Each squared length underflows float here; the product itself is well above the epsilon.
        {"1e-30 against 1e16", {kX * 1e-30f, kY * 1e16f}, 90.0f},
        {"lopsided product just below", PerpendicularWithProduct(0.99e-15, 1e-12), 0.0f},
        {"lopsided product just above", PerpendicularWithProduct(1.01e-15, 1e-12), 90.0f},
        // Squared lengths overflow float.
        {"both 1e30 long", {kX * 1e30f, kY * 1e30f}, 90.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Exact equality is possible because the dot product of these axis-aligned pairs is
        // exactly zero.
        EXPECT_EQ(Vec::Angle(row.Pair.A, row.Pair.B), row.Expected);
    }
}

TEST(VectorAngle, TwoDimensionalOverloadFollowsTheSameRules) {
    EXPECT_NEAR(Vec::Angle(glm::vec2(1.0f, 0.0f), glm::vec2(1.0f, 1.0f)), 45.0f, 1e-4f);
    EXPECT_NEAR(Vec::Angle(glm::vec2(0.0f, 2.0f), glm::vec2(0.0f, -3.0f)), 180.0f, 1e-4f);
    // Lengths of 1e-8 multiply to 1e-16, below the 1e-15 cutoff; the 1e-7 pair below gives 1e-14
    // and so keeps its 90 degrees.
    EXPECT_EQ(Vec::Angle(glm::vec2(1e-8f, 0.0f), glm::vec2(0.0f, 1e-8f)), 0.0f);
    EXPECT_EQ(Vec::Angle(glm::vec2(1e-7f, 0.0f), glm::vec2(0.0f, 1e-7f)), 90.0f);
}

TEST(VectorAngle, IsExactlyZeroBetweenAVectorAndItself) {
    const glm::vec3 v(0.3f, -1.7f, 12.9f);
    EXPECT_EQ(Vec::Angle(v, v), 0.0f);
}

// The sign follows the turn from A to B about +y, so swapping the arguments flips it. Opposite
// vectors have no shorter side, and the rule settles on +180.
TEST(SignedAngles, PositiveYawTurnsForwardTowardsRight) {
    struct Row {
        std::string Name;
        glm::vec3 A;
        glm::vec3 B;
        float Expected;
    };
    const Row rows[] = {
        {"+z to +x", kZ, kX, 90.0f},
        {"+z to -x", kZ, -kX, -90.0f},
        {"+x to +z", kX, kZ, -90.0f},
        {"+z half way to +x", kZ, glm::vec3(1.0f, 0.0f, 1.0f), 45.0f},
        {"-z to +x", -kZ, kX, -90.0f},
        {"parallel", kZ, kZ, 0.0f},
        {"opposite counts as positive", kZ, -kZ, 180.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_NEAR(Vec::SignedYaw(row.A, row.B), row.Expected, 1e-4f);
    }
}

TEST(SignedAngles, SignedYawAgreesWithTheEulerYaw) {
    // The yaws stay below 180 because SignedYaw reports the short turn; 270 would come back as
    // -90.
    for (float yaw : {10.0f, 75.0f, 170.0f}) {
        SCOPED_TRACE(yaw);
        EXPECT_NEAR(Vec::SignedYaw(kZ, Vec::Forward(Vec::FromEuler({0.0f, yaw, 0.0f}))), yaw, 1e-3f);
        EXPECT_NEAR(Vec::SignedYaw(kZ, Vec::Forward(Vec::FromEuler({0.0f, -yaw, 0.0f}))), -yaw, 1e-3f);
    }
}

// The sense is the reverse of SignedYaw: up to right is -90 here, while +z to +x is +90 there.
// Take care when swapping one for the other.
TEST(SignedAngles, ScreenAngleIsPositiveCounterClockwise) {
    struct Row {
        std::string Name;
        glm::vec2 From;
        glm::vec2 To;
        float Expected;
    };
    const Row rows[] = {
        {"right to up", {1.0f, 0.0f}, {0.0f, 1.0f}, 90.0f},
        {"right to down", {1.0f, 0.0f}, {0.0f, -1.0f}, -90.0f},
        {"up to right", {0.0f, 1.0f}, {1.0f, 0.0f}, -90.0f},
        {"opposite counts as positive", {1.0f, 0.0f}, {-1.0f, 0.0f}, 180.0f},
        {"same", {2.0f, 2.0f}, {1.0f, 1.0f}, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_NEAR(Vec::Signed2D(row.From, row.To), row.Expected, 1e-4f);
    }
}

TEST(ZeroAndNormalize, IsZeroSwitchesAtASquaredLengthOf1e10) {
    // The epsilon is a squared length, so its root, 1e-5, is the length at which the answer
    // changes. The rows stay 0.1% to either side, clear of rounding, and (0.6, 0, 0.8) has length
    // 1, which spreads the same length over two axes.
    const float root = std::sqrt(Vec::kZeroSqrEpsilon);
    struct Row {
        std::string Name;
        glm::vec3 V;
        bool Expected;
    };
    const Row rows[] = {
        {"zero", glm::vec3(0.0f), true},
        {"just below on one axis", kX * root * 0.999f, true},
        {"just above on one axis", kX * root * 1.001f, false},
        {"just below spread over axes", glm::vec3(0.6f, 0.0f, 0.8f) * root * 0.999f, true},
        {"just above spread over axes", glm::vec3(0.6f, 0.0f, -0.8f) * root * 1.001f, false},
        {"unit", kZ, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Vec::IsZero(row.V), row.Expected);
        // Every row has y = 0, so dropping it leaves the length unchanged and the 2D overload must
        // agree.
        EXPECT_EQ(Vec::IsZero(glm::vec2(row.V.x, row.V.z)), row.Expected);
    }
}

// The limit itself still counts as zero. The nextafter row uses the very next float above it,
// which must already give a full unit vector, so changing the comparison from inclusive to
// exclusive would fail a row here.
TEST(ZeroAndNormalize, NormalizeOrZeroGivesZeroUpToAndIncludingLength1e5) {
    const float limit = Vec::kNormalizeEpsilon;
    struct Row {
        std::string Name;
        glm::vec3 V;
        glm::vec3 Expected;
    };
    const Row rows[] = {
        {"zero", glm::vec3(0.0f), glm::vec3(0.0f)},
        {"just below", kX * (limit * 0.99f), glm::vec3(0.0f)},
        {"exactly at the limit", kX * limit, glm::vec3(0.0f)},
        {"one step above the limit", kX * std::nextafter(limit, 1.0f), kX},
        {"just above, off axis", glm::vec3(0.6f, 0.0f, -0.8f) * (limit * 1.01f), glm::vec3(0.6f, 0.0f, -0.8f)},
        {"long", glm::vec3(3.0f, 0.0f, 4.0f) * 100.0f, glm::vec3(0.6f, 0.0f, 0.8f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        ExpectVecNear(Vec::NormalizeOrZero(row.V), row.Expected);
        // The flat vector carries the row's z in its y, hence the comparison with Expected.z
        // below.
        const glm::vec2 flat = Vec::NormalizeOrZero(glm::vec2(row.V.x, row.V.z));
        EXPECT_NEAR(flat.x, row.Expected.x, 1e-5f);
        EXPECT_NEAR(flat.y, row.Expected.z, 1e-5f);
    }
}

// The epsilon is tested against the ground part alone. For (2e-5, 100, 0) that part is 2e-5 long,
// above 1e-5, so the heading is +x. Normalising the whole vector first would shrink it to 2e-7 and
// lose the heading.
TEST(ZeroAndNormalize, FlatDirectionDropsHeightBeforeNormalising) {
    struct Row {
        std::string Name;
        glm::vec3 V;
        glm::vec3 Expected;
    };
    const Row rows[] = {
        {"climbing", {3.0f, 7.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
        {"straight up", {0.0f, 5.0f, 0.0f}, glm::vec3(0.0f)},
        {"nearly vertical, tiny ground part", {1e-6f, 1.0f, 0.0f}, glm::vec3(0.0f)},
        {"steep but still has a heading", {2e-5f, 100.0f, 0.0f}, kX},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        ExpectVecNear(Vec::FlatDirection(row.V), row.Expected);
    }
}

// Follows v - 2(v.n)n with a unit normal: (1, -1, 0) about +y has a dot product of -1 and becomes
// (1, 1, 0). The normal's sign cancels out, so -z mirrors as +z would, and a vector lying in the
// surface is unchanged.
TEST(Reflection, MirrorsAboutTheNormal) {
    ExpectVecNear(Vec::Reflect({1.0f, -1.0f, 0.0f}, kY), {1.0f, 1.0f, 0.0f});
    ExpectVecNear(Vec::Reflect({0.0f, 0.0f, 3.0f}, -kZ), {0.0f, 0.0f, -3.0f});
    ExpectVecNear(Vec::Reflect({2.0f, 0.0f, 5.0f}, kY), {2.0f, 0.0f, 5.0f});
}

// Forward must be met exactly, while up is only a hint: the result uses the part of it
// perpendicular to forward. Neither input needs to be unit length.
TEST(LookRotation, PointsForwardAndKeepsUpAsCloseAsItCan) {
    struct Row {
        std::string Name;
        glm::vec3 Forward;
        glm::vec3 Up;
    };
    const Row rows[] = {
        {"+z", kZ, kY},
        {"+x", kX * 4.0f, kY},
        {"behind", -kZ, kY},
        {"down and left", {-1.0f, -2.0f, 0.5f}, kY},
        {"long up vector", {1.0f, 0.0f, 1.0f}, kY * 50.0f},
        {"up not perpendicular to forward", kZ, {0.0f, 1.0f, 1.0f}},
        {"rolled up", kZ, kX},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const glm::quat q = Vec::LookRotation(row.Forward, row.Up);
        const glm::vec3 forward = glm::normalize(row.Forward);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ExpectVecNear(Vec::Forward(q), forward);
        // Removes the part of up that lies along forward; this needs forward to be normalised
        // already. For forward +z and up (0, 1, 1) the dot product is 1, which leaves (0, 1, 0).
        const glm::vec3 upInPlane = glm::normalize(row.Up - glm::dot(row.Up, forward) * forward);
        ExpectVecNear(Vec::Up(q), upInPlane);
        // The operand order matters: up cross forward is +y cross +z = +x, which is right.
        // Swapped, it would give left.
        ExpectVecNear(Vec::Right(q), glm::cross(upInPlane, forward));
    }
}

// Yaw is read in 0 to 360, so facing -x is 270 and not -90. The 0.3 of height in the last case
// does not affect the heading of 135.
TEST(LookRotation, YawMatchesTheFlatHeading) {
    EXPECT_NEAR(Vec::Yaw(Vec::LookRotation(kX)), 90.0f, 1e-3f);
    EXPECT_NEAR(Vec::Yaw(Vec::LookRotation(-kX)), 270.0f, 1e-3f);
    EXPECT_NEAR(Vec::Yaw(Vec::LookRotation({1.0f, 0.3f, -1.0f})), 135.0f, 1e-3f);
}

// A forward of length 1e-6 is treated like zero. The glm::quat constructor takes w first, so (1,
// 0, 0, 0) is the identity.
TEST(LookRotation, ZeroForwardIsIdentity) {
    ExpectSameRotation(Vec::LookRotation(glm::vec3(0.0f)), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 1e-6f);
    ExpectSameRotation(Vec::LookRotation(kX * 1e-6f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 1e-6f);
}

// When forward is parallel to up, nothing of up is left to fix the roll, so a fallback has to
// choose it. Positive pitch lowers the nose: looking down reads 90, and looking up, a pitch of
// -90, reads 270.
TEST(LookRotation, ForwardAlongUpBecomesAPurePitch) {
    const glm::quat lookUp = Vec::LookRotation(kY * 3.0f, kY);
    ExpectVecNear(Vec::Forward(lookUp), kY);
    ExpectVecNear(Vec::ToEuler(lookUp), {270.0f, 0.0f, 0.0f}, 1e-3f);

    const glm::quat lookDown = Vec::LookRotation(-kY, kY);
    ExpectVecNear(Vec::Forward(lookDown), -kY);
    ExpectVecNear(Vec::ToEuler(lookDown), {90.0f, 0.0f, 0.0f}, 1e-3f);

    // A zero up vector gives no hint either; the turn from +z to +x then leaves up at +y.
    const glm::quat zeroUp = Vec::LookRotation(kX, glm::vec3(0.0f));
    ExpectVecNear(Vec::Forward(zeroUp), kX);
    ExpectVecNear(Vec::Up(zeroUp), kY);

    // Opposite to up needs a half turn; it goes about +y.
    const glm::quat backwards = Vec::LookRotation(-kZ, kZ);
    ExpectVecNear(Vec::Forward(backwards), -kZ);
    ExpectVecNear(Vec::Up(backwards), kY);
}

// The order is visible only when angles are combined, since single-axis turns look the same in
// every order. Each case is chosen so that another order would send the axis elsewhere.
TEST(Euler, AppliesRollThenPitchThenYaw) {
    // Roll 90 takes +x to +y, which no yaw then moves.
    ExpectVecNear(Vec::Right(Vec::FromEuler({0.0f, 90.0f, 90.0f})), kY);
    // Pitch 90 tips +z to -y; a yaw afterwards leaves it there.
    ExpectVecNear(Vec::Forward(Vec::FromEuler({90.0f, 90.0f, 0.0f})), -kY);
    ExpectVecNear(Vec::Forward(Vec::FromEuler({0.0f, 90.0f, 0.0f})), kX);
    // Pitch before yaw: the nose drops, then turns right.
    const float s = std::sqrt(0.5f);
    // Pitch 45 takes +z to (0, -s, s), then yaw 90 carries the z part over to x.
    ExpectVecNear(Vec::Forward(Vec::FromEuler({45.0f, 90.0f, 0.0f})), {s, -s, 0.0f});
}

// Each pitch here is equivalent to one strictly between -90 and 90 (300 is -60), where the three
// angles can be recovered individually. Other values come back wrapped: 720.5 reads as 0.5 and
// -400 as 320.
TEST(Euler, RoundTripsAwayFromGimbalLockAndReadsBackInRange) {
    const glm::vec3 rows[] = {
        {0.0f, 0.0f, 0.0f},    {10.0f, 20.0f, 30.0f},  {45.0f, 270.0f, 350.0f}, {-30.0f, -45.0f, -60.0f},
        {80.0f, 190.0f, 5.0f}, {-89.0f, 359.0f, 1.0f}, {0.0f, 180.0f, 180.0f},  {300.0f, 720.5f, -400.0f},
    };
    for (const glm::vec3& euler : rows) {
        SCOPED_TRACE(::testing::Message() << euler.x << ", " << euler.y << ", " << euler.z);
        const glm::vec3 back = Vec::ToEuler(Vec::FromEuler(euler));
        ExpectInDegreeRange(back);
        for (int i = 0; i < 3; ++i) {
            ExpectAngleNear(back[i], euler[i]);
        }
    }
}

// Past a pitch of 90 the same rotation has a second set of angles: (120, 30, 10) equals (60, 210,
// 190). Only the rebuilt rotations are compared, not the angles.
TEST(Euler, AnyRotationSurvivesTheTripThroughEulerAngles) {
    const glm::vec3 rows[] = {{120.0f, 30.0f, 10.0f}, {200.0f, -70.0f, 95.0f}, {89.99f, 10.0f, 20.0f}};
    for (const glm::vec3& euler : rows) {
        SCOPED_TRACE(::testing::Message() << euler.x << ", " << euler.y << ", " << euler.z);
        const glm::quat q = Vec::FromEuler(euler);
        const glm::vec3 back = Vec::ToEuler(q);
        ExpectInDegreeRange(back);
        ExpectSameRotation(Vec::FromEuler(back), q);
    }
}

// At a pitch of 90 either way only one combination of yaw and roll matters, so the roll is
// reported as 0 and the yaw absorbs it: 30 - 20 = 10 looking down, 30 + 20 = 50 looking up.
TEST(Euler, GimbalLockPutsTheRollIntoTheYaw) {
    struct Row {
        std::string Name;
        glm::vec3 Euler;
        glm::vec3 Expected;
    };
    const Row rows[] = {
        // Looking straight down, yaw and roll turn about the same axis in opposite senses.
        {"pitch +90", {90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
        // Looking straight up they add.
        {"pitch -90", {-90.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const glm::quat q = Vec::FromEuler(row.Euler);
        const glm::vec3 back = Vec::ToEuler(q);
        // Pitch and roll are compared exactly, so a near miss such as 89.97 fails; only the yaw
        // gets a tolerance.
        EXPECT_EQ(back.x, row.Expected.x);
        ExpectAngleNear(back.y, row.Expected.y);
        EXPECT_EQ(back.z, 0.0f);
        ExpectSameRotation(Vec::FromEuler(back), q);
    }
}

// Floats just below 360 are about 3e-5 apart, so -1e-5 + 360 rounds to 360 itself and would leave
// the half-open range.
TEST(Euler, TinyNegativeAnglesReadBackBelow360) {
    const glm::vec3 back = Vec::ToEuler(Vec::FromEuler({0.0f, -1e-5f, 0.0f}));
    ExpectInDegreeRange(back);
    // This is a plain difference from 0, so Yaw may not answer with a value just below 360 here.
    EXPECT_NEAR(Vec::Yaw(Vec::FromEuler({0.0f, -1e-5f, 0.0f})), 0.0f, 1e-3f);
}

// Yaw must undo the roll and pitch mixed into the rotation, and it reports -90 as 270.
TEST(Euler, YawReadsTheYawThroughPitchAndRoll) {
    EXPECT_NEAR(Vec::Yaw(Vec::FromEuler({20.0f, 135.0f, 40.0f})), 135.0f, 1e-3f);
    EXPECT_NEAR(Vec::Yaw(Vec::FromEuler({-10.0f, -90.0f, 0.0f})), 270.0f, 1e-3f);
}

// Direction and length are blended separately: halfway between lengths 1 and 3 is 2, and half of
// the 90 degree turn is 45. A plain lerp would cut the corner and come out shorter. The last two
// checks show t being clamped.
TEST(VectorSlerp, TurnsTheDirectionAndBlendsTheLength) {
    const glm::vec3 a = kX;
    const glm::vec3 b = kZ * 3.0f;
    const glm::vec3 half = Vec::Slerp(a, b, 0.5f);
    EXPECT_NEAR(glm::length(half), 2.0f, 1e-5f);
    EXPECT_NEAR(Vec::Angle(a, half), 45.0f, 1e-3f);
    EXPECT_NEAR(Vec::Angle(a, Vec::Slerp(a, b, 0.25f)), 22.5f, 1e-3f);
    ExpectVecNear(Vec::Slerp(a, b, -1.0f), a);
    ExpectVecNear(Vec::Slerp(a, b, 2.0f), b);
}

// Opposite vectors do not define a plane to turn in, so an axis has to be picked. For ground
// directions it must keep y at 0; whether the halfway point is +z or -z is left open.
TEST(VectorSlerp, OppositeFlatDirectionsStayFlat) {
    const glm::vec3 half = Vec::Slerp(kX * 2.0f, -kX * 2.0f, 0.5f);
    EXPECT_NEAR(glm::length(half), 2.0f, 1e-5f);
    EXPECT_NEAR(half.y, 0.0f, 1e-5f);
    EXPECT_NEAR(Vec::Angle(half, kX), 90.0f, 1e-3f);
}

// At an angle of about 1e-4 the usual slerp divides by a sine close to zero. The result should
// still have half the angle and the mean length, (1 + 3) / 2 = 2.
TEST(VectorSlerp, NearlyParallelAndZeroInputsStayFinite) {
    ExpectVecNear(Vec::Slerp(kX, glm::normalize(glm::vec3(1.0f, 1e-4f, 0.0f)) * 3.0f, 0.5f),
                  glm::normalize(glm::vec3(1.0f, 0.5e-4f, 0.0f)) * 2.0f);
    // A zero vector has no direction, so the other one's is used, at length 0.25 * 4 = 1.
    ExpectVecNear(Vec::Slerp(glm::vec3(0.0f), kY * 4.0f, 0.25f), kY);
}

TEST(QuaternionBlend, SlerpAndLerpTakeTheShortWayAndClampT) {
    const glm::quat start = Vec::FromEuler({0.0f, 0.0f, 0.0f});
    // Yaw 270 given with the sign that points the long way round.
    glm::quat end = Vec::FromEuler({0.0f, 270.0f, 0.0f});
    // Negating a quaternion keeps its rotation. A dot product that is not positive makes a blend
    // that ignores sign go the long way, to yaw 135 halfway instead of 315.
    if (glm::dot(start, end) > 0.0f) {
        end = -end;
    }
    using QuatBlend = glm::quat (*)(const glm::quat&, const glm::quat&, float);
    // Slerp and Lerp are overloaded for other types as well; the pointer type selects the
    // quaternion versions.
    const QuatBlend blends[] = {&Vec::Slerp, &Vec::Lerp};
    for (QuatBlend blend : blends) {
        const glm::quat half = blend(start, end, 0.5f);
        // Averaging two quaternions shortens the result, so Lerp has to renormalise to pass this.
        EXPECT_NEAR(glm::length(half), 1.0f, 1e-5f);
        EXPECT_NEAR(Vec::Yaw(half), 315.0f, 1e-2f);
    }
    ExpectSameRotation(Vec::Slerp(start, end, 3.0f), end);
    ExpectSameRotation(Vec::Slerp(start, end, -3.0f), start);
    ExpectSameRotation(Vec::Lerp(start, end, 3.0f), end);
    ExpectSameRotation(Vec::Lerp(start, end, -3.0f), start);
}

// A quarter of t must cover a quarter of the angle. Only Slerp promises this; a normalised Lerp
// changes speed along the way.
TEST(QuaternionBlend, SlerpMovesAtAnEvenAngularRate) {
    const glm::quat start = Vec::FromEuler({10.0f, 0.0f, 0.0f});
    const glm::quat end = Vec::FromEuler({10.0f, 120.0f, 30.0f});
    const float total = Vec::Angle(start, end);
    EXPECT_NEAR(Vec::Angle(start, Vec::Slerp(start, end, 0.25f)), total * 0.25f, 1e-2f);
}

TEST(QuaternionBlend, RotateTowardsStepsByAtMostTheLimit) {
    const glm::quat start = Vec::FromEuler({0.0f, 0.0f, 0.0f});
    const glm::quat end = Vec::FromEuler({0.0f, 90.0f, 0.0f});
    EXPECT_NEAR(Vec::Angle(start, end), 90.0f, 1e-3f);
    EXPECT_NEAR(Vec::Yaw(Vec::RotateTowards(start, end, 30.0f)), 30.0f, 1e-2f);
    // When the limit covers the remaining angle the target is returned exactly, with no rounding.
    // Equal inputs, checked next, must do the same although there is no angle left to divide by.
    EXPECT_EQ(Vec::RotateTowards(start, end, 100.0f), end);
    EXPECT_EQ(Vec::RotateTowards(end, end, 5.0f), end);
    // A negative limit turns away from the target: -30 reads as 330.
    EXPECT_NEAR(Vec::Yaw(Vec::RotateTowards(start, end, -30.0f)), 330.0f, 1e-2f);
}

TEST(QuaternionBlend, AngleIgnoresTheQuaternionSign) {
    const glm::quat q = Vec::FromEuler({30.0f, 40.0f, 50.0f});
    // The dot product of q and -q is -1, which would read as 360 degrees if its sign were kept.
    EXPECT_NEAR(Vec::Angle(q, -q), 0.0f, 1e-4f);
}

// A step is cut short at the target, but a negative one is not reversed: from 0 towards 10 by -2
// lands on -2.
TEST(ScalarRules, MoveTowardsNeverOvershoots) {
    struct Row {
        std::string Name;
        float Current;
        float Target;
        float MaxDelta;
        float Expected;
    };
    const Row rows[] = {
        {"step up", 0.0f, 10.0f, 3.0f, 3.0f},      {"step down", 10.0f, 0.0f, 3.0f, 7.0f},
        {"arrive", 0.0f, 10.0f, 20.0f, 10.0f},     {"exactly reach", 0.0f, 10.0f, 10.0f, 10.0f},
        {"already there", 5.0f, 5.0f, 1.0f, 5.0f}, {"negative moves away", 0.0f, 10.0f, -2.0f, -2.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Vec::MoveTowards(row.Current, row.Target, row.MaxDelta), row.Expected);
    }
    // The distance is 5, so a step of 2 covers 2/5 of (3, 4, 0), which is (1.2, 1.6, 0). The step
    // is limited by length, not by component.
    ExpectVecNear(Vec::MoveTowards(glm::vec3(0.0f), {3.0f, 4.0f, 0.0f}, 2.0f), {1.2f, 1.6f, 0.0f});
    EXPECT_EQ(Vec::MoveTowards(glm::vec3(1.0f), glm::vec3(1.5f), 2.0f), glm::vec3(1.5f));
    // Zero distance with a zero step must not end in 0/0.
    EXPECT_EQ(Vec::MoveTowards(glm::vec3(1.0f), glm::vec3(1.0f), 0.0f), glm::vec3(1.0f));
}

// Results lie above -180 and up to 180 inclusive, so a half turn is +180 in both directions and
// 181 becomes -179. Several turns are removed at once: from -725 to 5 is 730, less 720, which is
// 10.
TEST(ScalarRules, DeltaAngleIsTheShortTurnInHalfOpenRange) {
    struct Row {
        float A;
        float B;
        float Expected;
    };
    const Row rows[] = {
        {0.0f, 90.0f, 90.0f},    {90.0f, 0.0f, -90.0f},  {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f},
        {0.0f, 180.0f, 180.0f},  {180.0f, 0.0f, 180.0f}, {0.0f, -180.0f, 180.0f}, {0.0f, 540.0f, 180.0f},
        {0.0f, 181.0f, -179.0f}, {0.0f, 720.0f, 0.0f},   {-725.0f, 5.0f, 10.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.A << " -> " << row.B);
        EXPECT_NEAR(Vec::DeltaAngle(row.A, row.B), row.Expected, 1e-4f);
    }
}

// Negative input wraps upwards, so -0.25 with length 1 gives 0.75, unlike std::fmod, which keeps
// the sign. A length of 0 gives 0 instead of NaN.
TEST(ScalarRules, RepeatWrapsIntoHalfOpenRange) {
    struct Row {
        float T;
        float Length;
        float Expected;
    };
    const Row rows[] = {
        {370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f}, {720.0f, 360.0f, 0.0f},
        {2.5f, 1.0f, 0.5f},      {-0.25f, 1.0f, 0.75f},    {5.0f, 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.T << " mod " << row.Length);
        EXPECT_NEAR(Vec::Repeat(row.T, row.Length), row.Expected, 1e-4f);
    }
    // -1e-6 + 360 rounds to 360 in float; it must still land inside the range.
    const float wrapped = Vec::Repeat(-1e-6f, 360.0f);
    EXPECT_GE(wrapped, 0.0f);
    EXPECT_LT(wrapped, 360.0f);
}

TEST(ScalarRules, LerpsClampOnlyWhenAsked) {
    EXPECT_EQ(Vec::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Vec::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Vec::Clamp01(7.0f), 1.0f);
    EXPECT_EQ(Vec::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_EQ(Vec::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Vec::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Vec::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Vec::LerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
    EXPECT_EQ(Vec::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // The range may run backwards: (15 - 20) / (10 - 20) = 0.5.
    EXPECT_EQ(Vec::InverseLerp(20.0f, 10.0f, 15.0f), 0.5f);
    EXPECT_EQ(Vec::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    EXPECT_EQ(Vec::InverseLerp(10.0f, 20.0f, 0.0f), 0.0f);
    // An empty range would divide by zero, so it is defined to give 0, even for a value beyond it.
    EXPECT_EQ(Vec::InverseLerp(5.0f, 5.0f, 9.0f), 0.0f);
}

}  // namespace
}  // namespace tank
