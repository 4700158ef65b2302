#pragma once
// A screen or popup that shows and hides its own object, animated with tweens on real time (so it still moves
// while the game is paused): a fade through the object's CanvasGroup (added when missing), a scale up from
// ScaleFrom, and a slide in from an edge of the parent, in any combination; or at once when forced or when no
// animation is set. Hiding deactivates the object at the end; while it hides, pointers go through it.
// The shown pose (anchored position, scale, group alpha) is read when the view wakes up.
// Scene data may bind calls to the moments it starts to show or to hide ("_onShow", "_onHide", as a button's
// "_onClick"), so that one view coming or going brings others along.
//
// Methods by name, for button bindings: Show, Hide, ShowNow, HideNow, Toggle.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/button_binding.h"
#include "platform/ui/listeners.h"

namespace tank {
template <class T>
class TypeBuilder;
template <class E>
struct EnumNames;
}  // namespace tank

namespace tank::ui {

class Button;

class View : public Component {
public:
    enum class Edge : uint8_t { None, Top, Bottom, Left, Right };

    static void Describe(TypeBuilder<View>& type);

    /// Interactable again, so it reacts and shows its normal look.
    static void ButtonEnable(Button& button);
    /// Not interactable: shows its disabled look and ignores pointers.
    static void ButtonDisable(Button& button);

    /// Activates the object and animates it in (at once when `force` or nothing is animated).
    void Show(bool force = false);
    /// Animates it out, then deactivates it (at once when `force` or nothing is animated).
    void Hide(bool force = false);
    void ShowNow() { Show(true); }
    void HideNow() { Hide(true); }
    /// Shows when hidden or hiding, hides otherwise.
    void Toggle();

    /// Active and not on its way out (true while it animates in).
    bool IsVisible() const;
    bool IsAnimating() const { return _tween.IsActive(); }
    /// How far in it is: 0 hidden, 1 shown (eases may overshoot in between).
    float Progress() const { return _progress; }

    Listeners<>& OnShown() { return _shown; }
    Listeners<>& OnHidden() { return _hidden; }

    void SetAnimation(bool fade, bool scale, Edge slideFrom);
    void SetDuration(float seconds) { _duration = seconds; }
    void SetStartVisible(bool visible) { _startVisible = visible; }
    /// While it shows, its buttons can be worked with arrow keys or the d-pad and Enter or A.
    bool KeyNavigation() const { return _keyNavigation; }
    void SetKeyNavigation(bool on) { _keyNavigation = on; }

    void Awake() override;

private:
    void ShowAnimated() { Show(false); }
    void HideAnimated() { Hide(false); }
    bool Animated() const { return _fade || _scale || _slideFrom != Edge::None; }
    /// Puts the object in its pose at `progress`.
    void Apply(float progress);
    void AnimateTo(float target);
    void Finish(float target);
    glm::vec2 SlideOffset() const;
    /// Takes its own copy of the list: a call may change the view or destroy it.
    void CallBindings(std::vector<ButtonBinding> calls) const;

    bool _startVisible = true;
    bool _keyNavigation = false;
    bool _fade = true;
    bool _scale = false;
    float _scaleFrom = 0.8f;
    Edge _slideFrom = Edge::None;
    float _duration = 0.25f;
    /// Seconds of the way out; below zero, the same as the way in.
    float _hideDuration = -1.0f;
    std::vector<ButtonBinding> _onShow;
    std::vector<ButtonBinding> _onHide;
    EaseType _showEase = EaseType::OutQuad;
    EaseType _hideEase = EaseType::InQuad;

    Listeners<> _shown;
    Listeners<> _hidden;
    Tween _tween;
    float _progress = 1.0f;
    bool _hiding = false;
    bool _commanded = false;  // Show or Hide was called: the start option no longer applies
    bool _restRead = false;
    glm::vec2 _restPosition{0.0f};
    glm::vec3 _restScale{1.0f};
    float _restAlpha = 1.0f;
    glm::vec2 _slideOffset{0.0f};
};

}  // namespace tank::ui

namespace tank {
template <>
struct EnumNames<ui::View::Edge> {
    static constexpr std::pair<std::string_view, ui::View::Edge> Values[] = {{"None", ui::View::Edge::None},
                                                                             {"Top", ui::View::Edge::Top},
                                                                             {"Bottom", ui::View::Edge::Bottom},
                                                                             {"Left", ui::View::Edge::Left},
                                                                             {"Right", ui::View::Edge::Right}};
};
}  // namespace tank
