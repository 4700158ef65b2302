#pragma once
// Plays a list of feedback entries (sounds, rumbles, scale punches, particles, camera shakes) in the
// order the data gives them, when game code calls Play: one call for "the tank fired".
//
// Particles and camera shakes belong to the renderer, which registers a handler for each kind; until
// one is registered those entries do nothing. Handlers belong to the running engine.
//
//   {"type": "FeedbackPlayer", "fields": {"_feedbacks": [
//     {"Kind": "Sound", "Clip": "Shot", "Volume": 0.7}, {"Kind": "ScalePunch", "Target": "Turret"},
//     {"Kind": "Haptic", "Haptic": "Light"}, {"Kind": "Particles", "Effect": "MuzzleFlash"}]}}
#include <glm/vec3.hpp>

#include <functional>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/feedback/feedback_entry.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace tank {
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank {

class GameObject;

class FeedbackPlayer : public Component {
public:
    /// Runs an entry the engine layer does not play itself; `position` is where Play was asked to play.
    using Handler = std::function<void(const FeedbackEntry& entry, glm::vec3 position, GameObject& owner)>;

    FeedbackPlayer() = default;
    /// Copies the entries, not the owner, the punches running or the music.
    FeedbackPlayer(const FeedbackPlayer& other);

    /// Sets who the feedback is for: punches without a target punch the owner. Awake makes the
    /// player's own object the owner unless this was called first.
    void Initialise(GameObject& owner);
    /// Runs every entry in order at world `position`; does nothing while the player is not active and enabled.
    void Play(glm::vec3 position);

    const std::vector<FeedbackEntry>& Feedbacks() const { return _feedbacks; }
    /// Seconds a Play keeps running: the longest scale punch, particles or shake (sounds and rumbles need
    /// nothing of the player once started).
    float Duration() const;
    /// Replaces the entries (code-built feedback); punches already running finish.
    void SetFeedbacks(std::vector<FeedbackEntry> feedbacks);

    /// Registers what plays Particles or CameraShake entries; an empty handler removes it.
    /// Other kinds are played by the player itself and take no handler.
    static void SetHandler(FeedbackEntry::Kind kind, Handler handler);

    void Awake() override;
    /// Music it started stops with it, unless other music took over since.
    void OnDestroy() override;

    static void Describe(TypeBuilder<FeedbackPlayer>& type);

private:
    /// A running scale punch or recoil, and the scale or local position it started from, to restore if a new one
    /// cuts it short.
    struct Punch {
        Tween Running;
        glm::vec3 From{1.0f};
    };

    void PlayPunch(size_t index);
    GameObject& Owner() const;

    std::vector<FeedbackEntry> _feedbacks;
    Ref<GameObject> _owner;
    std::vector<Punch> _punches;  // one per entry
    AudioVoice _music;  // the music its last Music entry started
};

}  // namespace tank
