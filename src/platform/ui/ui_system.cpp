/*
 * Two flows meet here: once a frame the Input phase turns touches, then the mouse, then focus keys
 * into calls on widgets, and BuildOverlay draws the canvases for the renderer. Both rebuild the
 * same lists through CollectGraphics. Drawing walks them forwards and Raycast backwards, so what
 * lies on top is hit first. A pointer remembers the handler it went down on, and its drags,
 * release and click go there, wherever the pointer has moved since.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cassert>

#include "platform/core/insertion_sort.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/live_list.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_mesh.h"

namespace tank::ui {
namespace {

// Ten fingers, as Input tracks.
constexpr size_t kTouchCapacity = 10;

PointerHandler* AsHandler(Component* component) { return ComponentCasts::To<PointerHandler>(component); }

// CollectGraphics gathers everything below a root, nested canvases included, so counting a nested
// canvas as well would list its graphics twice.
bool IsRootCanvas(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform().Parent();
    return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>();
}

}  // namespace

UiSystem& UiSystem::Start(Engine& engine, Renderer* renderer) {
    return engine.Add(std::unique_ptr<UiSystem>(new UiSystem(engine, renderer)));
}

UiSystem::UiSystem(Engine& engine, Renderer* renderer) : _engine(engine), _renderer(renderer) {
    _touches.reserve(kTouchCapacity);
    _graphics.reserve(64);
    _canvasEnds.reserve(8);
    _hook = _engine.AddPhaseHook(LoopPhase::Input, [this] { Dispatch(); });
    if (_renderer) _renderer->SetOverlaySource(this);
}

// The renderer and the loop both hold this object's address, so both registrations are undone
// here; the renderer must still be alive.
UiSystem::~UiSystem() {
    if (_renderer) _renderer->SetOverlaySource(nullptr);
    _engine.RemovePhaseHook(_hook);
}

UiSystem* UiSystem::Current() { return Engine::Exists() ? Engine::Get().Find<UiSystem>() : nullptr; }

Component* UiSystem::Selected() const { return _selected.Get(); }

GameObject* UiSystem::FindByPath(std::string_view path) {
    const size_t slash = path.find('/');
    // Without a slash the position is npos and substr takes the whole path. "Canvas/Panel/Button"
    // splits into the root "Canvas" and the rest "Panel/Button".
    const std::string_view rootName = path.substr(0, slash);
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& object) {
        // Only roots with the right name count. A root that lacks the rest of the path does not
        // end the search, so another of the same name can still match; the first match is kept.
        if (found || object.GetTransform().Parent() || object.Name() != rootName) return;
        if (slash == std::string_view::npos) {
            found = &object;
        } else if (Transform* child = object.GetTransform().Find(path.substr(slash + 1))) {
            found = &child->GetGameObject();
        }
    });
    return found;
}

std::optional<glm::vec2> UiSystem::PointerPositionOf(std::string_view path) {
    const GameObject* object = FindByPath(path);
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    const Canvas* canvas = object->GetComponentInParent<Canvas>();
    if (canvas && canvas->IsWorld()) return std::nullopt;
    // Turns y over for Input: on a screen 1080 tall, a centre at y 200 is returned as 880.
    return PointerFromScreen(rect->WorldCenter(), static_cast<float>(Screen::Size().y));
}

void UiSystem::CollectGraphics(bool withWorldCanvases) {
    _graphics.clear();
    std::vector<Canvas*>& canvases = _canvases;
    canvases.clear();
    for (Canvas* canvas : LiveList<Canvas>::All())
        if (!canvas->IsDestroying() && (withWorldCanvases || !canvas->IsWorld()) && IsRootCanvas(*canvas))
            canvases.push_back(canvas);
    // Scene order among equals, as a search of the scenes would list them.
    _sceneOrder.Sort(canvases);
    // Relies on a stable sort, so that equals keep the scene order set just above. The kind of
    // canvas outweighs the sort order: a world canvas with order 5 still comes before a screen
    // canvas with order 0.
    InsertionSort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsWorld() != b->IsWorld()) return a->IsWorld();
        return a->SortOrder() < b->SortOrder();
    });
    _canvasEnds.clear();
    _firstScreenGraphic = 0;
    for (const Canvas* canvas : canvases) {
        const size_t first = _graphics.size();
        canvas->GetGameObject().GetComponentsInChildren(_graphics);
        // The call above appends to the list, so only this canvas's new run is filtered; the runs
        // before it are done and their ends already recorded.
        const auto dead = std::remove_if(_graphics.begin() + static_cast<ptrdiff_t>(first), _graphics.end(),
                                         [](const Graphic* graphic) { return !graphic->IsActiveAndEnabled(); });
        _graphics.erase(dead, _graphics.end());
        // A canvas without live graphics still gets an entry, keeping the ends in step with
        // _canvases: runs of 3, 0 and 2 graphics give 3, 3 and 5.
        _canvasEnds.push_back(_graphics.size());
        if (canvas->IsWorld()) _firstScreenGraphic = _graphics.size();
    }
}

// Goes from the last drawn graphic to the first and returns the first that accepts the point. It
// refills the shared lists without world canvases, so it must not be called while BuildOverlay is
// walking them.
Graphic* UiSystem::Raycast(glm::vec2 screenPoint) {
    CollectGraphics(false);
    for (size_t i = _graphics.size(); i > _firstScreenGraphic; --i) {
        Graphic* graphic = _graphics[i - 1];
        if (!graphic->RaycastTarget() || !CanvasGroup::BlocksRaycastsAt(graphic->GetGameObject())) continue;
        if (graphic->HitTest(screenPoint)) return graphic;
    }
    return nullptr;
}

bool UiSystem::IsOverUi(glm::vec2 pointer) {
    return Raycast(ScreenFromPointer(pointer, static_cast<float>(Screen::Size().y))) != nullptr;
}

// The release frame still counts, so game code running later in that frame does not take the
// release for its own: let go in frame 120, the pointer is captured in 120 and free in 121. An
// unknown touch id is not captured.
bool UiSystem::IsPointerCaptured(int64_t pointerId) const {
    const auto captured = [this](const Pointer& pointer) {
        const bool held = pointer.Down || pointer.ReleasedFrame == _engine.GetClock().FrameCount();
        return held && pointer.OnUi && !pointer.Shared;
    };
    if (pointerId == kMouseId) return captured(_mouse);
    for (const Pointer& touch : _touches)
        if (touch.Id == pointerId) return captured(touch);
    return false;
}

// A handler that is switched off is passed over, so one further up can take the press. One that is
// enabled but not interactable does end the search; Press then leaves the pointer without a
// handler.
Component* UiSystem::HandlerAt(const Graphic* graphic) {
    if (!graphic) return nullptr;
    for (const Transform* at = &graphic->GetTransform(); at; at = at->Parent())
        for (const auto& component : at->GetGameObject().Components())
            if (AsHandler(component.get()) && component->IsActiveAndEnabled()) return component.get();
    return nullptr;
}

void UiSystem::Select(Component* selectable) {
    Component* previous = _selected.Get();
    if (previous == selectable) return;
    // Stored before the callbacks, so a widget that asks for Selected() inside them already sees
    // the new holder.
    _selected = Ref<Component>(selectable);
    if (PointerHandler* old = AsHandler(previous)) old->OnDeselect();
    if (PointerHandler* now = AsHandler(selectable)) now->OnSelect();
}

PointerEvent UiSystem::EventFor(const Pointer& pointer, glm::vec2 at) {
    // The last field is the movement since Last, which is why Drag updates Last only after sending
    // its event. Press and Release have Last equal to `at` by then, so down, up and click events
    // carry no movement.
    return {pointer.Id, at, pointer.PressPosition, at - pointer.Last};
}

void UiSystem::Press(Pointer& pointer, glm::vec2 at) {
    pointer.Down = true;
    pointer.PressPosition = pointer.Last = at;
    const Graphic* hit = Raycast(at);
    // Set by the graphic alone: a press on a plain panel with no handler still belongs to the UI.
    pointer.OnUi = hit != nullptr;
    Component* handler = HandlerAt(hit);
    PointerHandler* events = AsHandler(handler);
    const bool live = events && events->IsInteractable() && CanvasGroup::InteractableAt(handler->GetGameObject());
    pointer.Pressed = Ref<Component>(live ? handler : nullptr);
    pointer.Shared = live && events->SharesGestures();
    // A press on empty space, or on a widget that cannot be selected, takes the focus away from
    // its holder.
    Select(live && events->Selectable() ? handler : nullptr);
    if (live) events->OnPointerDown(EventFor(pointer, at));
}

void UiSystem::Drag(Pointer& pointer, glm::vec2 at) {
    if (at == pointer.Last) return;
    if (PointerHandler* events = AsHandler(pointer.Pressed.Get())) events->OnDrag(EventFor(pointer, at));
    pointer.Last = at;
}

// The order widgets see is a last drag if the pointer moved, then up, then click. The pointer is
// cleared before the up handler runs, so a copy of the pressed reference is kept to reach the
// widget afterwards.
void UiSystem::Release(Pointer& pointer, glm::vec2 at, bool click) {
    Drag(pointer, at);
    const Ref<Component> pressed = pointer.Pressed;
    pointer.Down = false;
    pointer.ReleasedFrame = _engine.GetClock().FrameCount();
    pointer.Pressed.Reset();
    PointerHandler* events = AsHandler(pressed.Get());
    if (!events) return;
    const PointerEvent event = EventFor(pointer, at);
    events->OnPointerUp(event);
    // The up handler may have destroyed or disabled the widget; only a live one still under the pointer clicks.
    Component* widget = pressed.Get();
    if (!click || !widget || widget->IsDestroying() || !widget->IsActiveAndEnabled()) return;
    // The point is searched again, because the up handler may have changed the UI. Releasing over
    // any graphic whose nearest handler is the same widget, such as a label on a button, still
    // clicks.
    if (HandlerAt(Raycast(at)) == widget && events->IsInteractable() &&
        CanvasGroup::InteractableAt(widget->GetGameObject()))
        events->OnPointerClick(event);
}

// The reference points into _touches, so it holds only until an entry is added or erased.
UiSystem::Pointer& UiSystem::TouchPointer(int64_t id) {
    for (Pointer& touch : _touches)
        if (touch.Id == id) return touch;
    Pointer& added = _touches.emplace_back();
    added.Id = id;
    return added;
}

void UiSystem::Dispatch() {
    if (!Input::Exists()) return;
    const float height = static_cast<float>(Screen::Size().y);
    DispatchTouches(height);
    DispatchMouse(height);
    _focus.Step(Input::Get());
}

void UiSystem::DispatchMouse(float screenHeight) {
    const Input& input = Input::Get();
    const glm::vec2 at = ScreenFromPointer(input.PointerPosition(), screenHeight);
    // The system turns touches into mouse events too; those would press everything twice.
    if (!input.Touches().empty() && !_mouse.Down) return;
    // A button pressed and released within one frame passes through both this line and the release
    // below, making a whole click.
    if (input.ButtonPressed(PointerButton::Left) && !_mouse.Down) Press(_mouse, at);
    if (!_mouse.Down) return;
    if (input.ButtonReleased(PointerButton::Left)) Release(_mouse, at, true);
    else Drag(_mouse, at);
}

void UiSystem::DispatchTouches(float screenHeight) {
    const Input& input = Input::Get();
    // Touches that ended last frame go now: the frame they ended in still asks about them.
    std::erase_if(_touches, [](const Pointer& pointer) { return !pointer.Down; });
    for (const Touch& touch : input.Touches()) {
        const glm::vec2 at = ScreenFromPointer(touch.Position, screenHeight);
        Pointer& pointer = TouchPointer(touch.Id);
        switch (touch.Phase) {
            case TouchPhase::Began: Press(pointer, at); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // Movement of a touch that is not down here is ignored, as it has no press to
                // belong to.
                if (pointer.Down) Drag(pointer, at);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                // A tap within one frame never showed as Began.
                if (!pointer.Down) Press(pointer, at);
                // A cancelled touch still sends its up event, so the widget can let go, but does
                // not click.
                Release(pointer, at, touch.Phase == TouchPhase::Ended);
                break;
        }
    }
}

void UiSystem::BuildOverlay(glm::ivec2, OverlayDrawList& out) {
    out.Size = Screen::Size();
    GlyphAtlas& glyphs = GlyphAtlas::Shared();
    // A full glyph atlas starts again while texts are drawn; the texts drawn before then point at stale
    // pictures, so the overlay is built once more over the fresh atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A changed generation after drawing means the atlas started again midway. The second
        // attempt is the last, whatever happens to the atlas during it.
        const uint32_t generation = glyphs.Generation();
        out.Clear();
        CollectGraphics(true);
        UiMesh mesh(out);
        // The camera and its matrices once a frame, for every world canvas.
        const Camera* camera = _firstScreenGraphic > 0 ? Camera::Main() : nullptr;
        // Without a main camera the identity matrices go unused, since every world canvas is then
        // skipped.
        const glm::mat4 view = camera ? camera->ViewMatrix() : glm::mat4(1.0f);
        const glm::mat4 viewToClip = camera ? camera->ProjectionMatrix(Screen::Aspect()) : glm::mat4(1.0f);
        for (size_t i = 0; i < _canvases.size(); ++i) {
            const Canvas& canvas = *_canvases[i];
            // The run starts where the previous canvas's ended: with ends 3, 3 and 5, the third
            // canvas draws graphics 3 and 4. Skipping a canvas does not shift the others.
            const size_t first = i == 0 ? 0 : _canvasEnds[i - 1];
            if (canvas.IsWorld()) {
                if (!camera) continue;
                const Transform& placement = canvas.GetTransform();
                // Nearer than the near plane the 3D view shows nothing either, and behind the camera the
                // projection would fold the canvas back onto the screen.
                if ((view * glm::vec4(placement.Position(), 1.0f)).z < camera->NearClip()) continue;
                mesh.UseWorldCanvas(viewToClip * view * placement.LocalToWorldMatrix());
            } else {
                mesh.UseScreenCanvas();
            }
            for (size_t g = first; g < _canvasEnds[i]; ++g) {
                Graphic* graphic = _graphics[g];
                const float alpha = CanvasGroup::AlphaOf(graphic->GetGameObject());
                if (alpha > 0.0f) graphic->Populate(mesh, alpha);
            }
        }
        // Comes after all canvases to lie over them, and inside the loop because a second attempt
        // clears the list.
        _focus.DrawRing(mesh);
        if (glyphs.Generation() == generation) break;
    }
}

}  // namespace tank::ui
