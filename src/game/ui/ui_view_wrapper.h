#pragma once
// The contract of every in-game view: remembers whether the game asked for the panel to be shown, and shows or
// hides it through the view framework only when that changes, so callers may show or hide unconditionally.
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/view.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class UIViewWrapper : public Component {
public:
    void Awake() final { OnAwake(); }

    /// Runs when the object is created: finds the view and the canvas. Overrides call this first.
    virtual void OnAwake();
    /// Shows the view (at once when `force`) unless this wrapper has already shown it.
    virtual void ShowView(bool force);
    /// Hides the view (at once when `force`) if this wrapper has shown it.
    virtual void HideView(bool force);
    virtual bool CanShow() { return true; }
    /// True between a ShowView and the next HideView issued through this wrapper.
    virtual bool IsShown() const { return _shown; }

    /// The framework view on the same object, looked up again when the stored one is gone.
    ui::View* GetUIView();

    /// No data fields of its own. By name, for bindings in scene data: "ShowView" and "HideView", animated.
    static void Describe(TypeBuilder<UIViewWrapper>& type);

protected:
    Ref<ui::View> _uiView;
    bool _shown = false;
    Ref<ui::Canvas> _canvas;

private:
    void ShowAnimated() { ShowView(false); }
    void HideAnimated() { HideView(false); }
};

}  // namespace tank::game
