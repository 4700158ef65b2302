// The language in use: texts as written until one is chosen, translated after, and a missing or damaged catalog
// leaving them as written; patterns filled in either language, and a broken translated pattern never thrown.
#include "platform/i18n/translations.h"

#include <gtest/gtest.h>

#include "mo_builder.h"

namespace tank::testing {
namespace {

using i18n::Translations;

class TranslationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const std::vector<uint8_t> english =
            BuildMo({{"领取", "Claim"}, {"关卡{}", "Level {}"}, {"{}金币", "{} coins {} too many"}});
        static const std::vector<uint8_t> damaged = {1, 2, 3};
        Translations::Register("en-test", english);
        Translations::Register("damaged-test", damaged);
    }
    void TearDown() override { Translations::UseWritten(); }
};

TEST_F(TranslationsTest, TextsShowAsWrittenUntilALanguageIsChosen) {
    EXPECT_EQ(Translations::Translate("领取"), "领取");
    EXPECT_EQ(Translations::Language(), "");
    ASSERT_TRUE(Translations::Use("en-test"));
    EXPECT_EQ(Translations::Language(), "en-test");
    EXPECT_EQ(Translations::Translate("领取"), "Claim");
    EXPECT_EQ(Translations::Translate("复活"), "复活") << "a text without a translation shows as written";
    Translations::UseWritten();
    EXPECT_EQ(Translations::Translate("领取"), "领取");
}

TEST_F(TranslationsTest, AMissingOrDamagedCatalogIsAnErrorAndTextsStayAsWritten) {
    ASSERT_TRUE(Translations::Use("en-test"));
    const Status missing = Translations::Use("fr");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Message().find("'fr'"), std::string::npos) << missing.Message();
    EXPECT_EQ(Translations::Translate("领取"), "领取");
    const Status damaged = Translations::Use("damaged-test");
    ASSERT_FALSE(damaged);
    EXPECT_NE(damaged.Message().find("too short"), std::string::npos) << damaged.Message();
    EXPECT_EQ(Translations::Language(), "");
}

TEST_F(TranslationsTest, PatternsAreFilledInAsWrittenAndTranslatedAndABrokenTranslationFallsBack) {
    i18n::BuiltText written = i18n::FormatText("关卡{}", 3);
    EXPECT_EQ(written.Written, "关卡3");
    EXPECT_EQ(written.Shown, "关卡3");
    ASSERT_TRUE(Translations::Use("en-test"));
    i18n::BuiltText level = i18n::FormatText("关卡{}", 3);
    EXPECT_EQ(level.Written, "关卡3");
    EXPECT_EQ(level.Shown, "Level 3");
    // The translation asks for two arguments where the pattern has one.
    i18n::BuiltText coins = i18n::FormatText("{}金币", 50);
    EXPECT_EQ(coins.Shown, "50金币");
}

}  // namespace
}  // namespace tank::testing
