#pragma once
// Settings for a whole UI subtree: its opacity (multiplied down the tree with the groups above it) and whether
// its widgets react (interactable) and catch pointers at all (blocks raycasts); either flag off anywhere above
// turns it off below.
#include "platform/scene/component.h"

namespace tank {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::ui {

class CanvasGroup : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// Product of the alphas of the enabled groups on `object` and its ancestors; 1 without any.
    static float AlphaOf(const GameObject& object);
    /// False when an enabled group on `object` or above is not interactable.
    static bool InteractableAt(const GameObject& object);
    /// False when an enabled group on `object` or above lets pointers through.
    static bool BlocksRaycastsAt(const GameObject& object);

    /// Opacity 0..1 of this group alone.
    float Alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace tank::ui
