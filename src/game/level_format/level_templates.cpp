/*
 * Goes through the enemies in room and file order, asks `describe` about the template of each, and
 * stops at the first reason it gets, returned as an error in the parser's format.
 */
#include "game/level_format/level_templates.h"

#include <variant>

namespace tank::game::level_format {

Status CheckTemplates(const Level& level, const std::function<std::string(const std::string&)>& describe) {
    // Counted from 0, as the parser numbers rooms in its own errors.
    for (size_t room = 0; room < level.Rooms.size(); ++room) {
        for (const auto& item : level.Rooms[room].Items) {
            const Enemy* enemy = std::get_if<Enemy>(&item);
            if (!enemy) continue;
            const std::string reason = describe(enemy->Template);
            if (reason.empty()) continue;
            return Error{level.FileName + ":" + std::to_string(enemy->From.Line) + ":" +
                         std::to_string(enemy->From.Column) + ": room " + std::to_string(room) + ": enemy template '" +
                         enemy->Template + "': " + reason};
        }
    }
    return Status::Success();
}

}  // namespace tank::game::level_format
