#pragma once
// --replay: compares the state's checksum with the recording's every ReplayFile::kCheckPeriod frames and
// says where the run first went another way.
#include <glm/ext/vector_int2.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "app/replay/replay_file.h"

namespace tank::app {

class ReplayVerifier {
public:
    explicit ReplayVerifier(const ReplayFile& file) : _file(file) {}

    /// Why the recording cannot be checked here (another version of the game, other assets), or nothing.
    static std::optional<std::string> Mismatch(const ReplayFile& file, const std::string& assetHash);
    /// Why the recording cannot be checked on a screen of `pixels` (its taps would land elsewhere), or nothing.
    static std::optional<std::string> ScreenMismatch(const ReplayFile& file, glm::ivec2 pixels);

    /// After each frame; false once the state differs from the recording (the run should stop).
    bool AfterFrame(int64_t frame);
    /// Logs the verdict of a run that stopped after `frames` frames; the exit code (0 when it matched).
    int Finish(int64_t frames) const;

private:
    const ReplayFile& _file;
    size_t _nextCheck = 0;
    std::optional<int64_t> _differsAt;
};

}  // namespace tank::app
