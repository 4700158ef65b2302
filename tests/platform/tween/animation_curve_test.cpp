/*
 * Checks keyframe curves from three sides: evaluation, editing of the keys, and loading from JSON.
 * Most tests share one three-key curve whose expected values are written out as Hermite sums, so a
 * failure points at the term that went wrong. Editing tests compare the key times as well as the
 * index the curve returns, since keys must stay sorted for evaluation to find the right segment.
 * The JSON tests load the same three keys in both accepted forms, then pin the full error message
 * for each kind of bad input.
 */
#include "platform/tween/animation_curve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace tank {
namespace {

using Keyframe = AnimationCurve::Keyframe;

// An absolute tolerance, which suits values of a few units; larger results need a looser one.
constexpr float kTolerance = 1e-6f;

std::vector<float> Times(const AnimationCurve& curve) {
    std::vector<float> times;
    for (const Keyframe& key : curve.Keys()) times.push_back(key.Time);
    return times;
}

// Returns void because ASSERT_EQ needs it. The size check stops the loop from asking for keys that
// don't exist, but it leaves only this helper, so the calling test carries on. Fields are compared
// exactly: sorting or loading must not alter them.
void ExpectSameKeys(const AnimationCurve& actual, const std::vector<Keyframe>& expected) {
    ASSERT_EQ(actual.KeyCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(i));
        EXPECT_EQ(actual.Key(i).Time, expected[i].Time);
        EXPECT_EQ(actual.Key(i).Value, expected[i].Value);
        EXPECT_EQ(actual.Key(i).InTangent, expected[i].InTangent);
        EXPECT_EQ(actual.Key(i).OutTangent, expected[i].OutTangent);
    }
}

// The middle key arrives with slope 1 and leaves with slope -1, so swapping In and Out shows; the second
// segment is 2 wide, so tangents not scaled by the width show too.
class ThreeKeyCurve : public ::testing::Test {
protected:
    // Each key is time, value, in tangent, out tangent. This must be declared before _curve, which
    // is built from it, as members are initialised in declaration order.
    const std::vector<Keyframe> _keys = {{0.0f, 1.0f, 0.0f, 2.0f}, {1.0f, 2.0f, 1.0f, -1.0f}, {3.0f, 0.5f, 0.0f, 0.0f}};
    AnimationCurve _curve{_keys};
};

