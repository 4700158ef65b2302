#include "game/area/address_response.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

#include "platform/core/json_file.h"

namespace tank::game {
namespace {

/// A whole number that fits T; a fraction, a number too large (read as floating point) or one outside T throws the
/// same exception a missing field does.
template <class T>
T WholeNumber(const nlohmann::json& value, const char* field) {
    const bool fits =
        (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t{std::numeric_limits<T>::max()}) ||
        (value.is_number_integer() && !value.is_number_unsigned() &&
         value.get<int64_t>() >= int64_t{std::numeric_limits<T>::min()} &&
         value.get<int64_t>() <= int64_t{std::numeric_limits<T>::max()});
    if (!fits)
        throw nlohmann::json::type_error::create(302, std::string(field) + " must be a whole number that fits", &value);
    return static_cast<T>(value.get<int64_t>());
}

}  // namespace

Result<std::string> ReadAddressCity(std::string_view body) {
    Result<nlohmann::json> parsed = ParseJson(body, "the answer");
    if (!parsed) return Error{parsed.Message()};
    try {
        const nlohmann::json& answer = *parsed;
        [[maybe_unused]] const int code = WholeNumber<int>(answer.at("code"), "code");
        const nlohmann::json& data = answer.at("data");
        for (const char* field : {"country", "province", "city", "ip"}) data.at(field).get<std::string>();
        WholeNumber<int64_t>(data.at("server_time"), "server_time");
        return data.at("city").get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        return Error{std::string("the answer does not read: ") + error.what()};
    }
}

}  // namespace tank::game
