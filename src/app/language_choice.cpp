/*
 * Picks one of the two languages and switches the texts to it. ChooseLanguage goes through its
 * sources in order and ends in FromEnvironment, which has an answer for any input, so its one
 * error comes from the option. The option and the stored setting must be exact codes, while locale
 * names are first cut down to their language part. ApplyLanguage then acts on the choice.
 */
#include "app/language_choice.h"

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/i18n/translations.h"

namespace tank::app {
namespace {

/// The language a locale name ("en_GB.UTF-8", "zh_CN", "en") stands for, when it is one the game has.
std::optional<Language> LanguageOfLocale(std::string_view locale) {
    // Without a territory, encoding or modifier find_first_of gives npos and the whole name is the
    // code: "en" stays "en", "zh_CN" becomes "zh".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    if (code == "en") return Language::English;
    if (code == "zh") return Language::Chinese;
    return std::nullopt;
}

// The separator is part of the prefix, so "C.UTF-8" counts and a longer name that merely starts
// with C does not.
bool IsPlainLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("C@");
}

// With LANGUAGE "fr:en_GB" and LANG "de_DE.UTF-8", "fr" is passed over and "en_GB" gives English.
// With LC_ALL "C" the list is not looked at and the result is Chinese, whatever LANG says.
Language FromEnvironment(const LocaleEnvironment& environment) {
    std::string_view locale;
    for (const std::string* variable : {&environment.LcAll, &environment.LcMessages, &environment.Lang})
        if (!variable->empty()) {
            locale = *variable;
            break;
        }
    if (!IsPlainLocale(locale)) {
        // A list by preference: the first language of it that the game has wins.
        std::string_view list = environment.Language;
        while (!list.empty()) {
            const size_t colon = list.find(':');
            if (std::optional<Language> language = LanguageOfLocale(list.substr(0, colon))) return *language;
            // The last entry has no colon: the list becomes empty and the loop ends.
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return LanguageOfLocale(locale).value_or(Language::Chinese);
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return value ? value : "";
}

}  // namespace

LocaleEnvironment LocaleEnvironment::FromProcess() {
    // Filled by position, so the order must stay that of the struct's fields.
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string_view LanguageCode(Language language) { return language == Language::English ? "en" : "zh"; }

std::optional<Language> ParseLanguageCode(std::string_view code) {
    if (code == "en") return Language::English;
    if (code == "zh") return Language::Chinese;
    return std::nullopt;
}

std::string LanguageCodeError(std::string_view code) { return "expected en or zh, got " + std::string(code); }

Result<Language> ChooseLanguage(std::string_view option, std::string_view storedSetting,
                                const LocaleEnvironment& environment) {
    if (!option.empty()) {
        if (std::optional<Language> language = ParseLanguageCode(option)) return *language;
        return Error{"--lang: " + LanguageCodeError(option)};
    }
    if (!storedSetting.empty()) {
        if (std::optional<Language> language = ParseLanguageCode(storedSetting)) return *language;
        Log::Warning("The stored language setting is not a language of the game ({}): it is left aside",
                     LanguageCodeError(storedSetting));
    }
    return FromEnvironment(environment);
}

void ApplyLanguage(Language language) {
    if (language == Language::Chinese) {
        i18n::Translations::UseWritten();
        return;
    }
    if (Status used = i18n::Translations::Use(LanguageCode(language)); !used)
        Log::Error("{}: the texts show in Chinese", used.Message());
}

}  // namespace tank::app
