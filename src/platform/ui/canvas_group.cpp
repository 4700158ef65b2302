/*
 * Works out an object's effective opacity and input flags by walking from the object up through
 * its parents at each call. The three static queries share that walk and differ in what they
 * combine and when they stop. Nothing is cached, so a changed, disabled or reparented group counts
 * from the next query.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>

#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"

namespace tank::ui {
namespace {

/// Calls `visit` with each enabled group from `object` up to the root until it returns false.
template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const CanvasGroup* group = at->GetGameObject().GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !visit(*group)) return;
    }
}

}  // namespace

TANK_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("_alpha", &CanvasGroup::_alpha)
        .Field("_interactable", &CanvasGroup::_interactable)
        .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    // Clamped here too, because scene data fills _alpha without SetAlpha. Groups at 0.5 and 0.4
    // give 0.2; a product of 0 ends the walk, as no group above can raise it.
    ForEachGroupAbove(object, [&alpha](const CanvasGroup& group) {
        alpha *= std::clamp(group.Alpha(), 0.0f, 1.0f);
        return alpha > 0.0f;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    // The lambda assigns and returns the flag, so the first group that is off ends the walk.
    ForEachGroupAbove(object,
                      [&interactable](const CanvasGroup& group) { return interactable = group.Interactable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupAbove(object, [&blocks](const CanvasGroup& group) { return blocks = group.BlocksRaycasts(); });
    return blocks;
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace tank::ui
