/*
 * Flattens the live UI tree into one JSON list. Describe picks the outermost screen canvases and
 * sorts them by sort order, then Add walks each one depth first, putting a parent before its
 * children. Write saves the result as text.
 */
#include "app/ui_dump.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"

namespace tank::app::UiDump {
namespace {

// Opacity at or below this counts as unseen.
constexpr float kVisibleAlpha = 0.01f;
// Compared with width times height, so an element 0.5 by 1 pixel is still not shown.
constexpr float kVisibleArea = 0.5f;  // square pixels

// Climbs to the root, putting each parent's name in front, which gives paths such as
// "Canvas/Panel/Title".
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
        path = parent->GetGameObject().Name() + "/" + path;
    return path;
}

/// The widget or graphic that says what the element is, most telling first.
std::string KindOf(const GameObject& object) {
    // The first match wins, so the order matters: a button that also carries an Image is reported
    // as "Button".
    if (object.GetComponent<ui::Canvas>()) return "Canvas";
    if (object.GetComponent<ui::Button>()) return "Button";
    if (object.GetComponent<ui::Joystick>()) return "Joystick";
    if (object.GetComponent<ui::InputField>()) return "InputField";
    if (object.GetComponent<ui::Slider>()) return "Slider";
    if (object.GetComponent<ui::Text>()) return "Text";
    if (object.GetComponent<ui::Image>()) return "Image";
    return "Rect";
}

void Add(const GameObject& object, float screenHeight, nlohmann::json& out) {
    // An inactive object ends the walk here, so its children are left out as well.
    if (!object.ActiveInHierarchy()) return;
    nlohmann::json element{{"path", PathOf(object)}, {"kind", KindOf(object)}};
    // This rectangle stays for an object with neither a RectTransform nor a Canvas; it is listed
    // as not shown, yet its children are still visited.
    ui::UiRect rect = ui::RectTransform::FrameOf(object).Rect;
    bool shown = false;
    if (const ui::RectTransform* own = object.GetComponent<ui::RectTransform>()) {
        rect = own->WorldRect();
        const glm::vec2 size = rect.Size();
        shown = ui::CanvasGroup::AlphaOf(object) > kVisibleAlpha && size.x * size.y > kVisibleArea;
    } else if (object.GetComponent<ui::Canvas>()) {
        rect = object.GetComponent<ui::Canvas>()->ScreenRect();
        shown = true;
    }
    element["shown"] = shown;
    // UI rectangles measure y upwards from the bottom, while the dump measures down from the top.
    // On a screen 720 high, a rectangle from y 600 to 700 gets a top of 20.
    element["rect"] = {rect.Min.x, screenHeight - rect.Max.y, rect.Size().x, rect.Size().y};
    if (const ui::Text* text = object.GetComponent<ui::Text>()) {
        element["text"] = text->ShownText();
        if (shown && text->Overflows()) element["overflows"] = true;
    }
    if (const ui::Image* image = object.GetComponent<ui::Image>())
        if (std::string sprite = ui::SpriteAtlas::NameOf(image->GetSprite()); !sprite.empty())
            element["sprite"] = std::move(sprite);
    if (const ui::Button* button = object.GetComponent<ui::Button>())
        element["interactable"] = button->IsInteractable();
    out.push_back(std::move(element));
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) Add(transform.GetChild(i).GetGameObject(), screenHeight, out);
}

}  // namespace

nlohmann::json Describe() {
    std::vector<ui::Canvas*> canvases;
    FindObjectsOfType(canvases);
    // A canvas nested in another is dropped here because the walk of the outer one reaches it;
    // keeping it would list its elements twice. The search starts at the parent so that a canvas
    // does not find itself.
    std::erase_if(canvases, [](const ui::Canvas* canvas) {
        const Transform* parent = canvas->GetTransform().Parent();
        return canvas->IsWorld() || !canvas->IsActiveAndEnabled() ||
               (parent && parent->GetGameObject().GetComponentInParent<ui::Canvas>());
    });
    // Stable, so canvases with equal sort order keep the order they were found in.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const ui::Canvas* a, const ui::Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    const glm::ivec2 screen = Screen::Size();
    nlohmann::json elements = nlohmann::json::array();
    for (const ui::Canvas* canvas : canvases) Add(canvas->GetGameObject(), static_cast<float>(screen.y), elements);
    return {{"screen", {screen.x, screen.y}}, {"elements", std::move(elements)}};
}

Status Write(const std::filesystem::path& file) {
    std::ofstream out(file);
    out << Describe().dump(1) << '\n';
    // A file that could not be opened ends up here too, since the stream stays failed and the
    // write does nothing.
    if (!out) return Error{"Could not write the UI dump to " + file.string()};
    return {};
}

}  // namespace tank::app::UiDump
