#pragma once
// The address service's answer: {"code": int, "data": {"country", "province", "city", "ip": text,
// "server_time": int}}. Every field must be there with its type; only the city is used.
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace tank::game {

/// The city of an answer body, or why the body is no such answer.
Result<std::string> ReadAddressCity(std::string_view body);

}  // namespace tank::game