TEST_F(ThreeKeyCurve, EvaluatesHermiteBetweenKeysPassesThroughKeysAndHoldsOutsideThem) {
    // Hermite basis (h00, h10, h01, h11) is (1/2, 1/8, 1/2, -1/8) at s = 1/2 and
    // (27/32, 9/64, 5/32, -3/64) at s = 1/4.
    struct Case {
        const char* Name;
        float Time, Expected;
    };
    // Each sum is h00 * value + h10 * out tangent * width + h01 * next value + h11 * next in
    // tangent * width. Time 1.5 lies a quarter into the segment from 1 to 3, giving 1.6875 -
    // 0.28125 + 0.078125 = 1.484375; its last term is left out because the final key's in tangent
    // is 0.
    const Case cases[] = {
        {"quarter into the first segment", 0.25f, 0.84375f * 1 + 0.140625f * 2 + 0.15625f * 2 - 0.046875f * 1},
        {"middle of the first segment", 0.5f, 0.5f * 1 + 0.125f * 2 + 0.5f * 2 - 0.125f * 1},
        {"just past a key, in the next segment", 1.5f, 0.84375f * 2 + 0.140625f * (-1 * 2) + 0.15625f * 0.5f},
        {"middle of the wide segment", 2.0f, 0.5f * 2 + 0.125f * (-1 * 2) + 0.5f * 0.5f},
        {"at the first key", 0.0f, 1.0f},
        {"at the middle key", 1.0f, 2.0f},
        {"at the last key", 3.0f, 0.5f},
        {"before the first key", -5.0f, 1.0f},
        {"after the last key", 10.0f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(_curve.Evaluate(c.Time), c.Expected, kTolerance) << c.Name;
}

TEST_F(ThreeKeyCurve, KeysGivenOutOfOrderAreSortedByTime) {
    const AnimationCurve shuffled({_keys[2], _keys[0], _keys[1]});
    ExpectSameKeys(shuffled, _keys);
}

TEST_F(ThreeKeyCurve, MovingAKeyChangesTheCurveAroundIt) {
    // Only the value changes, from 2 to 4, so the index stays 1. Both segments that meet at this
    // key must follow: the middle of the first becomes 2.625 and the middle of the second 2.0.
    EXPECT_EQ(_curve.MoveKey(1, {1.0f, 4.0f, 1.0f, -1.0f}), 1u);
    EXPECT_FLOAT_EQ(_curve.Evaluate(1.0f), 4.0f);
    EXPECT_NEAR(_curve.Evaluate(0.5f), 0.5f * 1 + 0.125f * 2 + 0.5f * 4 - 0.125f * 1, kTolerance);
    EXPECT_NEAR(_curve.Evaluate(2.0f), 0.5f * 4 + 0.125f * (-1 * 2) + 0.5f * 0.5f, kTolerance);
}

TEST_F(ThreeKeyCurve, MovingAKeyPastItsNeighboursKeepsTheKeysSorted) {
    struct Case {
        const char* Name;
        size_t Index;
        float NewTime;
        size_t ExpectedIndex;
        std::vector<float> ExpectedTimes;
    };
    // The expected index is the key's place after the move. Moving key 0 to time 2 puts it between
    // 1 and 3, so it becomes index 1. A key moved onto an occupied time lands after the key
    // already there, so key 1 moved to time 0 keeps index 1.
    const Case cases[] = {
        {"within its neighbours", 1, 2.0f, 1, {0.0f, 2.0f, 3.0f}},
        {"onto a neighbour's time", 1, 0.0f, 1, {0.0f, 0.0f, 3.0f}},
        {"first past one key", 0, 2.0f, 1, {1.0f, 2.0f, 3.0f}},
        {"first past every key", 0, 5.0f, 2, {1.0f, 3.0f, 5.0f}},
        {"last before every key", 2, -1.0f, 0, {-1.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh curve for each case, so that one move doesn't feed into the next.
        AnimationCurve curve(_keys);
        const Keyframe moved{c.NewTime, 7.0f, 0.0f, 0.0f};
        const size_t index = curve.MoveKey(c.Index, moved);
        EXPECT_EQ(index, c.ExpectedIndex);
        EXPECT_EQ(Times(curve), c.ExpectedTimes);
        // No other key has the value 7, so this proves the returned index is the moved key even
        // where two keys share a time.
        EXPECT_EQ(curve.Key(index).Value, 7.0f);
    }
}

TEST_F(ThreeKeyCurve, AddedKeysLandInTimeOrderAfterKeysAtTheSameTime) {
    EXPECT_EQ(_curve.AddKey({2.0f, 9.0f}), 2u);
    // The curve now has times 0, 1, 2, 3. The new key goes behind the existing one at time 1,
    // taking index 2 and pushing the key at time 2 to index 3.
    EXPECT_EQ(_curve.AddKey({1.0f, 5.0f}), 2u);
    EXPECT_EQ(Times(_curve), (std::vector<float>{0.0f, 1.0f, 1.0f, 2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(_curve.Evaluate(2.0f), 9.0f);
}

TEST(AnimationCurve, EmptyCurveIsZeroAndASingleKeyIsConstant) {
    const AnimationCurve empty;
    // The steep tangents are there to show that a lone key's slope is ignored on both sides of it.
    const AnimationCurve single({{2.0f, 3.5f, 10.0f, -10.0f}});
    for (float time : {-1.0f, 0.0f, 2.0f, 9.0f}) {
        EXPECT_EQ(empty.Evaluate(time), 0.0f) << time;
        EXPECT_EQ(single.Evaluate(time), 3.5f) << time;
    }
}

TEST(AnimationCurve, KeysSharingATimeMakeAStepRatherThanNaN) {
    const AnimationCurve step({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}});
    EXPECT_NEAR(step.Evaluate(0.999f), 0.0f, kTolerance);
    // At the shared time the later of the two keys wins, so the step has already happened.
    // Interpolating across the zero-width segment would divide 0 by 0.
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_FALSE(std::isnan(step.Evaluate(1.0f)));
}

TEST(AnimationCurve, LinearIsAStraightLineAndEaseInOutAFlatEndedS) {
    // The slope is (20 - 10) / (3 - 1) = 5 per second, so half a second after the start the value
    // is 12.5.
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, kTolerance);
    EXPECT_NEAR(line.Evaluate(2.0f), 15.0f, kTolerance);
    // Neighbouring floats near 19.5 are about 1.9e-6 apart, so the usual 1e-6 would allow no
    // rounding at all.
    EXPECT_NEAR(line.Evaluate(2.9f), 19.5f, 1e-5f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 10.0f * 0.15625f, kTolerance);  // h01 at s = 1/4
    EXPECT_NEAR(ease.Evaluate(1.0f), 5.0f, kTolerance);
    EXPECT_NEAR(ease.Evaluate(1.5f), 10.0f * 0.84375f, kTolerance);
}

TEST_F(ThreeKeyCurve, LoadsFromJsonInTheLongAndTheShortForm) {
    // The keys are out of time order and leave out their zero tangents, so loading has to sort
    // them and default each missing tangent to 0. The short form's [3, 0.5] checks the same
    // default.
    const auto longForm = nlohmann::json::parse(R"({"keys": [
        {"time": 3, "value": 0.5},
        {"time": 0, "value": 1, "outTangent": 2},
        {"time": 1, "value": 2, "inTangent": 1, "outTangent": -1}
    ]})");
    const auto shortForm = nlohmann::json::parse(R"([[0, 1, 0, 2], [1, 2, 1, -1], [3, 0.5]])");
    for (const nlohmann::json& json : {longForm, shortForm}) {
        const Result<AnimationCurve> loaded = AnimationCurve::FromJson(json);
        ASSERT_TRUE(loaded) << loaded.Message();
        ExpectSameKeys(*loaded, _keys);
    }
}

TEST(AnimationCurve, BadJsonNamesTheKeyIndexAndTheField) {
    struct Case {
        const char* Json;
        const char* Expected;
    };
    // Messages are matched whole. A misspelt "intangent" must be reported rather than dropped,
    // since the key would otherwise load with a zero tangent. 1e300 and -1e39 are valid JSON
    // numbers but don't fit in a float, and the range limit reports them as errors.
    const Case cases[] = {
        {R"({"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}, {"time": 2, "value": "x"}]})",
         R"(keys[2].value: expected a number, got "x")"},
        {R"([[0, 0], [1, 1, 0, "steep"]])", R"(keys[1].outTangent: expected a number, got "steep")"},
        {R"({"keys": [{"time": 0, "value": 0}, {"time": 1}]})", "keys[1].value: missing, expected a number"},
        {R"({"keys": [{"time": 0, "value": 0, "intangent": 1}]})", "keys[0].intangent: unknown field"},
        {R"({"keys": [{"time": true, "value": 0}]})", "keys[0].time: expected a number, got true"},
        {R"([[0, 1e300]])", "keys[0].value: expected a number between -1e6 and 1e6, got 1e+300"},
        {R"([[0, 0, 0, -1e39]])", "keys[0].outTangent: expected a number between -1e6 and 1e6, got -1e+39"},
        {R"([[0, 0, 1]])", "keys[0]: expected [time, value] or [time, value, inTangent, outTangent], got [0,0,1]"},
        {R"([[0, 0], 5])", "keys[1]: expected a key object or [time, value], got 5"},
        {R"({"keys": 3})", "keys: expected an array of keys, got 3"},
        {R"({"points": []})", "keys: missing, expected an array of keys"},
        {R"("smooth")", R"(expected {"keys": [...]} or [[time, value], ...], got "smooth")"},
    };
    for (const Case& c : cases) {
        const Result<AnimationCurve> loaded = AnimationCurve::FromJson(nlohmann::json::parse(c.Json));
        ASSERT_FALSE(loaded) << c.Json;
        EXPECT_EQ(loaded.Message(), c.Expected);
    }
}

}  // namespace
}  // namespace tank
