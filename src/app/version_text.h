#pragma once
// What --version prints: the game's version and, in a build from a git checkout, where in its history it was built.
#include <string>

namespace tank::app {

/// "tankgame 0.1.0", with " (git DESCRIPTION)" when the build came from a checkout.
std::string VersionText();

}  // namespace tank::app
