// Password hashes: salted (two hashes of one password differ), verified only by their password, and told apart
// from other text.
#include "platform/storage/password_hash.h"

#include <gtest/gtest.h>

namespace tank {
namespace {

// Hashes are made from a known password and then judged through PasswordHash itself, because the
// salt rules out comparing with a fixed expected text.
TEST(PasswordHashTest, AHashVerifiesItsPasswordOnly) {
    const std::optional<std::string> first = PasswordHash::Make("secret1");
    const std::optional<std::string> second = PasswordHash::Make("secret1");
    // Make can give no value, and both results are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second) << "each hash has its own salt";
    EXPECT_EQ(first->find("secret1"), std::string::npos);
    EXPECT_TRUE(PasswordHash::IsHashText(*first));
    EXPECT_TRUE(PasswordHash::Verify(*first, "secret1"));
    EXPECT_TRUE(PasswordHash::Verify(*second, "secret1"));
    // Near misses: one letter short, one too many, another case, and nothing at all.
    for (const char* wrong : {"secret", "secret12", "Secret1", ""}) EXPECT_FALSE(PasswordHash::Verify(*first, wrong));
    EXPECT_TRUE(PasswordHash::SameText("secret1", "secret1"));
    EXPECT_FALSE(PasswordHash::SameText("secret1", "secret2"));
    // A comparison of the common length only would wrongly call these the same.
    EXPECT_FALSE(PasswordHash::SameText("secret1", "secret"));
}

TEST(PasswordHashTest, TextThatIsNoHashNeitherCountsAsOneNorVerifies) {
    // The last text starts like a real argon2id hash, so a look at the prefix is not enough to
    // accept it.
    for (const char* text : {"", "secret1", "$argon2", "$argon2id$v=19$m=1,t=1,p=1$garbage"}) {
        SCOPED_TRACE(text);
        // Each text is offered as its own password, which a fallback to plain comparison would
        // accept.
        EXPECT_FALSE(PasswordHash::Verify(text, text));
    }
    EXPECT_FALSE(PasswordHash::IsHashText("secret1"));
    EXPECT_FALSE(PasswordHash::IsHashText(""));
}

}  // namespace
}  // namespace tank
