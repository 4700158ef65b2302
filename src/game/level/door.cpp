#include "game/level/door.h"

#include "game/content/game_sounds.h"
#include "platform/audio/sound_manager.h"
#include "platform/core/random.h"
#include "platform/data/component_registration.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace tank::game {

void Door::Describe(TypeBuilder<Door>& type) {
    type.Field("_doorTransforms", &Door::_doorTransforms)
        .Field("_arrowTransform", &Door::_arrowTransform)
        .Field("_moveSound", &Door::_moveSound);
}

Door::Door() : _moveSound(GameSounds::kDoor) {}

TANK_REGISTER_COMPONENT(Door);

void Door::ShowDoor(bool force) {
    ScalePanels(1.0f, force, kMaxCloseDelay);
    SetArrowActive(false);
}

void Door::HideDoor(bool force) {
    ScalePanels(0.0f, force, kMaxOpenDelay);
    SetArrowActive(true);
}

void Door::ScalePanels(float target, bool force, float maxDelay) {
    const bool blocking = target > 0.0f;
    bool moving = false;
    for (const Ref<Transform>& ref : _doorTransforms) {
        Transform* panel = ref.Get();
        if (!panel) continue;
        if (force) {
            panel->SetLocalScale(glm::vec3(target));
            SetPanelBlocking(*panel, blocking);
            continue;
        }
        // A reversal starts from wherever the running tween left the panel.
        Tweens::Kill(*panel);
        moving = moving || panel->LocalScale() != glm::vec3(target);
        // Each panel waits a little on its own, so a door's panels move slightly out of step.
        Ref<Transform> moved(panel);
        Tweens::Scale(*panel, target, kPanelSeconds)
            .SetDelay(Random::Shared().Range(0.0f, maxDelay))
            .OnComplete([moved, blocking] {
                if (Transform* done = moved.Get()) SetPanelBlocking(*done, blocking);
            });
    }
    if (moving && !_moveSound.empty()) SoundManager::Current().PlayOneShot(_moveSound, kMoveVolume);
}

void Door::SetPanelBlocking(Transform& panel, bool blocking) {
    // Colliders take their size when enabled, so a panel's colliders are switched rather than shrunk.
    std::vector<Collider*> colliders;
    panel.GetGameObject().GetComponentsInChildren<Collider>(colliders, true);
    for (Collider* collider : colliders) collider->SetEnabled(blocking);
}

void Door::SetArrowActive(bool active) {
    if (Transform* arrow = _arrowTransform.Get()) arrow->GetGameObject().SetActive(active);
}

}  // namespace tank::game
