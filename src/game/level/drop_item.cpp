/*
 * Takes a drop from its throw to its removal. Drop leaves the motion to tweens; Collect stops them
 * and records where the slide begins, and from then on Update places the drop itself each frame.
 * Past the end of the slide Update calls OnCollected, whose BeginRemoval sets _destroying so that
 * the arrival does not repeat in the frame before removal. An override of OnCollected therefore
 * has to call BeginRemoval too.
 */
#include "game/level/drop_item.h"

#include <algorithm>

#include "game/flow/gameplay_manager.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/feedback/feedback_player.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"

namespace tank::game {

void DropItem::Describe(TypeBuilder<DropItem>& type) {
    type.Field("_dropAnimation", &DropItem::_dropAnimation)
        .Field("_collectAnimation", &DropItem::_collectAnimation)
        .Field("_onCollectFeedback", &DropItem::_onCollectFeedback)
        .Field("_onCollectPsTemplates", &DropItem::_onCollectPsTemplates)
        .Field("_currentExp", &DropItem::_currentExp);
}

TANK_REGISTER_COMPONENT(DropItem);

void DropItem::Awake() {
    if (FeedbackPlayer* feedback = _onCollectFeedback.Get()) feedback->Initialise(GetGameObject());
}

void DropItem::Drop(glm::vec3 destination, int exp) {
    Tweens::Kill(GetTransform());
    // Without an animation asset the drop stays where it is but still receives its value below.
    if (_dropAnimation) _dropAnimation->DoAnimation(GetTransform(), destination, kDropPeakHeight, nullptr);
    _currentExp = exp;
}

void DropItem::Collect(Transform& parent, bool /*slow*/) {
    // A second call would restart the slide from the current spot with its timer at zero.
    if (_collected) return;
    // A drop still in its arc stops where it is and slides on at that height.
    Tweens::Kill(GetTransform());
    _collectionParent = parent;
    // Stored already here, so the slide has a target even if the collector is gone before the
    // first Update.
    _lastTargetPosition = parent.Position();
    _startCollectionPosition = GetTransform().Position();
    _collectionTimer = 0.0f;
    _collected = true;
}

void DropItem::Update() {
    if (!_collected || _destroying) return;
    // Scaled time: a paused game holds the drop where it is.
    _collectionTimer += Engine::Get().GetClock().DeltaTime();
    const float duration = _collectAnimation ? _collectAnimation->_timeXZ : 0.0f;
    // Without a duration the drop arrives in the first frame.
    const float t = duration > 0.0f ? _collectionTimer / duration : 2.0f;
    const float along = _collectAnimation ? _collectAnimation->_xzCurve.Evaluate(t) : 1.0f;
    // A curve that overshoots is cut off, so the drop neither passes the collector nor backs away
    // from its start.
    const float a = std::clamp(along, 0.0f, 1.0f);
    // The target is where the collector is now, so the drop follows a moving tank.
    if (Transform* collector = _collectionParent.Get()) _lastTargetPosition = collector->Position();
    Transform& transform = GetTransform();
    const glm::vec3 start = _startCollectionPosition;
    // Blends from the fixed start, not from the current position: start x 2, target x 6 and a =
    // 0.5 give 4. Height is left alone.
    transform.SetPosition({start.x + a * (_lastTargetPosition.x - start.x), transform.Position().y,
                           start.z + a * (_lastTargetPosition.z - start.z)});
    if (t > 1.0f) OnCollected();
}

void DropItem::OnCollected() {
    PlayArrivalEffects();
    // Without a gameplay manager nothing is credited, yet the drop is still removed.
    if (GameplayManager* gameplay = GameplayManager::Instance()) gameplay->AddCrystal(_currentExp);
    BeginRemoval();
}

void DropItem::PlayArrivalEffects() {
    InstantiateParticleSystems();
    if (FeedbackPlayer* feedback = _onCollectFeedback.Get()) {
        // Detached, so that its effects outlive the drop; it goes once they have played.
        feedback->GetTransform().SetParent(nullptr);
        feedback->Play(GetTransform().Position());
        // The delayed call outlasts this drop, so it captures the feedback's own object and
        // nothing of the drop.
        const Ref<GameObject> detached(feedback->GetGameObject());
        Tweens::DelayedCall(feedback->Duration(), [detached] {
            if (GameObject* object = detached.Get()) Destroy(*object);
        }).SetLink(*detached);
    }
}

void DropItem::InstantiateParticleSystems() {
    const glm::vec3 at = GetTransform().Position();
    for (const TemplateRef& burst : _onCollectPsTemplates) {
        if (!burst) continue;
        // The quaternion takes w first, so this is the identity: the burst appears unrotated.
        GameObject& copy = Instantiate(*burst, {at.x, kBurstHeight, at.z}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (ParticleEffect* effect = copy.GetComponent<ParticleEffect>()) effect->Play();
    }
}

void DropItem::BeginRemoval() {
    _destroying = true;
    StartRoutine(DestroyNextFrame());
}

Routine DropItem::DestroyNextFrame() {
    co_await Wait::NextFrame();
    Destroy(GetGameObject());
}

// Stops tweens still running on the transform, for instance when the drop is destroyed in mid-arc.
void DropItem::OnDestroy() { Tweens::Kill(GetTransform()); }

}  // namespace tank::game
