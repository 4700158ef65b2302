#include "platform/input/input.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cassert>

#include "platform/engine/engine.h"
#include "platform/input/input_source.h"

namespace tank {
namespace {
// Ten fingers, so touches never allocate during play.
constexpr size_t kTouchCapacity = 10;
}  // namespace

Input& Input::Start(Engine& engine) { return engine.Add(std::unique_ptr<Input>(new Input(engine))); }

Input::Input(Engine& engine) : _engine(engine) {
    _touches.reserve(kTouchCapacity);
    _events.reserve(64);
    _text.reserve(256);
    _hook = _engine.AddPhaseHook(LoopPhase::Input, [this] { RunFrame(_engine.GetClock().FrameCount()); });
}

Input::~Input() { _engine.RemovePhaseHook(_hook); }

Input& Input::Get() {
    assert(Exists() && "no input is running");
    return *Engine::Get().Find<Input>();
}

bool Input::Exists() { return Engine::Exists() && Engine::Get().Find<Input>() != nullptr; }

void Input::AddSource(InputSource& source) { _sources.push_back(&source); }

// Must not be called from inside a source's Poll, because RunFrame is walking this list at that
// moment.
void Input::RemoveSource(InputSource& source) { std::erase(_sources, &source); }

const Touch* Input::FindTouch(int64_t id) const {
    auto found = std::find_if(_touches.begin(), _touches.end(), [id](const Touch& touch) { return touch.Id == id; });
    return found == _touches.end() ? nullptr : &*found;
}

Touch* Input::FindTouchMutable(int64_t id) { return const_cast<Touch*>(FindTouch(id)); }

glm::vec2 Input::WithDeadZone(glm::vec2 stick) {
    const float length = glm::length(stick);
    if (length <= kStickDeadZone) return glm::vec2(0.0f);
    // Rescaled so that travel starts at 0 just outside the dead zone and ends at 1.
    const float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
    return stick * (scaled / length);
}

void Input::RunFrame(int64_t frame) {
    BeginFrame();
    for (InputSource* source : _sources) {
        // Without this, the events of the previous source would be applied a second time.
        _events.clear();
        source->Poll(frame, _events);
        for (const InputEvent& event : _events) Apply(event);
    }
}

void Input::BeginFrame() {
    for (uint8_t& key : _keys) key &= kHeld;
    for (uint8_t& button : _buttons) button &= kHeld;
    for (uint8_t& button : _pad) button &= kHeld;
    _pointerDelta = glm::vec2(0.0f);
    _scroll = glm::vec2(0.0f);
    _text.clear();
    _focusLost = false;
    std::erase_if(_touches, [](const Touch& touch) {
        return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled;
    });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = glm::vec2(0.0f);
    }
}

// Repeating the current state changes nothing, so a second down gives no new press. Down then up
// within one frame takes the flags from 0 to 3 to 6: pressed and released, not held.
void Input::SetDown(uint8_t& flags, bool down) {
    // A key may go down and up within one frame: both edges show, and it is not held.
    if (down && !HasFlag(flags, kHeld)) flags |= kHeld | kPressed;
    else if (!down && HasFlag(flags, kHeld)) flags = static_cast<uint8_t>((flags & ~kHeld) | kReleased);
}

void Input::Apply(const InputEvent& event) {
    switch (event.Kind) {
        case InputEvent::Type::Key:
            if (event.KeyCode < Key::Count) SetDown(_keys[Index(event.KeyCode)], event.Down);
            break;
        case InputEvent::Type::PointerMove:
            _pointerDelta += event.Position - _pointer;
            _pointer = event.Position;
            break;
        case InputEvent::Type::PointerButton:
            if (event.Button < PointerButton::Count) SetDown(_buttons[Index(event.Button)], event.Down);
            break;
        case InputEvent::Type::Scroll: _scroll += event.Position; break;
        case InputEvent::Type::Stick: _stick = event.Position; break;
        case InputEvent::Type::RightStick: _rightStick = event.Position; break;
        case InputEvent::Type::Pad:
            if (event.PadButton < GamepadButton::Count) SetDown(_pad[Index(event.PadButton)], event.Down);
            break;
        case InputEvent::Type::Text: _text.append(event.Text.data()); break;
        case InputEvent::Type::Focus:
            if (_focused && !event.Down) _focusLost = true;
            _focused = event.Down;
            break;
        case InputEvent::Type::Touch: {
            Touch* touch = FindTouchMutable(event.TouchId);
            if (event.Phase == TouchPhase::Began) {
                if (touch) *touch = Touch{event.TouchId, TouchPhase::Began, event.Position, {}};
                else if (_touches.size() < kTouchCapacity)
                    _touches.push_back({event.TouchId, TouchPhase::Began, event.Position, {}});
                break;
            }
            if (!touch) break;  // a finger that went down before we were watching
            touch->Delta += event.Position - touch->Position;
            touch->Position = event.Position;
            // A touch that began this frame stays Began when it also moves; ending still shows.
            if (event.Phase == TouchPhase::Moved) {
                if (touch->Phase != TouchPhase::Began) touch->Phase = TouchPhase::Moved;
            } else if (event.Phase == TouchPhase::Ended || event.Phase == TouchPhase::Cancelled) {
                touch->Phase = event.Phase;
            }
            break;
        }
    }
}

}  // namespace tank
