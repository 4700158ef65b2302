/*
 * Holds the shown flag that the derived views test, and passes only real changes on to the
 * framework view.
 */
#include "game/ui/ui_view_wrapper.h"

#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"

namespace tank::game {

void UIViewWrapper::OnAwake() {
    GetUIView();
    _canvas = GetGameObject().GetComponentInParent<ui::Canvas>();
}

ui::View* UIViewWrapper::GetUIView() {
    if (!_uiView) _uiView = GetGameObject().GetComponent<ui::View>();
    return _uiView.Get();
}

void UIViewWrapper::ShowView(bool force) {
    if (_shown) return;
    if (ui::View* view = GetUIView()) view->Show(force);
    // Set even when no framework view was found, so IsShown follows what the game asked for.
    _shown = true;
}

void UIViewWrapper::HideView(bool force) {
    if (!_shown) return;
    if (ui::View* view = GetUIView()) view->Hide(force);
    _shown = false;
}

void UIViewWrapper::Describe(TypeBuilder<UIViewWrapper>& type) {
    // The names lead to wrappers without parameters, which call the virtual methods; a derived
    // view's override therefore runs for scene bindings too.
    type.Method("ShowView", &UIViewWrapper::ShowAnimated).Method("HideView", &UIViewWrapper::HideAnimated);
}

TANK_REGISTER_COMPONENT(UIViewWrapper);

}  // namespace tank::game
