#pragma once
// The screen-space UI's runtime: sends pointer gestures to widgets and draws every canvas into the renderer's
// overlay. The app creates one after Input and the Renderer (tests create one after Input, with or without a
// renderer); it hooks LoopPhase::Input, so widgets have reacted before components' Update runs.
//
// Order: world canvases, then screen canvases, each by sort order (scene order among equals), then depth first in
// hierarchy order, so later siblings draw over earlier ones; pointers go to the topmost raycast target of the
// screen canvases first (world canvases take no pointers). A frame with touches ignores the mouse, whose events
// the system then makes up from the touches.
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/overlay.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_order.h"
#include "platform/ui/focus_navigation.h"

namespace tank {
class Component;
class Engine;
class GameObject;
class Renderer;
}  // namespace tank

namespace tank::ui {

class Canvas;
class Graphic;
class PointerHandler;
struct PointerEvent;

class UiSystem final : public OverlaySource {
public:
    static constexpr int64_t kMouseId = -1;

    /// Starts the UI as a service of `engine`, which owns it from then on; it draws into `renderer`'s overlay
    /// when given (a service of the same engine started before it, so that it goes after).
    static UiSystem& Start(Engine& engine, Renderer* renderer = nullptr);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The running system, or nullptr.
    static UiSystem* Current();

    /// The object at `path` ("Canvas/Panel/Button": a root's name, then names of children) in the open scenes.
    static GameObject* FindByPath(std::string_view path);
    /// Centre of the RectTransform at `path`, in Input's pointer pixels (top left); nullopt without one or under a
    /// world canvas (which takes no pointers). Input timelines aim their targeted events with this.
    static std::optional<glm::vec2> PointerPositionOf(std::string_view path);

    /// The topmost graphic of a screen canvas catching pointers at a screen point (UI space), or nullptr.
    Graphic* Raycast(glm::vec2 screenPoint);
    /// A pointer at `pointer` (Input's pixels, top left) would land on the UI.
    bool IsOverUi(glm::vec2 pointer);
    /// The pointer's gesture began on the UI and is the UI's own (so the game should leave it alone): while it
    /// is down and in the frame it ends. A press on a handler that shares its gestures is not captured.
    bool IsPointerCaptured(int64_t pointerId) const;

    /// The button the arrow keys or the d-pad have focused, or nullptr.
    Button* FocusedButton() const { return _focus.Focused(); }

    /// The widget holding the keyboard focus, or nullptr.
    Component* Selected() const;
    /// Gives the focus to `selectable` (nullptr: to nobody), telling the old and new holders.
    void Select(Component* selectable);

    /// Draws every live canvas into `out`, in screen pixels (Screen::Size()), bottom first.
    void BuildOverlay(glm::ivec2 outputSize, OverlayDrawList& out) override;

private:
    UiSystem(Engine& engine, Renderer* renderer);

    struct Pointer {
        int64_t Id = kMouseId;
        bool Down = false;
        bool OnUi = false;
        bool Shared = false;  // went down on a handler that shares its gestures
        int64_t ReleasedFrame = -1;
        Ref<Component> Pressed;  // the handler it went down on
        glm::vec2 PressPosition{0.0f};
        glm::vec2 Last{0.0f};
    };

    void Dispatch();
    void DispatchMouse(float screenHeight);
    void DispatchTouches(float screenHeight);
    void Press(Pointer& pointer, glm::vec2 at);
    void Drag(Pointer& pointer, glm::vec2 at);
    void Release(Pointer& pointer, glm::vec2 at, bool click);
    Pointer& TouchPointer(int64_t id);
    /// Every live graphic of the live canvases, in draw order, and where each canvas's run of them ends; without
    /// the world canvases (a tank's bars each have one) for pointers, which only screen canvases take.
    void CollectGraphics(bool withWorldCanvases);
    /// The nearest live pointer handler on the graphic's object or above it.
    static Component* HandlerAt(const Graphic* graphic);
    static PointerEvent EventFor(const Pointer& pointer, glm::vec2 at);

    Engine& _engine;
    Renderer* _renderer;
    int _hook = 0;
    // Valid only right after CollectGraphics, which reuses them.
    std::vector<Canvas*> _canvases;
    SceneOrder _sceneOrder;
    std::vector<Graphic*> _graphics;
    std::vector<size_t> _canvasEnds;  // one past each canvas's last graphic, per _canvases entry
    size_t _firstScreenGraphic = 0;  // world canvases' graphics come before
    Pointer _mouse;
    std::vector<Pointer> _touches;
    Ref<Component> _selected;
    FocusNavigation _focus;
};

}  // namespace tank::ui
