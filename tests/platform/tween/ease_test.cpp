/*
 * Checks the easing functions against reference numbers, against each other and through their
 * names. The quarter-step table pins every ease at three points, extra points cover the bounce,
 * and a dense sweep then relies on symmetry, which needs no reference values. Both ends are tested
 * separately and exactly, because an animation has to start and finish on its given values. Tests
 * that must reach every ease walk the enum by number rather than using the table.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tank {
namespace {

constexpr float kEaseTolerance = 1e-6f;

// Relies on the enumerators being consecutive from 0 with InOutBounce last. An ease added after
// InOutBounce would not be visited until the loop's end is moved.
std::vector<EaseType> AllEases() {
    std::vector<EaseType> eases;
    for (int i = 0; i <= static_cast<int>(EaseType::InOutBounce); ++i) eases.push_back(static_cast<EaseType>(i));
    return eases;
}

// The expected results at t = 0.25, 0.5 and 0.75, held as doubles so that the table itself adds no
// float rounding. For InQuad they are the squares 0.0625, 0.25 and 0.5625.
struct EaseCase {
    EaseType Ease;
    double At25, At50, At75;
};

// Reference values from Penner's original (t, b, c, d) equations with b = 0, c = d = 1, evaluated in
// double precision — a different formulation from the one ease.cpp uses.
const EaseCase kEaseCases[] = {
    {EaseType::Linear, 0.25, 0.5, 0.75},
    {EaseType::InSine, 0.0761204675, 0.292893219, 0.617316568},
    {EaseType::OutSine, 0.382683432, 0.707106781, 0.923879533},
    {EaseType::InOutSine, 0.146446609, 0.5, 0.853553391},
    {EaseType::InQuad, 0.0625, 0.25, 0.5625},
    {EaseType::OutQuad, 0.4375, 0.75, 0.9375},
    {EaseType::InOutQuad, 0.125, 0.5, 0.875},
    {EaseType::InCubic, 0.015625, 0.125, 0.421875},
    {EaseType::OutCubic, 0.578125, 0.875, 0.984375},
    {EaseType::InOutCubic, 0.0625, 0.5, 0.9375},
    {EaseType::InQuart, 0.00390625, 0.0625, 0.31640625},
    {EaseType::OutQuart, 0.68359375, 0.9375, 0.99609375},
    {EaseType::InOutQuart, 0.03125, 0.5, 0.96875},
    {EaseType::InQuint, 0.0009765625, 0.03125, 0.237304688},
    {EaseType::OutQuint, 0.762695312, 0.96875, 0.999023438},
    {EaseType::InOutQuint, 0.015625, 0.5, 0.984375},
    {EaseType::InExpo, 0.00552427173, 0.03125, 0.176776695},
    {EaseType::OutExpo, 0.823223305, 0.96875, 0.994475728},
    {EaseType::InOutExpo, 0.015625, 0.5, 0.984375},
    {EaseType::InCirc, 0.0317541634, 0.133974596, 0.338562172},
    {EaseType::OutCirc, 0.661437828, 0.866025404, 0.968245837},
    {EaseType::InOutCirc, 0.0669872981, 0.5, 0.933012702},
    {EaseType::InBack, -0.0641365625, -0.0876975, 0.182590312},
    {EaseType::OutBack, 0.817409688, 1.0876975, 1.06413656},
    {EaseType::InOutBack, -0.0996818437, 0.5, 1.09968184},
    {EaseType::InElastic, -0.00552427173, -0.015625, 0.0883883476},
    {EaseType::OutElastic, 0.911611652, 1.015625, 1.00552427},
    {EaseType::InOutElastic, 0.0119694444, 0.5, 0.988030556},
    {EaseType::InBounce, 0.02734375, 0.234375, 0.52734375},
    {EaseType::OutBounce, 0.47265625, 0.765625, 0.97265625},
    {EaseType::InOutBounce, 0.1171875, 0.5, 0.8828125},
};

TEST(Ease, EveryEaseMatchesThePennerEquationsAtQuarterSteps) {
    for (const EaseCase& c : kEaseCases) {
        // Names the ease in a failure, as the three checks below look the same for every row.
        SCOPED_TRACE(std::string(EaseName(c.Ease)));
        EXPECT_NEAR(Evaluate(c.Ease, 0.25f), c.At25, kEaseTolerance);
        EXPECT_NEAR(Evaluate(c.Ease, 0.5f), c.At50, kEaseTolerance);
        EXPECT_NEAR(Evaluate(c.Ease, 0.75f), c.At75, kEaseTolerance);
    }
}

// OutBounce is four parabolas; the quarter steps leave the last one unvisited.
TEST(Ease, OutBounceFollowsEachOfItsFourBounces) {
    struct Case {
        float T;
        double Expected;
    };
    // One time inside each parabola; the pieces meet at 4/11, 8/11 and 10/11. In the first, 7.5625
    // * 0.2 * 0.2 = 0.3025. In the last, 7.5625 * (0.98 - 10.5/11)^2 + 0.984375 = 0.989275.
    const Case cases[] = {{0.2f, 0.3025}, {0.6f, 0.7725}, {0.88f, 0.9664}, {0.98f, 0.989275}};
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(EaseType::OutBounce, c.T), c.Expected, kEaseTolerance) << c.T;
}

TEST(Ease, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOneAndClampsOutsideTheRange) {
    for (EaseType ease : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Exact on purpose. Some formulas miss their ends: the plain exponential 2^(10(t - 1))
        // gives about 0.00098 at t = 0, which would show as a small jump when a tween begins.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Times outside 0 to 1 give the end values, even for eases such as OutBack that overshoot
        // in between.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

// Dense sampling catches a wrong branch or constant that the quarter steps happen to miss.
TEST(Ease, OutMirrorsInAndInOutIsSymmetricAboutTheMidpointAcrossTheWholeRange) {
    // The three variants of one curve. Linear has no such variants, so it is absent here and
    // covered by the table alone.
    struct Family {
        EaseType In, Out, InOut;
    };
    const Family families[] = {
        {EaseType::InSine, EaseType::OutSine, EaseType::InOutSine},
        {EaseType::InQuad, EaseType::OutQuad, EaseType::InOutQuad},
        {EaseType::InCubic, EaseType::OutCubic, EaseType::InOutCubic},
        {EaseType::InQuart, EaseType::OutQuart, EaseType::InOutQuart},
        {EaseType::InQuint, EaseType::OutQuint, EaseType::InOutQuint},
        {EaseType::InExpo, EaseType::OutExpo, EaseType::InOutExpo},
        {EaseType::InCirc, EaseType::OutCirc, EaseType::InOutCirc},
        {EaseType::InBack, EaseType::OutBack, EaseType::InOutBack},
        {EaseType::InElastic, EaseType::OutElastic, EaseType::InOutElastic},
        {EaseType::InBounce, EaseType::OutBounce, EaseType::InOutBounce},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(std::string(EaseName(family.In)));
        for (int i = 1; i < 64; ++i) {
            // Sixty-fourths are exact in a float, and so is 1 - t, so both sides are sampled at
            // true mirror points and no tolerance is spent on the argument. The ends are left out,
            // as they have their own exact test.
            const float t = static_cast<float>(i) / 64.0f;
            // For the quadratic family at t = 0.25, Out gives 0.4375 and In at 0.75 gives 0.5625,
            // which add up to 1.
            EXPECT_NEAR(Evaluate(family.Out, t), 1.0f - Evaluate(family.In, 1.0f - t), kEaseTolerance) << "t=" << t;
            // InOut is compared with itself, so at t = 0.5 this requires the value 0.5.
            EXPECT_NEAR(Evaluate(family.InOut, t), 1.0f - Evaluate(family.InOut, 1.0f - t), kEaseTolerance)
                << "t=" << t;
        }
    }
}

TEST(Ease, EveryNameRoundTripsAndNearMissesAreRejected) {
    for (EaseType ease : AllEases()) {
        const std::string_view name = EaseName(ease);
        ASSERT_FALSE(name.empty());
        // An unknown name gives nullopt, which equals no ease, so a name missing from the lookup
        // fails here as well.
        EXPECT_EQ(EaseFromName(name), ease) << name;
    }
    // One name is spelled out because the round trip alone would still pass if two eases had
    // swapped names.
    EXPECT_EQ(EaseName(EaseType::InOutSine), "InOutSine");
    // The match is exact: wrong case, a trailing space, a family without its direction and an
    // added prefix are all refused, as is the empty string.
    for (std::string_view bad : {"", "outquad", "OutQuad ", "Quad", "EaseOutQuad"}) {
        EXPECT_EQ(EaseFromName(bad), std::nullopt) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace tank
