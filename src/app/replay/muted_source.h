#pragma once
// A source whose events are dropped: a window replaying a recording still pumps its events (so it can be
// closed), but what its mouse and keys do must not leak into the replayed run.
#include "platform/input/input_source.h"

namespace tank::app {

class MutedSource final : public InputSource {
public:
    explicit MutedSource(InputSource& source) : _source(source) {}
    void Poll(int64_t frame, std::vector<InputEvent>& /*out*/) override {
        _dropped.clear();
        _source.Poll(frame, _dropped);
    }

private:
    InputSource& _source;
    std::vector<InputEvent> _dropped;
};

}  // namespace tank::app
