#include "game/area/address_response.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_file.h"

namespace tank::game {

Result<std::string> ReadAddressCity(std::string_view body) {
    Result<nlohmann::json> parsed = ParseJson(body, "the answer");
    if (!parsed) return Error{parsed.Message()};
    try {
        const nlohmann::json& answer = *parsed;
        [[maybe_unused]] const int code = answer.at("code").get<int>();
        const nlohmann::json& data = answer.at("data");
        for (const char* field : {"country", "province", "city", "ip"}) data.at(field).get<std::string>();
        data.at("server_time").get<int64_t>();
        return data.at("city").get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        return Error{std::string("the answer does not read: ") + error.what()};
    }
}

}  // namespace tank::game
