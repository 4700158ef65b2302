#pragma once
// Finding the home screen's parts by their exact names, and opening and closing its popups.
#include <string_view>

namespace tank {
class GameObject;
class Transform;
}  // namespace tank

namespace tank::game::HomeFind {

/// The first transform under `parent` named exactly `name`: its direct children first, then depth first through each
/// child's subtree in child order. Inactive objects count. nullptr when there is none.
Transform* Named(Transform& parent, std::string_view name);
/// The same, as the object; nullptr when there is none.
GameObject* Object(Transform& parent, std::string_view name);

}  // namespace tank::game::HomeFind

namespace tank::game::Popup {

/// Opens `popup` with its view's animation, or switches it on when it has no view.
void Open(GameObject* popup);
/// Closes it the same way; nothing happens to a popup that is missing.
void Close(GameObject* popup);

}  // namespace tank::game::Popup
