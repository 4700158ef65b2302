#pragma once
// What the built-in player makes of the screen's buttons, as a person would read them: their labels, the
// numbers beside them and the lock on a level. It reads the screen in the --dump-ui layout (elements in draw
// order, each with path, kind, text or picture, whether it shows and its rectangle in window pixels).
#include <nlohmann/json.hpp>

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace tank::game::autoplay {

/// Labels of the buttons the player taps, as written (the screen shows them translated).
inline constexpr const char* kClaimLabel = "领取";
inline constexpr const char* kReviveLabel = "复活";
inline constexpr const char* kRestartLabel = "重新开始";
inline constexpr const char* kStartLabel = "开始游戏";
/// Picture on a level that cannot be played yet.
inline constexpr const char* kLockPicture = "Lock";

enum class TapKind { Level, Claim, Revive, Restart, Start };

struct Tap {
    TapKind Kind = TapKind::Level;
    /// Window pixels from the top left: the button's centre.
    glm::vec2 Point{0.0f};
    /// The level's number, for a level tap.
    int Level = 0;
};

/// The button to tap on this screen, or nothing. The defeat screen revives when the coin counter shows at least
/// the revive's price and restarts otherwise; level select takes `wantedLevel` when it is on the screen and
/// open, else the highest open level.
std::optional<Tap> ChooseTap(const nlohmann::json& screen, std::optional<int> wantedLevel);

/// The number a shown text element at `path` reads, or nothing.
std::optional<int> NumberAt(const nlohmann::json& screen, const std::string& path);

}  // namespace tank::game::autoplay
