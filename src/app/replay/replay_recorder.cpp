/*
 * Stands as one source in front of the others, so a replay gets their events back in the order the
 * game received them.
 */
#include "app/replay/replay_recorder.h"

#include "app/replay/input_event_json.h"
#include "game/replay/state_checksum.h"

namespace tank::app {

void ReplayRecorder::Poll(int64_t frame, std::vector<InputEvent>& out) {
    // Events already in `out` came from other sources and are not recorded.
    const size_t first = out.size();
    for (InputSource* source : _sources) source->Poll(frame, out);
    for (size_t i = first; i < out.size(); ++i) _file.Input.push_back(InputEventJson(frame, out[i]));
}

void ReplayRecorder::AfterFrame(int64_t frame) {
    if (frame % ReplayFile::kCheckPeriod == 0) _file.Checks.push_back({frame, game::StateChecksum()});
}

Status ReplayRecorder::Write(const std::filesystem::path& file, int64_t frames) {
    _file.Frames = frames;
    return _file.Save(file);
}

}  // namespace tank::app
