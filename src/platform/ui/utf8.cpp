/*
 * Decodes UTF-8 one character at a time. Count, PrefixBytes and PopBack all step with Next, so
 * they agree on where a character ends and on a malformed byte counting as one. No state is kept
 * between calls; the caller's index carries the position.
 */
#include "platform/ui/utf8.h"

namespace tank::ui::Utf8 {
namespace {
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

char32_t Next(std::string_view text, size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) length = 2, value = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, value = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, value = lead & 0x07;
    else {
        ++index;
        return kReplacement;
    }
    // A sequence cut short by the end of the text gives up only its lead byte; the bytes after it
    // are decoded again on their own.
    if (index + length > text.size()) {
        ++index;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[index + i]);
        if (!IsContinuation(byte)) {
            ++index;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0 with length 2, below 0x80, so it is refused.
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++index;
        return kReplacement;
    }
    index += length;
    return value;
}

size_t Count(std::string_view text) {
    size_t count = 0;
    for (size_t index = 0; index < text.size(); ++count) Next(text, index);
    return count;
}

size_t PrefixBytes(std::string_view text, size_t characters) {
    size_t index = 0;
    for (size_t count = 0; count < characters && index < text.size(); ++count) Next(text, index);
    return index;
}

bool PopBack(std::string& text) {
    if (text.empty()) return false;
    // The last character starts at the last byte that decodes to a whole character ending at the string's end.
    size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
    size_t end = start;
    Next(text, end);
    // For "a" followed by a stray 0x80, decoding from "a" stops before the end, so only the stray
    // byte goes.
    text.erase(end == text.size() ? start : text.size() - 1);
    return true;
}

}  // namespace tank::ui::Utf8
