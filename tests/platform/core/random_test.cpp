/*
 * Checks the random generator for repeatable sequences, correct bounds and even spread. The
 * sequence tests compare lists from MixedDraws, which calls each kind of draw in a fixed order, so
 * two generators match if they stay in step across all of them. The range and point tests make
 * many draws from a fixed seed, assert the bounds on each one and then compare counts or averages
 * with the shares expected of a uniform distribution. Except where the shared instance is the
 * subject, each test builds its own generators, so the order of the tests does not matter.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <vector>

namespace tank {
namespace {

// Every draw below uses a fixed seed, so the statistical bounds either always hold or always fail.
constexpr std::uint64_t kSeed = 20240611u;
// Large enough for the tolerances below. A share near one half has a standard error of about
// 0.0016 at this count, so a limit of 0.01 is roughly six times the expected noise.
constexpr int kDraws = 100000;

// One draw of each kind, so sequences are compared across every method, not just NextUInt.
std::vector<float> MixedDraws(Random& random, int rounds) {
    std::vector<float> out;
    for (int i = 0; i < rounds; ++i) {
        // A float holds 24 significant bits, so the lowest bits of large values are lost here.
        // RawBitsAreNotStuck looks at the full 32 bits instead.
        out.push_back(static_cast<float>(random.NextUInt()));
        out.push_back(static_cast<float>(random.Range(-50, 50)));
        out.push_back(random.Range(-2.0f, 7.0f));
        out.push_back(random.Value());
        const glm::vec2 disk = random.InsideUnitCircle();
        const glm::vec3 ball = random.InsideUnitSphere();
        const glm::vec3 sphere = random.OnUnitSphere();
        // Adds the eight vector components, making twelve floats a round. Changing the order or
        // number of draws is harmless, since both sides of each comparison use this function.
        out.insert(out.end(), {disk.x, disk.y, ball.x, ball.y, ball.z, sphere.x, sphere.y, sphere.z});
    }
    return out;
}

TEST(RandomSequence, SameSeedGivesTheSameSequence) {
    Random a(kSeed);
    Random b(kSeed);
    EXPECT_EQ(MixedDraws(a, 200), MixedDraws(b, 200));
}

TEST(RandomSequence, DifferentSeedsGiveDifferentSequences) {
    // Covers a neighbouring seed, zero, and the seed with every bit flipped. Seeds that are close
    // together must not lead to the same sequence.
    for (std::uint64_t other : {kSeed + 1, std::uint64_t{0}, ~kSeed}) {
        Random a(kSeed);
        Random b(other);
        EXPECT_NE(MixedDraws(a, 20), MixedDraws(b, 20)) << other;
    }
}

TEST(RandomSequence, ReseedingRestartsTheSequence) {
    Random used(1);
    // The results are thrown away; the point is to move the generator on. Anything that Seed
    // failed to reset would then show up as a difference from the fresh generator.
    MixedDraws(used, 17);
    used.Seed(kSeed);
    Random fresh(kSeed);
    EXPECT_EQ(MixedDraws(used, 50), MixedDraws(fresh, 50));
}

TEST(RandomSequence, SharedInstanceIsOneGeneratorTheEngineCanReseed) {
    EXPECT_EQ(&Random::Shared(), &Random::Shared());
    Random::Shared().Seed(kSeed);
    Random fresh(kSeed);
    EXPECT_EQ(MixedDraws(Random::Shared(), 50), MixedDraws(fresh, 50));
}

TEST(RandomSequence, RawBitsAreNotStuck) {
    Random random(0);
    std::uint32_t seenOnes = 0;
    std::uint32_t seenZeros = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t bits = random.NextUInt();
        // Collects the bits that were ever 1, while the next line collects those that were ever 0.
        // A bit stuck at one value stays missing from one of the two masks.
        seenOnes |= bits;
        seenZeros |= ~bits;
    }
    EXPECT_EQ(seenOnes, 0xFFFFFFFFu);
    EXPECT_EQ(seenZeros, 0xFFFFFFFFu);
}

TEST(RandomIntRange, StaysWithinMinInclusiveMaxExclusive) {
    struct Row {
        std::string Name;
        int Min;
        int Max;
    };
    // The last row spans 2^32 - 1 values, more than an int can hold, which is why the span check
    // below subtracts in 64 bits. The first row has one legal result, 7.
    const Row rows[] = {
        {"single value", 7, 8},
        {"around zero", -3, 3},
        {"dice", 1, 7},
        {"large odd span", -5, 1000000007},
        {"whole int range", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    };
    Random random(kSeed);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Starting each at the opposite bound makes the first draw replace both.
        int lowest = row.Max;
        int highest = row.Min;
        for (int i = 0; i < kDraws; ++i) {
            const int value = random.Range(row.Min, row.Max);
            ASSERT_GE(value, row.Min);
            ASSERT_LT(value, row.Max);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // Small ranges must reach both ends; max itself never appears (checked above).
        if (std::int64_t{row.Max} - row.Min <= 10) {
            EXPECT_EQ(lowest, row.Min);
            EXPECT_EQ(highest, row.Max - 1);
        }
    }
}

TEST(RandomIntRange, EmptyOrReversedRangeReturnsMin) {
    Random random(kSeed);
    // The first argument comes back for an empty range and also for a reversed one. The bounds are
    // not swapped, unlike in the float version tested below.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(-1, std::numeric_limits<int>::min()), -1);
}

TEST(RandomIntRange, BucketsFillEvenly) {
    Random random(kSeed);
    std::array<int, 10> counts{};
    for (int i = 0; i < kDraws; ++i) {
        ++counts[static_cast<std::size_t>(random.Range(0, 10))];
    }
    for (int count : counts) {
        // Each bucket expects 10000 draws and may be off by 500, about five standard deviations.
        EXPECT_NEAR(count, kDraws / 10, kDraws / 10 * 0.05);
    }
}

TEST(RandomIntRange, SpanThatDoesNotDivide2To32IsUnbiased) {
    // Span 3·2^30 leaves 2^30 raw values over. A plain modulo hands them to the lowest third; a multiply
    // without the rejection step hands them to every offset divisible by 3. Either doubles that share.
    const int min = std::numeric_limits<int>::min();
    const std::int64_t third = std::int64_t{1} << 30;
    // The sum is done in 64 bits and comes to -2^31 + 3 * 2^30 = 2^30, which fits back into an
    // int.
    const int max = static_cast<int>(min + 3 * third);
    Random random(kSeed);
    int lowThird = 0;
    int multipleOfThree = 0;
    for (int i = 0; i < kDraws; ++i) {
        // Widened before subtracting, because offsets run up to 3 * 2^30 - 1, beyond the largest
        // int.
        const std::int64_t offset = std::int64_t{random.Range(min, max)} - min;
        lowThird += offset < third ? 1 : 0;
        multipleOfThree += offset % 3 == 0 ? 1 : 0;
    }
    // Either kind of bias would move its share from one third to one half, far outside this
    // tolerance.
    EXPECT_NEAR(lowThird / double(kDraws), 1.0 / 3.0, 0.01);
    EXPECT_NEAR(multipleOfThree / double(kDraws), 1.0 / 3.0, 0.01);
}

TEST(RandomFloatRange, StaysWithinBothBoundsInEitherOrder) {
    struct Row {
        std::string Name;
        float A;
        float B;
    };
    const float big = std::numeric_limits<float>::max();
    // In the narrow row the bounds are adjacent floats, so they are the only two legal results. In
    // the last row the width, high minus low, overflows a float to infinity, which the finite
    // check would catch if it leaked into a result.
    const Row rows[] = {
        {"unit", 0.0f, 1.0f},
        {"reversed", 2.0f, -3.0f},
        {"narrow", 1.0f, std::nextafter(1.0f, 2.0f)},
        {"whole float range", -big, big},
    };
    Random random(kSeed);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const float low = std::min(row.A, row.B);
        const float high = std::max(row.A, row.B);
        for (int i = 0; i < kDraws; ++i) {
            const float value = random.Range(row.A, row.B);
            ASSERT_TRUE(std::isfinite(value));
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    EXPECT_EQ(random.Range(4.5f, 4.5f), 4.5f);
}

TEST(RandomFloatRange, ValueFillsTheUnitIntervalEvenly) {
    Random random(kSeed);
    std::array<int, 10> counts{};
    double sum = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        // Value() may return exactly 1, which would give index 10, so the top end is folded into
        // the last bucket.
        ++counts[std::min<std::size_t>(9, static_cast<std::size_t>(value * 10.0f))];
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    for (int count : counts) {
        EXPECT_NEAR(count, kDraws / 10, kDraws / 10 * 0.05);
    }
}

TEST(RandomPoints, InsideUnitCircleIsUniformOverTheDisk) {
    Random random(kSeed);
    int innerHalf = 0;
    std::array<int, 4> quadrants{};
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec2 p = random.InsideUnitCircle();
        ASSERT_LE(glm::length(p), 1.0f);
        innerHalf += glm::length(p) < 0.5f ? 1 : 0;
        // The signs form a two-bit index: negative x adds 1 and negative y adds 2, so a point with
        // both negative lands in slot 3.
        ++quadrants[(p.x < 0.0f ? 1u : 0u) + (p.y < 0.0f ? 2u : 0u)];
    }
    // Area below radius 0.5 is a quarter of the disk; a radius drawn uniformly would give a half.
    EXPECT_NEAR(innerHalf / double(kDraws), 0.25, 0.01);
    for (int count : quadrants) {
        EXPECT_NEAR(count, kDraws / 4, kDraws / 4 * 0.05);
    }
}

TEST(RandomPoints, InsideUnitSphereIsUniformOverTheBall) {
    Random random(kSeed);
    int innerHalf = 0;
    std::array<int, 8> octants{};
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = random.InsideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f);
        innerHalf += glm::length(p) < 0.5f ? 1 : 0;
        // The same sign index with a third bit for z: negative x and z with positive y gives 1 + 4
        // = 5.
        ++octants[(p.x < 0.0f ? 1u : 0u) + (p.y < 0.0f ? 2u : 0u) + (p.z < 0.0f ? 4u : 0u)];
    }
    // Volume grows with the cube of the radius, so the inner half-radius ball holds 0.5^3 = 0.125
    // of the points.
    EXPECT_NEAR(innerHalf / double(kDraws), 0.125, 0.01);
    for (int count : octants) {
        EXPECT_NEAR(count, kDraws / 8, kDraws / 8 * 0.05);
    }
}

TEST(RandomPoints, OnUnitSphereIsUnitLengthAndEvenlySpread) {
    Random random(kSeed);
    glm::dvec3 sum(0.0);
    int polarCaps = 0;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = random.OnUnitSphere();
        // The tolerance allows for float rounding in the components and in the length computed
        // from them.
        ASSERT_NEAR(glm::length(p), 1.0f, 1e-5f);
        // Summed in double so that rounding over many additions does not disturb a mean expected
        // to be near zero.
        sum += glm::dvec3(p);
        polarCaps += std::abs(p.y) > 0.5f ? 1 : 0;
    }
    const glm::dvec3 mean = sum / double(kDraws);
    // A zero mean on each axis rules out a lean to one side, but points crowded evenly at both
    // poles would pass it too. The polar cap share below covers that case.
    EXPECT_NEAR(mean.x, 0.0, 0.01);
    EXPECT_NEAR(mean.y, 0.0, 0.01);
    EXPECT_NEAR(mean.z, 0.0, 0.01);
    // Caps beyond |y| = 0.5 hold half the sphere's area, whichever axis is tested.
    EXPECT_NEAR(polarCaps / double(kDraws), 0.5, 0.01);
}

}  // namespace
}  // namespace tank
