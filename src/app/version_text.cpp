/*
 * Joins the game version with the git description compiled into the build, leaving out the
 * brackets when that is empty.
 */
#include "app/version_text.h"

#include "app/game_version.h"
#include "build_description.h"

namespace tank::app {

std::string VersionText() {
    std::string text = std::string("tankgame ") + kGameVersion;
    const std::string description = TANK_GIT_DESCRIPTION;
    if (!description.empty()) text += " (git " + description + ")";
    return text;
}

}  // namespace tank::app
