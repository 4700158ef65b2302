#pragma once
// The testing panel: wipe the save, add a coin, and a hidden tap area whose every third tap hides or reveals the
// panel's contents. It works only where its object is active when the scene starts; the shipped scene keeps it
// inactive, and the UI manager switches it on when the run was started with --cheats.
#include "game/ui/ui_view_wrapper.h"
#include "platform/ui/canvas_group.h"

namespace tank::game {

class CheatsUi : public UIViewWrapper {
public:
    static constexpr int kTapsToToggle = 3;

    /// Whether this run offers the panel (--cheats); off unless set.
    static void AllowInThisRun(bool allowed);
    static bool AllowedInThisRun();

    void OnAwake() override;
    /// Shows the panel only if its object was active when it was created.
    void ShowView(bool force) override;
    /// Every third tap flips the contents between shown (opacity 1) and hidden (0; above 0.99 counts as shown).
    void OnTap();
    /// The level manager replaces the record with a new one and moves on one level.
    void ClearData();
    /// One more coin.
    void AddCrystals();

    static void Describe(TypeBuilder<CheatsUi>& type);

private:
    /// Kept for the scene data; adding always adds one coin.
    int _goldToAdd = 500000;
    Ref<ui::CanvasGroup> _mainCanvas;
    int _counter = 0;
    bool _canShowView = false;
};

}  // namespace tank::game
