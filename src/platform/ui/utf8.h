#pragma once
// The few UTF-8 operations the UI needs: stepping through characters, counting and trimming them.
// Malformed bytes read as U+FFFD one byte at a time, so a broken string still shows and edits.
#include <cstddef>
#include <string>
#include <string_view>

namespace tank::ui::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The character starting at `index`, moving `index` past it; `index` must be inside `text`.
char32_t Next(std::string_view text, size_t& index);
/// Number of characters.
size_t Count(std::string_view text);
/// Bytes taken by the first `characters` characters (all of `text` when it has fewer).
size_t PrefixBytes(std::string_view text, size_t characters);
/// Removes the last character; false when `text` was empty.
bool PopBack(std::string& text);

}  // namespace tank::ui::Utf8
