/*
 * Checks the whole shape of the answer before handing out the city. Bad JSON, a missing field and
 * a wrong type all come back as an Error, so no JSON exception leaves the function.
 */
#include "game/area/address_response.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/core/json_file.h"
#include "platform/data/field_codec.h"

namespace tank::game {

Result<std::string> ReadAddressCity(std::string_view body) {
    Result<nlohmann::json> parsed = ParseJson(body, "the answer");
    if (!parsed) return Error{parsed.Message()};
    try {
        const nlohmann::json& answer = *parsed;
        int code = 0;
        if (Status read = ReadJsonInteger(answer.at("code"), code); !read)
            return Error{"the answer does not read: code: " + read.Message()};
        const nlohmann::json& data = answer.at("data");
        // The values are thrown away; the reads are there for their checks. at() throws on a
        // missing field and get() on one that is not text, and the catch below turns both into an
        // Error.
        for (const char* field : {"country", "province", "city", "ip"}) data.at(field).get<std::string>();
        int64_t serverTime = 0;
        if (Status read = ReadJsonInteger(data.at("server_time"), serverTime); !read)
            return Error{"the answer does not read: server_time: " + read.Message()};
        return data.at("city").get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        return Error{std::string("the answer does not read: ") + error.what()};
    }
}

}  // namespace tank::game
