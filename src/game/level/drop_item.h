#pragma once
// A collectable lying on a room's floor; the ordinary one is a crystal, the game's coin. Thrown out in an arc
// when an enemy dies, it slides to the player's tank once collected, credits its value on arrival, plays its
// effects and removes itself a frame later.
#include <glm/vec3.hpp>

#include <vector>

#include "game/level/collect_animation.h"
#include "game/level/drop_animation.h"
#include "platform/data/data_asset.h"
#include "platform/data/template_library.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank {
class FeedbackPlayer;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class DropItem : public Component {
public:
    /// Peak height of the arc of a thrown drop, metres.
    static constexpr float kDropPeakHeight = 6.0f;
    /// Height at which collection bursts appear, metres.
    static constexpr float kBurstHeight = 0.4f;

    /// Throws the drop in its arc to `destination` and makes it worth `exp` coins.
    void Drop(glm::vec3 destination, int exp);
    /// Begins the slide to `parent`; nothing if collection has begun already. `slow` does not change the slide.
    void Collect(Transform& parent, bool slow);
    /// Collection has begun (it is never undone).
    bool Collected() const { return _collected; }
    /// Whether the drop may be gathered for the player when the player moves on to the next room.
    virtual bool CanCollectAfterRoom() const { return true; }
    /// Arrival: bursts, feedback, the credit (coins here) and removal one frame later.
    virtual void OnCollected();
    /// Spawns the collection bursts at the drop's spot on the floor.
    void InstantiateParticleSystems();

    /// Coins credited on arrival.
    int CurrentExp() const { return _currentExp; }
    /// The collector the drop slides to, or nullptr.
    Transform* CollectionParent() const { return _collectionParent.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<DropItem>& type);

protected:
    /// Arrival steps every drop shares before its credit: bursts, then the detached feedback.
    void PlayArrivalEffects();
    /// Marks the drop as leaving and removes its object one frame later.
    void BeginRemoval();

    Ref<FeedbackPlayer> _onCollectFeedback;

private:
    Routine DestroyNextFrame();

    DataAsset<game::DropAnimation> _dropAnimation;
    DataAsset<CollectAnimation> _collectAnimation;
    std::vector<TemplateRef> _onCollectPsTemplates;
    bool _collected = false;
    int _currentExp = 0;
    Ref<Transform> _collectionParent;
    /// Where the collector last was, to finish the slide there if the collector goes first.
    glm::vec3 _lastTargetPosition{0.0f};
    float _collectionTimer = 0.0f;
    glm::vec3 _startCollectionPosition{0.0f};
    bool _destroying = false;
};

}  // namespace tank::game
