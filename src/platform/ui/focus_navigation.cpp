/*
 * Keeps one focused button and, in Step, moves that focus by direction keys or clicks it. Each
 * direction press gathers the navigable buttons afresh and lets Pick choose among their centres,
 * so no links between neighbours are stored. Focused checks the button again on every read, so
 * Step and DrawRing pass over one that has since been hidden or turned off.
 */
#include "platform/ui/focus_navigation.h"

#include <glm/geometric.hpp>

#include <limits>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/view.h"

namespace tank::ui {
namespace {

/// Candidates more than this far off the pressed direction (cosine) are not that way.
constexpr float kMinAlignment = 0.3f;
/// How much being off to the side counts against a candidate, against its distance ahead.
constexpr float kSideWeight = 2.0f;

/// A button of a shown view that lets keys work it, and that a click would reach now.
bool Navigable(const Button& button) {
    if (!button.IsActiveAndEnabled() || !button.IsInteractable()) return false;
    if (CanvasGroup::AlphaOf(button.GetGameObject()) <= 0.0f) return false;
    // The nearest View going up decides alone; views further out are not asked. A button under no
    // View cannot take the focus.
    for (const Transform* at = &button.GetTransform(); at; at = at->Parent())
        if (const View* view = at->GetGameObject().GetComponent<View>())
            return view->KeyNavigation() && view->IsVisible();
    return false;
}

glm::vec2 Centre(const Button& button) {
    const RectTransform* rect = button.GetGameObject().GetComponent<RectTransform>();
    return rect ? rect->WorldCenter() : glm::vec2(0.0f);
}

glm::vec2 PressedDirection(const Input& input) {
    // Opposite keys cancel to zero, which Step treats as no direction; Up with Right gives the
    // diagonal (1, 1).
    glm::vec2 direction(0.0f);
    if (input.KeyPressed(Key::Up) || input.PadPressed(GamepadButton::DpadUp)) direction.y += 1.0f;
    if (input.KeyPressed(Key::Down) || input.PadPressed(GamepadButton::DpadDown)) direction.y -= 1.0f;
    if (input.KeyPressed(Key::Right) || input.PadPressed(GamepadButton::DpadRight)) direction.x += 1.0f;
    if (input.KeyPressed(Key::Left) || input.PadPressed(GamepadButton::DpadLeft)) direction.x -= 1.0f;
    return direction;
}

}  // namespace

// With `from` set, `direction` must not be zero, since it gets normalised; Step checks that before
// calling. On equal scores the earlier index stays.
std::optional<size_t> FocusNavigation::Pick(std::span<const glm::vec2> centres, std::optional<size_t> from,
                                            glm::vec2 direction) {
    std::optional<size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < centres.size(); ++i) {
        // The lowest score wins. Without `from`, a centre 100 pixels lower must lie more than 400
        // pixels further left to come first.
        float score = 0.0f;
        if (!from) {
            // Reading order: top first, then left.
            score = -centres[i].y * 4.0f + centres[i].x;
        } else {
            if (i == *from) continue;
            const glm::vec2 offset = centres[i] - centres[*from];
            const float distance = glm::length(offset);
            // The distance test comes first, so a centre on the very same spot is skipped before
            // the division.
            if (distance <= 0.0f || glm::dot(offset / distance, glm::normalize(direction)) < kMinAlignment) continue;
            const float ahead = glm::dot(offset, glm::normalize(direction));
            // Pressing right, an offset of (100, 0) scores 100 and one of (60, 30) scores 60 + 2 *
            // 30 = 120, so the straight one wins though it is farther. The max keeps rounding from
            // leaving a negative number under the root.
            score = ahead + kSideWeight * std::sqrt(std::max(0.0f, distance * distance - ahead * ahead));
        }
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

Button* FocusNavigation::Focused() const {
    Button* button = _focused.Get();
    return button && Navigable(*button) ? button : nullptr;
}

void FocusNavigation::Step(const Input& input) {
    // Done before the keys are read, so a direction pressed while the mouse moves starts again
    // from the top-left button.
    if (input.PointerDelta() != glm::vec2(0.0f)) _focused.Reset();
    const glm::vec2 direction = PressedDirection(input);
    if (direction != glm::vec2(0.0f)) {
        std::vector<Button*> buttons;
        FindObjectsOfType(buttons);
        std::erase_if(buttons, [](const Button* button) { return !Navigable(*button); });
        std::vector<glm::vec2> centres;
        std::optional<size_t> from;
        for (size_t i = 0; i < buttons.size(); ++i) {
            centres.push_back(Centre(*buttons[i]));
            // Once the old button is no longer navigable, `from` stays empty and Pick starts over
            // at the top left.
            if (buttons[i] == Focused()) from = i;
        }
        // With no button that way the focus stays put. Either way the frame ends here, so Enter
        // pressed together with a direction does not click.
        if (const std::optional<size_t> next = Pick(centres, from, direction)) _focused = Ref<Button>(*buttons[*next]);
        return;
    }
    if (input.KeyPressed(Key::Enter) || input.PadPressed(GamepadButton::A))
        if (Button* button = Focused()) button->Click();
}

void FocusNavigation::DrawRing(UiMesh& mesh) const {
    const Button* button = Focused();
    const RectTransform* rect = button ? button->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    const UiRect around = rect->WorldRect();
    const float w = kRingPixels;
    const glm::vec2 lo = around.Min - glm::vec2(w), hi = around.Max + glm::vec2(w);
    // The bottom and top strips take the full width and the left and right ones fit between them:
    // overlapping corners would blend twice at this opacity and stand out.
    const UiRect sides[] = {{lo, {hi.x, lo.y + w}},
                            {{lo.x, hi.y - w}, hi},
                            {{lo.x, lo.y + w}, {lo.x + w, hi.y - w}},
                            {{hi.x - w, lo.y + w}, {hi.x, hi.y - w}}};
    const SpriteAtlas& atlas = SpriteAtlas::Shared();
    const SpriteAtlas::Entry& white = atlas.Get(Sprite::None);
    mesh.UseScreenCanvas();
    // Both corners get this one texture point, so a strip's size does not matter to what it
    // samples.
    const glm::vec2 middle = (white.UvTopLeft + white.UvBottomRight) * 0.5f;
    for (const UiRect& side : sides)
        mesh.AddRect(atlas.Texture(), glm::mat3(1.0f), side, middle, middle,
                     UiMesh::Bytes(Color{1.0f, 1.0f, 1.0f, 1.0f}, kRingOpacity));
}

}  // namespace tank::ui
