#pragma once
// Compiled gettext catalogs made in memory, laid out as msgfmt lays them out (header, the table of originals, the
// table of translations, then the strings, each ending in a NUL), in either byte order.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tank::testing {

inline std::vector<uint8_t> BuildMo(const std::vector<std::pair<std::string, std::string>>& messages,
                                    bool bigEndian = false) {
    std::vector<uint8_t> bytes;
    const auto word = [&](uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
            bytes.push_back(static_cast<uint8_t>(value >> shift));
        }
    };
    const auto count = static_cast<uint32_t>(messages.size());
    const uint32_t originals = 28, translations = originals + count * 8;
    uint32_t strings = translations + count * 8;
    word(0x950412de);
    word(0);
    word(count);
    word(originals);
    word(translations);
    word(0);
    word(strings);
    std::string pool;
    std::vector<std::pair<uint32_t, uint32_t>> idEntries, strEntries;
    for (const auto& [id, str] : messages) {
        idEntries.emplace_back(static_cast<uint32_t>(id.size()), strings + static_cast<uint32_t>(pool.size()));
        pool += id + '\0';
    }
    for (const auto& [id, str] : messages) {
        strEntries.emplace_back(static_cast<uint32_t>(str.size()), strings + static_cast<uint32_t>(pool.size()));
        pool += str + '\0';
    }
    for (const auto& [length, offset] : idEntries) word(length), word(offset);
    for (const auto& [length, offset] : strEntries) word(length), word(offset);
    bytes.insert(bytes.end(), pool.begin(), pool.end());
    return bytes;
}

}  // namespace tank::testing
