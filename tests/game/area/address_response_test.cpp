// The address service's answer: the city of a well-formed answer; a body whose numbers are not whole numbers that fit
// their fields is refused like any other malformed answer, never read into a number it cannot hold.
#include "game/area/address_response.h"

#include <gtest/gtest.h>

#include <string>

namespace tank::game {
namespace {

std::string Answer(const std::string& code, const std::string& serverTime) {
    return R"({"code": )" + code +
           R"(, "data": {"country": "中国", "province": "广东省", "city": "深圳市", "ip": "10.0.0.1", "server_time": )" +
           serverTime + "}}";
}

TEST(AddressResponseTest, AWellFormedAnswerGivesItsCity) {
    Result<std::string> city = ReadAddressCity(Answer("0", "1799150400"));
    ASSERT_TRUE(city) << city.Message();
    EXPECT_EQ(*city, "深圳市");
}

TEST(AddressResponseTest, NumbersThatAreNotWholeOrDoNotFitAreRefused) {
    struct Case {
        const char* Code;
        const char* ServerTime;
    };
    const Case cases[] = {
        {"888888888888888888888888888888888888888880", "1"},
        {"2147483648", "1"},
        {"-2147483649", "1"},
        {"1.5", "1"},
        {"0", "1e300"},
        {"0", "18446744073709551615"},
        {"0", "2.5"},
        {"\"0\"", "1"},
    };
    for (const Case& c : cases) {
        Result<std::string> city = ReadAddressCity(Answer(c.Code, c.ServerTime));
        EXPECT_FALSE(city) << c.Code << " " << c.ServerTime;
    }
}

}  // namespace
}  // namespace tank::game
