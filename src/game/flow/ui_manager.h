#pragma once
// The registry through which the managers reach the in-game views.
#include "game/flow/singleton.h"
#include "game/ui/ui_view_wrapper.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"

namespace tank::game {

class UIManager : public Singleton<UIManager> {
public:
    // This getter and those below return null for an unset reference, so check the result before
    // using it directly.
    ui::Canvas* MainCanvas() const { return _mainCanvas.Get(); }
    UIViewWrapper* TankInputUi() const { return _tankInputUi.Get(); }
    UIViewWrapper* TankRoundsUi() const { return _tankRoundsUi.Get(); }
    UIViewWrapper* WinUi() const { return _winUi.Get(); }
    UIViewWrapper* DefeatUi() const { return _defeatUi.Get(); }
    UIViewWrapper* ShootButtonUi() const { return _shootButtonUi.Get(); }
    UIViewWrapper* MovementTutorUi() const { return _movementTutorUi.Get(); }
    UIViewWrapper* LevelInfoUi() const { return _levelInfoUi.Get(); }
    UIViewWrapper* LoadingUi() const { return _loadingUi.Get(); }
    UIViewWrapper* CrystalsUi() const { return _crystalsUi.Get(); }
    UIViewWrapper* CheatsUi() const { return _cheatsUi.Get(); }
    UIViewWrapper* SettingsButton() const { return _settingsButton.Get(); }
    UIViewWrapper* SettingsUi() const { return _settingsUi.Get(); }
    // May be null before Start has run, and afterwards if the scenes hold no active stick.
    ui::Joystick* Joystick() const { return _joystick.Get(); }
    ui::RectTransform* MoneyEndPoint() const { return _moneyEndPoint.Get(); }

    /// Switches the cheats panel's object on when this run offers it (--cheats).
    void OnAwake() override;
    /// Takes the first active on-screen stick of the loaded scenes (none if there is none).
    void Start() override;
    /// The main canvas's scale factor.
    float GetCanvasScale() const;

    static void Describe(TypeBuilder<UIManager>& type);

private:
    Ref<ui::Canvas> _mainCanvas;
    Ref<UIViewWrapper> _tankInputUi;
    Ref<UIViewWrapper> _tankRoundsUi;
    Ref<UIViewWrapper> _winUi;
    Ref<UIViewWrapper> _defeatUi;
    Ref<UIViewWrapper> _shootButtonUi;
    Ref<UIViewWrapper> _movementTutorUi;
    Ref<UIViewWrapper> _levelInfoUi;
    Ref<UIViewWrapper> _loadingUi;
    Ref<UIViewWrapper> _crystalsUi;
    Ref<UIViewWrapper> _cheatsUi;
    Ref<UIViewWrapper> _settingsButton;
    Ref<UIViewWrapper> _settingsUi;
    // Looked up once, in Start; a stick that appears later is not picked up by this class.
    Ref<ui::Joystick> _joystick;
    Ref<ui::RectTransform> _moneyEndPoint;
};

/// Shows or hides an optional view (a missing view is skipped).
inline void ShowView(UIViewWrapper* view, bool force = false) {
    // The force flag is passed on unchanged, and its meaning belongs to the view.
    if (view) view->ShowView(force);
}
// Follows the same null rule as ShowView: with no win view set, HideView(manager->WinUi()) does
// nothing.
inline void HideView(UIViewWrapper* view, bool force = false) {
    if (view) view->HideView(force);
}

}  // namespace tank::game
