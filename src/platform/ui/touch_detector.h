#pragma once
// One gesture at a time from the first finger, or from the left mouse button as a finger: its phase this frame
// (began, moved, stationary, ended, cancelled), where it started and where it is, in Input's pixels (top left).
// Losing the window focus or the application pausing cancels it; a gesture only ever starts with a new press.
// With IgnoreUi, gestures that begin on the UI are left to the UI. Brought up to date once a frame, on first
// read or in Update.
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

#include <cstdint>

#include "platform/input/input_event.h"
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::ui {

class TouchDetector : public Component {
public:
    static constexpr int64_t kMouseId = -1;

    static void Describe(TypeBuilder<TouchDetector>& type);

    /// A gesture is on: began, moved or stationary this frame.
    bool IsTouching();
    /// The gesture shows this frame in any phase, ending ones included.
    bool HasTouch();
    /// This frame's phase; meaningful while HasTouch().
    TouchPhase Phase();
    /// Pixels, top left.
    glm::vec2 StartPosition();
    glm::vec2 Position();
    /// Position minus start position, pixels.
    glm::vec2 Offset();
    /// -1 for the mouse, else the touch's id.
    int64_t PointerId();
    /// The screen the positions are on, pixels.
    static glm::ivec2 ScreenSize();

    bool IgnoreUi() const { return _ignoreUi; }
    void SetIgnoreUi(bool ignore) { _ignoreUi = ignore; }

    void Update() override { Refresh(); }
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    void Refresh();
    void Begin(int64_t id, glm::vec2 at, TouchPhase phase);
    void Track(glm::vec2 at, TouchPhase phase);
    bool StartsOnUi(int64_t id) const;

    bool _ignoreUi = false;

    bool _active = false;
    TouchPhase _phase = TouchPhase::Ended;
    int64_t _id = kMouseId;
    glm::vec2 _start{0.0f};
    glm::vec2 _position{0.0f};
    bool _cancelPending = false;
    int64_t _refreshedFrame = -1;
};

}  // namespace tank::ui
