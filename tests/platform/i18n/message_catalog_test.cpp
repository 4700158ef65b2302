// Compiled catalogs read as msgfmt writes them, and damaged ones refused with a message instead of read past
// their end.
#include "platform/i18n/message_catalog.h"

#include <gtest/gtest.h>

#include "mo_builder.h"

namespace tank::testing {
namespace {

using i18n::MessageCatalog;

TEST(MessageCatalogTest, TranslationsAreFoundInEitherByteOrderWithoutTheHeaderOrUntranslatedTexts) {
    // Five messages go in and three come out: the first has an empty original and the fourth an
    // empty translation. The last is a plural, its forms joined by a NUL, so both lookup and
    // answer use just the part before it.
    const std::vector<std::pair<std::string, std::string>> messages = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"},
        {"领取", "Claim"},
        {"关卡{}", "Level {}"},
        {"未译", ""},
        {std::string("一枚金币") + '\0' + "金币", std::string("a coin") + '\0' + "coins"},
    };
    for (const bool bigEndian : {false, true}) {
        const std::vector<uint8_t> bytes = BuildMo(messages, bigEndian);
        Result<MessageCatalog> catalog = MessageCatalog::FromMo(bytes, "test.mo");
        ASSERT_TRUE(catalog) << catalog.Message();
        EXPECT_EQ(catalog->Size(), 3u) << "header and the untranslated text are left out";
        ASSERT_NE(catalog->Find("领取"), nullptr);
        EXPECT_EQ(*catalog->Find("领取"), "Claim");
        EXPECT_EQ(*catalog->Find("关卡{}"), "Level {}");
        ASSERT_NE(catalog->Find("一枚金币"), nullptr) << "a plural is found by its singular";
        EXPECT_EQ(*catalog->Find("一枚金币"), "a coin");
        EXPECT_EQ(catalog->Find(""), nullptr);
        EXPECT_EQ(catalog->Find("未译"), nullptr);
        // A prefix of a known text is not a match; the whole original must be equal.
        EXPECT_EQ(catalog->Find("领"), nullptr);
    }
}

TEST(MessageCatalogTest, DamagedCatalogsAreRefusedWithAMessageNamingTheFile) {
    const std::vector<uint8_t> good = BuildMo({{"领取", "Claim"}, {"复活", "Revive"}});
    // Each damaged row starts from a fresh copy of the good catalog with one byte changed, so rows
    // cannot affect each other.
    const auto with = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Row {
        const char* Name;
        std::vector<uint8_t> Bytes;
        const char* Says;
    };
    // Words are little-endian, so offsets 7, 11 and 15 hit the top bytes of revision, count and
    // originals offset. The count becomes 0x40000002, whose table size times 8 would wrap to 16 in
    // 32 bits and look right. With two messages the originals table is at 28 and the translations
    // at 44, so 28 + 16 + 4 + 3 is the top byte of the first translation's offset. Cutting 4 bytes
    // leaves 83, while the last string runs from 80 to 86.
    const Row rows[] = {
        {"empty", {}, "too short"},
        {"cut inside the header", std::vector<uint8_t>(good.begin(), good.begin() + 20), "too short"},
        {"another kind of file", with(0, 'P'), "magic"},
        {"a revision from the future", with(7, 2), "revision"},
        {"a count far beyond the file", with(11, 0x40), "past the end"},
        {"a table placed past the end", with(15, 0x7f), "past the end"},
        {"a string length past the end", with(28 + 1, 0x7f), "outside the file"},
        {"a translation offset past the end", with(28 + 16 + 4 + 3, 0xff), "outside the file"},
        {"cut inside the strings", std::vector<uint8_t>(good.begin(), good.end() - 4), "outside the file"},
    };
    for (const Row& row : rows) {
        Result<MessageCatalog> catalog = MessageCatalog::FromMo(row.Bytes, "en.mo");
        ASSERT_FALSE(catalog) << row.Name;
        EXPECT_NE(catalog.Message().find("en.mo: "), std::string::npos) << row.Name << ": " << catalog.Message();
        EXPECT_NE(catalog.Message().find(row.Says), std::string::npos) << row.Name << ": " << catalog.Message();
    }
}

}  // namespace
}  // namespace tank::testing
