/*
 * Follows the recording's checks with a cursor while frames are played, and keeps the first frame
 * whose checksum differs. AfterFrame moves the cursor, and Finish turns it and the frame count
 * into an exit code. The two static tests belong before play.
 */
#include "app/replay/replay_verifier.h"

#include <fmt/format.h>

#include "app/game_version.h"
#include "game/replay/state_checksum.h"
#include "platform/core/log.h"

namespace tank::app {

std::optional<std::string> ReplayVerifier::Mismatch(const ReplayFile& file, const std::string& assetHash) {
    if (file.Version != kGameVersion)
        return fmt::format("the replay was recorded by version {} of the game; this is version {}", file.Version,
                           kGameVersion);
    if (file.Assets != assetHash)
        return fmt::format("the replay was recorded with other assets (hash {}; these are {})", file.Assets, assetHash);
    return std::nullopt;
}

std::optional<std::string> ReplayVerifier::ScreenMismatch(const ReplayFile& file, glm::ivec2 pixels) {
    if (file.Screen == pixels) return std::nullopt;
    return fmt::format(
        "the replay was recorded on a screen of {}x{} pixels and this one has {}x{}; replay it with "
        "a window of that size (or headless, for a headless recording)",
        file.Screen.x, file.Screen.y, pixels.x, pixels.y);
}

bool ReplayVerifier::AfterFrame(int64_t frame) {
    // A check is found by its exact frame number, so the checks must be in ascending order: one
    // whose frame has passed would hold up the rest.
    if (_differsAt || _nextCheck >= _file.Checks.size() || _file.Checks[_nextCheck].Frame != frame) return !_differsAt;
    if (game::StateChecksum() != _file.Checks[_nextCheck].State) _differsAt = frame;
    ++_nextCheck;
    return !_differsAt;
}

int ReplayVerifier::Finish(int64_t frames) const {
    if (_differsAt) {
        // The cursor is already past the failed check, so the last good one is two back. With
        // checks at 60, 120 and 180 and a difference at 180, _nextCheck is 3 and index 1 gives
        // 120.
        const int64_t lastMatch = _nextCheck >= 2 ? _file.Checks[_nextCheck - 2].Frame : 0;
        Log::Error("Replay differs from the recording at frame {} (it still matched at frame {})", *_differsAt,
                   lastMatch);
        return 3;
    }
    if (frames != _file.Frames || _nextCheck != _file.Checks.size()) {
        Log::Error("Replay stopped after {} frames; the recording ran {} frames", frames, _file.Frames);
        return 3;
    }
    Log::Info("Replay matches the recording: {} frames, {} state checks", frames, _file.Checks.size());
    return 0;
}

}  // namespace tank::app
