// Curves and eases as component fields in scene data, and the messages bad values give.
#include "platform/tween/tween_field_codecs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/data/component_registration.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

// A component with each kind of field under test: a curve, a single ease and a list of eases.
class TweenTuning : public Component {
public:
    AnimationCurve Curve;
    EaseType Ease = kDefaultEase;
    std::vector<EaseType> Eases;

    // The names given here are the keys used in scene data, and they also appear in error
    // messages, as in "TweenTuning.ease".
    static void Describe(TypeBuilder<TweenTuning>& t) {
        t.Field("curve", &TweenTuning::Curve).Field("ease", &TweenTuning::Ease).Field("eases", &TweenTuning::Eases);
    }
};
// Registration lets the loader find the component by the "type" string that Load writes.
TANK_REGISTER_COMPONENT(TweenTuning);

class TweenFieldCodecsTest : public EngineTest {
protected:
    // Wraps the given fields in a scene of one object with one component. The argument must be a
    // complete JSON object, because parse throws on malformed text before the loader sees it.
    Result<LoadedObjects> Load(const std::string& fields) {
        const std::string text =
            R"({"objects": [{"name": "Tuned", "components": [{"type": "TweenTuning", "fields": )" + fields + "}]}]}";
        return SceneLoader::LoadJson(nlohmann::json::parse(text), "test.json", TemplateLibrary::Current());
    }
};

TEST_F(TweenFieldCodecsTest, CurveAndEaseFieldsLoadFromSceneData) {
    Result<LoadedObjects> loaded =
        Load(R"({"curve": [[0, 0], [1, 2, 2, 2]], "ease": "OutBack", "eases": ["Linear", "InOutBounce"]})");
    ASSERT_TRUE(loaded) << loaded.Message();
    const auto* tuning = loaded->Roots.at(0)->GetComponent<TweenTuning>();
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->Curve.KeyCount(), 2u);
    // The last key is at time 1 with value 2, so this shows that the curve's contents arrived as
    // well as its key count.
    EXPECT_FLOAT_EQ(tuning->Curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(tuning->Ease, EaseType::OutBack);
    EXPECT_EQ(tuning->Eases, (std::vector<EaseType>{EaseType::Linear, EaseType::InOutBounce}));
}

TEST_F(TweenFieldCodecsTest, BadValuesNameTheFieldAndWhatWasWrong) {
    struct Case {
        const char* Fields;
        const char* ExpectedMessagePart;
    };
    // A bad list entry is named by its index, as in eases[1]. For a curve, the component and field
    // come first and the curve's own message, with its key index, follows.
    const Case cases[] = {
        {R"({"ease": "Sideways"})", R"(TweenTuning.ease: expected an ease name such as "OutQuad", got "Sideways")"},
        {R"({"ease": 5})", R"(TweenTuning.ease: expected an ease name such as "OutQuad", got 5)"},
        {R"({"eases": ["Linear", "outquad"]})", R"(TweenTuning.eases[1]: expected an ease name)"},
        {R"({"curve": [[0, 0], [1, "high"]]})", R"(TweenTuning.curve: keys[1].value: expected a number, got "high")"},
        {R"({"curve": 3})", R"(TweenTuning.curve: expected {"keys": [...]} or [[time, value], ...])"},
    };
    for (const Case& c : cases) {
        Result<LoadedObjects> loaded = Load(c.Fields);
        ASSERT_FALSE(loaded) << c.Fields;
        // Only a part is matched, so the loader may put more text around it.
        EXPECT_NE(loaded.Message().find(c.ExpectedMessagePart), std::string::npos) << loaded.Message();
    }
}

}  // namespace
}  // namespace tank::testing
