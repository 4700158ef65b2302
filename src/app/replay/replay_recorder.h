#pragma once
// --record: stands between Input and the real sources (window, timeline, the built-in player), passes their
// events on and writes each down, and takes the state's checksum every ReplayFile::kCheckPeriod frames.
#include <filesystem>
#include <vector>

#include "app/replay/replay_file.h"
#include "platform/core/result.h"
#include "platform/input/input_source.h"

namespace tank::app {

class ReplayRecorder final : public InputSource {
public:
    /// `header` holds everything but the input, the checks and the frame count.
    explicit ReplayRecorder(ReplayFile header) : _file(std::move(header)) {}

    /// The screen the run is drawn on, pixels.
    void SetScreen(glm::ivec2 pixels) { _file.Screen = pixels; }
    /// What the run was started with.
    const ReplayFile& Header() const { return _file; }
    /// Records `source` from now on, in the order added; it must outlive this.
    void Watch(InputSource& source) { _sources.push_back(&source); }
    void Poll(int64_t frame, std::vector<InputEvent>& out) override;
    /// After each frame: a checksum on every kCheckPeriod-th.
    void AfterFrame(int64_t frame);
    /// Writes the replay of a run of `frames` frames.
    [[nodiscard]] Status Write(const std::filesystem::path& file, int64_t frames);

private:
    ReplayFile _file;
    std::vector<InputSource*> _sources;
};

}  // namespace tank::app
