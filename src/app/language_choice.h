#pragma once
// Which language the game shows: the --lang option, else the stored setting, else the environment's locale as
// gettext reads it (LANGUAGE, a list of languages by preference, unless the locale is "C" or "POSIX"; then the
// first of LC_ALL, LC_MESSAGES and LANG that is set), else Chinese, the language the game is written in.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace tank::app {

enum class Language { Chinese, English };

/// The locale variables the choice reads; an empty one counts as unset.
struct LocaleEnvironment {
    std::string Language;
    std::string LcAll;
    std::string LcMessages;
    std::string Lang;

    static LocaleEnvironment FromProcess();
};

/// "zh" or "en".
std::string_view LanguageCode(Language language);
/// The language of a code as --lang and the settings file take it ("en" or "zh"), or nothing.
std::optional<Language> ParseLanguageCode(std::string_view code);
/// The error text for a code that is not one, e.g. "expected en or zh, got fr".
std::string LanguageCodeError(std::string_view code);

/// The language to show. `option` and `storedSetting` are empty when not given; an option that is not a language
/// code is an error naming --lang, a stored setting that is not one is skipped with a warning.
Result<Language> ChooseLanguage(std::string_view option, std::string_view storedSetting,
                                const LocaleEnvironment& environment);

/// Shows texts in `language` from now on; a missing or damaged translation is logged and texts show as written.
void ApplyLanguage(Language language);

}  // namespace tank::app
