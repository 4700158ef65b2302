/*
 * Searches a transform's descendants by exact name, and shows or hides popups through their view
 * or, failing that, their active flag.
 */
#include "game/home/home_find.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/view.h"

namespace tank::game {
namespace {

// Tests a child before its subtree, and that subtree before the next sibling. `parent` itself is
// not tested, so Named has to check its direct children on its own.
Transform* DepthFirst(Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Transform& child = parent.GetChild(i);
        if (child.GetGameObject().Name() == name) return &child;
        if (Transform* below = DepthFirst(child, name)) return below;
    }
    return nullptr;
}

}  // namespace

Transform* HomeFind::Named(Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i).GetGameObject().Name() == name) return &parent.GetChild(i);
    // Reached once no direct child matches, so a shallow match wins even when an earlier sibling
    // holds the same name deeper down.
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (Transform* below = DepthFirst(parent.GetChild(i), name)) return below;
    return nullptr;
}

GameObject* HomeFind::Object(Transform& parent, std::string_view name) {
    Transform* found = Named(parent, name);
    return found ? &found->GetGameObject() : nullptr;
}

void Popup::Open(GameObject* popup) {
    if (!popup) return;
    if (auto* view = popup->GetComponent<ui::View>()) view->Show();
    else popup->SetActive(true);
}

void Popup::Close(GameObject* popup) {
    if (!popup) return;
    if (auto* view = popup->GetComponent<ui::View>()) view->Hide();
    else popup->SetActive(false);
}

}  // namespace tank::game
