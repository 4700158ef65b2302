#pragma once
// The language the screen shows. Texts are written in the game's own language and are their own message ids:
// a text is translated where it reaches the screen (`Translate`), and a text built from parts is built from a
// translated pattern (`FormatText`). Catalogs are registered by content at start-up, one per language, and read
// when that language is chosen; with none chosen, texts show as written. Process-wide, main thread only.
#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace tank::i18n {

/// Marks a whole text for the message extraction; the screen translates it when it shows it.
constexpr const char* TextId(const char* text) { return text; }

/// A text as written and as it shows in the chosen language.
struct BuiltText {
    std::string Written;
    std::string Shown;
};

class Translations {
public:
    /// Offers `mo` (a compiled gettext catalog, kept by the caller for the whole run) as the translation into
    /// `language`; a later registration of the same language replaces it.
    static void Register(std::string language, std::span<const uint8_t> mo);
    /// Shows texts as written.
    static void UseWritten();
    /// Shows texts in `language`; an error (and texts as written) when its catalog is missing or damaged.
    [[nodiscard]] static Status Use(std::string_view language);
    /// The language chosen, empty while texts show as written.
    static const std::string& Language();

    /// `text` in the chosen language: its translation, or the text itself when there is none.
    static std::string_view Translate(std::string_view text);
};

/// `pattern` (a fmt pattern, written in the game's language) filled in, as written and in the chosen language.
/// A translation whose placeholders do not take the arguments falls back to the pattern as written.
template <class... Args>
BuiltText FormatText(fmt::format_string<Args...> pattern, Args&&... args) {
    const fmt::string_view written = pattern;
    BuiltText text{fmt::vformat(written, fmt::make_format_args(args...)), {}};
    const std::string_view translated = Translations::Translate({written.data(), written.size()});
    try {
        text.Shown = fmt::vformat(translated, fmt::make_format_args(args...));
    } catch (const fmt::format_error&) {
        text.Shown = text.Written;
    }
    return text;
}

}  // namespace tank::i18n
