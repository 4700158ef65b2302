#pragma once
// Messages: a method called by name on every component of an object that has it, with one string.
// The host's answers arrive this way, addressed to an object by its name.
#include <string>
#include <string_view>

namespace tank {

class GameObject;

/// Calls `method` with `argument` on each component of `target` that registers it (with a string, or
/// without argument); returns how many received it.
int SendMessage(GameObject& target, std::string_view method, const std::string& argument = {});
/// The same, to the first active object named `objectName`; a message nobody receives is a logged warning.
int SendMessageToObject(std::string_view objectName, std::string_view method, const std::string& argument = {});

}  // namespace tank
