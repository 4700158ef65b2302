#pragma once
// Scenes of the build list that the game loads by name.
namespace tank::game::SceneNames {

/// The game scene: the managers of play and the in-game views.
inline constexpr const char* kGame = "SampleScene";
/// The level-select screen, added on top of the game scene.
inline constexpr const char* kLevelSelect = "levelSel";
/// The home screen, which the settings panel leaves the level for.
inline constexpr const char* kHome = "tankHome";

}  // namespace tank::game::SceneNames
