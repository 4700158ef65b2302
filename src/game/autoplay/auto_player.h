#pragma once
// The built-in player (--autoplay): plays through the same input path as a person, as a source of input
// events: taps on the buttons it reads on the screen, and a gamepad (left stick drives, right stick aims, the
// right trigger fires). Of the world it uses what the screen shows: its own tank and turret, the tanks,
// crates, bullets and shell marks near it, the walls and the open ground between them (the navigation mesh),
// and the rooms ahead.
#include <nlohmann/json.hpp>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <optional>

#include "game/autoplay/screen_taps.h"
#include "game/autoplay/shell_marks.h"
#include "game/autoplay/target_motion.h"
#include "platform/input/input_source.h"

namespace tank::game {
class Character;
class GameplayManager;
}  // namespace tank::game

namespace tank::game::autoplay {

/// How a run of the built-in player went, counted from what the screens showed.
struct PlayRecord {
    int Wins = 0;
    /// Frames from the first sight of the tank in a level to the claim of its win screen, for the first win.
    int64_t FramesToFirstWin = 0;
    /// Tanks destroyed, as the win screens tallied them.
    int Kills = 0;
    int Deaths = 0;
    int Revives = 0;
};

class AutoPlayer final : public InputSource {
public:
    /// What the screen shows now, in the --dump-ui layout.
    using ScreenReader = std::function<nlohmann::json()>;

    /// `wantedLevel`: the level to pick on level select (the highest open one otherwise).
    AutoPlayer(ScreenReader screen, std::optional<int> wantedLevel)
        : _screen(std::move(screen)), _wantedLevel(wantedLevel) {}

    void Poll(int64_t frame, std::vector<InputEvent>& out) override;
    const PlayRecord& Record() const { return _record; }

private:
    void StartTap(const Tap& tap, int64_t frame);
    void Tapping(int64_t frame, std::vector<InputEvent>& out);
    void Play(int64_t frame, Character& tank, const GameplayManager& manager);
    void DriveTowards(glm::vec3 from, glm::vec3 goal);
    /// Puts the stick at `stick` (sent only when it changes).
    void SetStick(glm::vec2 stick) { _stick = stick; }
    /// Lets go without firing: a frame inside the dead zone first, so the release carries no aim.
    void LetGoQuietly();
    /// Turns the turret with the gamepad's right stick (sent only when it changes; the aim stays when let go).
    void SetAimStick(glm::vec2 aim) { _aimStick = aim; }

    ScreenReader _screen;
    std::optional<int> _wantedLevel;
    PlayRecord _record;
    /// Frame the tank was first seen in the level being played; nothing between levels.
    std::optional<int64_t> _levelStart;

    std::optional<Tap> _tap;
    int64_t _tapFrame = 0;
    int64_t _nextScreenRead = 0;

    glm::vec2 _stick{0.0f};
    glm::vec2 _sentStick{0.0f};
    glm::vec2 _aimStick{0.0f};
    glm::vec2 _sentAimStick{0.0f};
    /// The right trigger fires: pulled on one frame, let go on the next.
    bool _pullTrigger = false;
    bool _triggerHeld = false;
    bool _quietRelease = false;
    std::optional<glm::vec3> _aim;
    /// The target of the aim being taken, and how it has been seen to move.
    ObjectId _aimTarget;
    TargetMotion _targetMotion;
    ShellMarks _shellMarks;
    int _aimFrames = 0;
    int _restFrames = 0;
    int64_t _nextShotSearch = 0;
    glm::vec3 _lastPosition{0.0f};
    int _stuckFrames = 0;
    int _unstickFrames = 0;
    glm::vec3 _unstickDirection{0.0f};
};

}  // namespace tank::game::autoplay
