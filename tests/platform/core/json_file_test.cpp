/*
 * Feeds ParseJson a table of texts around the nesting limit of 256 and checks success or the exact
 * error message.
 */
#include "platform/core/json_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tank {
namespace {

// Nested(2) gives "[[]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct DepthCase {
    const char* Name;
    std::string Text;
    const char* Error;  // empty: parses
};

TEST(JsonFileTest, NestingIsLimitedAndBracketsInStringsDoNotCount) {
    // The rows keep only this string's c_str(), so it must outlive the table. Wrapping Nested(255)
    // in an object makes 256 levels, which still parses.
    const std::string tooDeep = "t.json: lists and objects are nested more than 256 deep";
    const DepthCase cases[] = {
        {"exactly the limit", Nested(256), ""},
        {"one past the limit", Nested(257), tooDeep.c_str()},
        {"objects count as lists do", "{\"a\":" + Nested(255) + "}", ""},
        {"brackets in a string", "{\"a\": \"" + std::string(300, '[') + "\"}", ""},
        {"an escaped quote keeps the string open", "[\"\\\"" + std::string(300, '{') + "\"]", ""},
        {"an escaped backslash ends before the quote", "[\"\\\\\", " + Nested(300) + "]", tooDeep.c_str()},
        {"not JSON", "{\"a\": [1, 2}", "t.json: is not valid JSON"},
    };
    for (const DepthCase& row : cases) {
        SCOPED_TRACE(row.Name);
        Result<nlohmann::json> parsed = ParseJson(row.Text, "t.json");
        // An unexpected success becomes an empty string, which cannot equal a non-empty expected
        // message.
        if (*row.Error == '\0') EXPECT_TRUE(parsed) << parsed.Message();
        else EXPECT_EQ(parsed ? std::string() : parsed.Message(), row.Error);
    }
}

}  // namespace
}  // namespace tank
