/*
 * Counts kills in a vector searched from the front, which keeps first-kill order.
 */
#include "game/flow/tank_tally.h"

#include <algorithm>

namespace tank::game {

void TankTally::Add(std::string_view icon) {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [icon](const Entry& e) { return e.Icon == icon; });
    // Kills A, B, A leave A with 2 ahead of B with 1: a repeat never moves its entry.
    if (found != _entries.end()) ++found->Count;
    else _entries.push_back({std::string(icon), 1});
}

int TankTally::CountOf(std::string_view icon) const {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [icon](const Entry& e) { return e.Icon == icon; });
    return found != _entries.end() ? found->Count : 0;
}

}  // namespace tank::game
