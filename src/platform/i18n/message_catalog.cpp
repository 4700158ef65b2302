#include "platform/i18n/message_catalog.h"

#include <fmt/format.h>

namespace tank::i18n {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr size_t kHeaderBytes = 28;

class Reader {
public:
    Reader(std::span<const uint8_t> bytes, bool swapped) : _bytes(bytes), _swapped(swapped) {}

    uint32_t Word(size_t at) const {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint32_t byte = _bytes[at + static_cast<size_t>(i)];
            value |= _swapped ? byte << (8 * (3 - i)) : byte << (8 * i);
        }
        return value;
    }

    /// The string a table entry points at, up to its first NUL (a plural's first form); false when it lies
    /// outside the file.
    bool String(size_t tableAt, std::string_view& out) const {
        const uint64_t length = Word(tableAt), offset = Word(tableAt + 4);
        if (offset + length > _bytes.size()) return false;
        out = {reinterpret_cast<const char*>(_bytes.data()) + offset, static_cast<size_t>(length)};
        out = out.substr(0, out.find('\0'));
        return true;
    }

private:
    std::span<const uint8_t> _bytes;
    bool _swapped;
};

}  // namespace

Result<MessageCatalog> MessageCatalog::FromMo(std::span<const uint8_t> bytes, std::string_view name) {
    const auto fail = [name](std::string_view what) { return Error{fmt::format("{}: {}", name, what)}; };
    if (bytes.size() < kHeaderBytes) return fail("too short for a compiled catalog");
    const bool swapped = Reader(bytes, false).Word(0) != kMagic;
    const Reader reader(bytes, swapped);
    if (reader.Word(0) != kMagic) return fail("not a compiled catalog (wrong magic number)");
    if (const uint32_t major = reader.Word(4) >> 16; major > 1)
        return fail(fmt::format("catalog revision {} is not known", major));
    const uint64_t count = reader.Word(8), originals = reader.Word(12), translations = reader.Word(16);
    if (originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size())
        return fail(fmt::format("its tables of {} texts run past the end of the file", count));

    MessageCatalog catalog;
    for (uint64_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!reader.String(originals + i * 8, original) || !reader.String(translations + i * 8, translation))
            return fail(fmt::format("text {} lies outside the file", i));
        if (original.empty() || translation.empty()) continue;
        catalog._messages.emplace(original, translation);
    }
    return catalog;
}

const std::string* MessageCatalog::Find(std::string_view original) const {
    const auto found = _messages.find(original);
    return found == _messages.end() ? nullptr : &found->second;
}

}  // namespace tank::i18n
