/*
 * A view's look follows one number, _progress, from 0 (hidden) to 1 (shown), which Apply turns
 * into alpha, scale and position around the rest pose read in Awake. Show and Hide settle the
 * state and call the bindings, then go straight to Finish or start a tween in AnimateTo that ends
 * there. An interrupted animation goes on from the progress it had reached.
 */
#include "platform/ui/view.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_field_codecs.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace tank::ui {

TANK_REGISTER_COMPONENT(View);

void View::Describe(TypeBuilder<View>& type) {
    type.Field("_startVisible", &View::_startVisible)
        .Field("_keyNavigation", &View::_keyNavigation)
        .Field("_fade", &View::_fade)
        .Field("_scale", &View::_scale)
        .Field("_scaleFrom", &View::_scaleFrom)
        .Field("_slideFrom", &View::_slideFrom)
        .Field("_duration", &View::_duration)
        .Field("_hideDuration", &View::_hideDuration)
        .Field("_showEase", &View::_showEase)
        .Field("_hideEase", &View::_hideEase)
        .Field("_onShow", &View::_onShow)
        .Field("_onHide", &View::_onHide)
        .Method("Show", &View::ShowAnimated)
        .Method("Hide", &View::HideAnimated)
        .Method("ShowNow", &View::ShowNow)
        .Method("HideNow", &View::HideNow)
        .Method("Toggle", &View::Toggle);
}

void View::ButtonEnable(Button& button) { button.SetInteractable(true); }

void View::ButtonDisable(Button& button) { button.SetInteractable(false); }

void View::SetAnimation(bool fade, bool scale, Edge slideFrom) {
    _fade = fade;
    _scale = scale;
    _slideFrom = slideFrom;
}

void View::Awake() {
    if (!_restRead) {
        _restRead = true;
        if (const RectTransform* rect = GetGameObject().GetComponent<RectTransform>())
            _restPosition = rect->AnchoredPosition();
        _restScale = GetTransform().LocalScale();
        CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>();
        // The group is added when absent, as the fade and the raycast blocking both work through
        // it.
        if (!group) group = &GetGameObject().AddComponent<CanvasGroup>();
        _restAlpha = group->Alpha();
    }
    // Show sets _commanded before it activates the object, so a view woken by Show is not switched
    // off again here.
    if (!_commanded && !_startVisible) {
        _progress = 0.0f;
        GetGameObject().SetActive(false);
    }
}

// A view on its way out counts as hidden although its object is still active, so Toggle halfway
// through a hide brings it back.
bool View::IsVisible() const { return GetGameObject().ActiveSelf() && !_hiding; }

void View::Toggle() {
    if (IsVisible()) Hide();
    else Show();
}

void View::Show(bool force) {
    _commanded = true;
    if (!force && IsVisible() && !_tween.IsActive()) return;  // shown already
    _tween.Kill();
    const bool wasActive = GetGameObject().ActiveSelf();
    const bool wasVisible = IsVisible();
    _hiding = false;
    if (!wasActive) _progress = 0.0f;
    GetGameObject().SetActive(true);  // wakes the view up the first time, reading its shown pose
    // Called only when the view was hidden or hiding; a repeated Show during the opening does not
    // call them again.
    if (!wasVisible) CallBindings(_onShow);
    if (force || !Animated() || _duration <= 0.0f) {
        Finish(1.0f);
        return;
    }
    // Measured for each run, after activation, so the slide fits the parent's present size.
    _slideOffset = SlideOffset();
    AnimateTo(1.0f);
}

void View::Hide(bool force) {
    _commanded = true;
    _tween.Kill();
    // Already inactive: only the state is reset, with no bindings and no hidden event.
    if (!GetGameObject().ActiveSelf()) {
        _hiding = false;
        _progress = 0.0f;
        return;
    }
    const bool wasVisible = IsVisible();
    _hiding = true;
    if (wasVisible) CallBindings(_onHide);
    if (force || !Animated() || _duration <= 0.0f) {
        Finish(0.0f);
        return;
    }
    _slideOffset = SlideOffset();
    AnimateTo(0.0f);
}

void View::AnimateTo(float target) {
    // On its way out it lets pointers through to what it uncovers; its widgets keep their looks.
    if (CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(target > 0.5f);
    const float from = std::clamp(_progress, 0.0f, 1.0f);
    // Sets the starting pose at once. A hidden object keeps its shown pose, so it could otherwise
    // appear whole before the tween's first step.
    Apply(from);
    // Reversing half way takes half the time.
    const float whole = target < 0.5f && _hideDuration >= 0.0f ? _hideDuration : _duration;
    // Hiding from 0.4 with a whole time of 0.3 s takes 0.12 s; the factor never drops below 0.05.
    // A negative _hideDuration means _duration is used.
    const float seconds = whole * std::max(std::abs(target - from), 0.05f);
    _tween = Tweens::Float(from, target, seconds, [this](float progress) { Apply(progress); })
                 .SetEase(target > 0.5f ? _showEase : _hideEase)
                 .SetUpdate(true)
                 .SetLink(*this)
                 .OnComplete([this, target] { Finish(target); });
}

void View::Finish(float target) {
    if (target > 0.5f) {
        Apply(1.0f);
        if (CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(true);
        _shown.Invoke();
        return;
    }
    _hiding = false;
    // Hidden objects keep their shown pose, so activating them by other means shows them whole.
    Apply(1.0f);
    // Apply has just set the progress to 1, so it goes back to 0 for the next Show to start from
    // the hidden end.
    _progress = 0.0f;
    if (CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(true);
    GetGameObject().SetActive(false);
    // Comes last, so listeners find the object already inactive and the state settled.
    _hidden.Invoke();
}

// An ease may overshoot. With _scaleFrom 0.8, progress 1.1 gives 1.02 times the rest scale, and a
// slide passes its rest place by a tenth of the offset; only alpha is clamped.
void View::Apply(float progress) {
    _progress = progress;
    if (_fade)
        if (CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>())
            group->SetAlpha(_restAlpha * std::clamp(progress, 0.0f, 1.0f));
    if (_scale) GetTransform().SetLocalScale(_restScale * glm::mix(_scaleFrom, 1.0f, progress));
    if (_slideFrom != Edge::None)
        if (RectTransform* rect = GetGameObject().GetComponent<RectTransform>())
            rect->SetAnchoredPosition(_restPosition + _slideOffset * (1.0f - progress));
}

// The list is a copy, so a binding that changes the view's own list does not disturb this loop.
void View::CallBindings(std::vector<ButtonBinding> calls) const {
    const std::string owner = GetGameObject().Name();
    for (const ButtonBinding& binding : calls) binding.Call(owner);
}

glm::vec2 View::SlideOffset() const {
    const Transform* parent = GetTransform().Parent();
    const glm::vec2 room = parent ? RectTransform::FrameOf(parent->GetGameObject()).Rect.Size()
                                  : RectTransform::FrameOf(GetGameObject()).Rect.Size();
    // Y runs up: in a parent 800 tall, Top starts 800 above the rest position.
    switch (_slideFrom) {
        case Edge::Top: return {0.0f, room.y};
        case Edge::Bottom: return {0.0f, -room.y};
        case Edge::Left: return {-room.x, 0.0f};
        case Edge::Right: return {room.x, 0.0f};
        case Edge::None: break;
    }
    return glm::vec2(0.0f);
}

}  // namespace tank::ui
