// Which language shows: --lang over the stored setting over the locale, the locale read as gettext reads it, and
// Chinese, as the game is written, when nothing says otherwise.
#include "app/language_choice.h"

#include <gtest/gtest.h>

namespace tank::testing {
namespace {

using app::Language;

// A table drives app::ChooseLanguage with an option, a stored setting and a locale environment,
// and compares the language it picks. An unknown stored setting or locale falls through to the
// next source, while an unknown option is an error, which the second test covers.
TEST(LanguageChoiceTest, OptionThenStoredSettingThenLocaleThenChinese) {
    struct Row {
        const char* Name;
        const char* Option;
        const char* Stored;
        // Filled in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG: {"", "", "en_US.UTF-8",
        // "zh_CN.UTF-8"} sets LC_MESSAGES to English and LANG to Chinese.
        app::LocaleEnvironment Environment;
        Language Expected;
    };
    const Language en = Language::English, zh = Language::Chinese;
    // LANGUAGE is a list tried from the left: "fr:de:zh_CN:en" passes over fr and de and stops at
    // zh_CN, although LANG says English. Under a C or POSIX locale the list is not consulted, so
    // "en" there still ends in Chinese.
    const Row rows[] = {
        {"nothing set", "", "", {}, zh},
        {"the option wins over all", "zh", "en", {"en", "en_US.UTF-8", "", ""}, zh},
        {"the option alone", "en", "", {}, en},
        {"the stored setting wins over the locale", "", "zh", {"", "", "", "en_GB.UTF-8"}, zh},
        {"a stored setting that is no language is skipped", "", "fr", {"", "", "", "en_GB.UTF-8"}, en},
        {"LANG", "", "", {"", "", "", "en_US.UTF-8"}, en},
        {"LANG in Chinese", "", "", {"", "", "", "zh_CN.UTF-8"}, zh},
        {"a language the game lacks", "", "", {"", "", "", "de_DE.UTF-8"}, zh},
        {"LC_MESSAGES over LANG", "", "", {"", "", "en_US.UTF-8", "zh_CN.UTF-8"}, en},
        {"LC_ALL over LC_MESSAGES", "", "", {"", "zh_TW.UTF-8", "en_US.UTF-8", ""}, zh},
        {"LANGUAGE over LC_ALL", "", "", {"en", "zh_CN.UTF-8", "", ""}, en},
        {"LANGUAGE's first language the game has", "", "", {"fr:de:zh_CN:en", "", "", "en_US.UTF-8"}, zh},
        {"LANGUAGE without one the game has", "", "", {"fr:de", "", "", "en_US.UTF-8"}, en},
        {"LANGUAGE is ignored under the C locale", "", "", {"en", "C", "", ""}, zh},
        {"... and under C.UTF-8 and POSIX", "", "", {"en_US:en", "C.UTF-8", "", ""}, zh},
        {"... and under POSIX", "", "", {"en", "", "", "POSIX"}, zh},
        {"a bare language code", "", "", {"", "", "", "en"}, en},
        {"a locale with a modifier", "", "", {"", "", "", "en@quot"}, en},
        {"a name only starting with en", "", "", {"", "", "", "eng"}, zh},
    };
    for (const Row& row : rows) {
        Result<Language> chosen = app::ChooseLanguage(row.Option, row.Stored, row.Environment);
        ASSERT_TRUE(chosen) << row.Name << ": " << chosen.Message();
        EXPECT_EQ(*chosen, row.Expected) << row.Name;
    }
}

TEST(LanguageChoiceTest, AnOptionThatIsNoLanguageIsAnErrorNamingTheOptionAndTheLanguages) {
    // The option is matched exactly: upper case, a region or a full name is refused, even though
    // "en_US" would do as a locale. The stored "en" is valid, which shows that a bad option does
    // not fall back to it.
    for (const char* option : {"fr", "EN", "en_US", "chinese"}) {
        Result<Language> chosen = app::ChooseLanguage(option, "en", {});
        ASSERT_FALSE(chosen) << option;
        EXPECT_EQ(chosen.Message(), std::string("--lang: expected en or zh, got ") + option);
    }
}

}  // namespace
}  // namespace tank::testing
