#pragma once
// The data part of --check-levels: what can be wrong with a level before anyone plays it.
#include <filesystem>
#include <string>
#include <vector>

namespace tank {
class Engine;
}

namespace tank::app {

/// Loads the level's scene on its own in `engine` and returns what is wrong, one line each: a scene that does
/// not load, a template it names that does not exist, a path-walking enemy outside every zone of its room, a room or door
/// the navigation mesh does not connect to the start point (doors open), a tank whose muzzle is not clear of its
/// hull by its bullet's radius.
std::vector<std::string> CheckLevelData(Engine& engine, const std::filesystem::path& assets, const std::string& scene);

/// The same muzzle check for the tanks among the templates (the player's tank is made from one).
std::vector<std::string> CheckTankTemplates(const std::filesystem::path& assets);

}  // namespace tank::app
