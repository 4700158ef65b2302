#pragma once
// The translations of one language, read from a compiled gettext catalog (.mo): a table of original texts and a
// table of their translations, each entry a length and an offset into the file. Files of either byte order are
// read; plural forms keep their first form; the header entry and untranslated texts are left out. The bytes are
// read as hostile: every count and offset is checked against the file's size.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/result.h"

namespace tank::i18n {

class MessageCatalog {
public:
    /// Reads a compiled catalog; `name` says where it came from in an error.
    static Result<MessageCatalog> FromMo(std::span<const uint8_t> bytes, std::string_view name);

    /// The translation of `original`, or nullptr when the catalog has none.
    const std::string* Find(std::string_view original) const;
    /// Texts with a translation.
    size_t Size() const { return _messages.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> _messages;
};

}  // namespace tank::i18n
