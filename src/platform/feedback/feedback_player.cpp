/*
 * Turns one Play call into sounds, rumbles, tweens and handler calls, starting the entries in list
 * order without waiting for one to finish. Handlers for particles and shakes live in a service of
 * the running engine, shared by its players and gone with it. Each entry has a slot of the same
 * index in _punches, which holds its tween and starting value so that a repeated Play can restart
 * cleanly. Initialise or SetFeedbacks must have sized those slots before a punch plays.
 */
#include "platform/feedback/feedback_player.h"

#include <algorithm>
#include <array>

#include "platform/audio/sound_manager.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/haptics/haptics.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace tank {
namespace {

// Recoil has to stay the last enumerator: its value 6 gives 7 slots, and a later kind that took a
// handler would index past the end.
constexpr size_t kKinds = static_cast<size_t>(FeedbackEntry::Kind::Recoil) + 1;

/// The running engine's handlers, indexed by kind; only Particles and CameraShake are ever set.
struct FeedbackHandlers {
    std::array<FeedbackPlayer::Handler, kKinds> ByKind;
};

std::array<FeedbackPlayer::Handler, kKinds>& Handlers() {
    Engine& engine = Engine::Get();
    FeedbackHandlers* handlers = engine.Find<FeedbackHandlers>();
    if (!handlers) handlers = &engine.Add(std::make_unique<FeedbackHandlers>());
    return handlers->ByKind;
}

bool TakesHandler(FeedbackEntry::Kind kind) {
    return kind == FeedbackEntry::Kind::Particles || kind == FeedbackEntry::Kind::CameraShake;
}

}  // namespace

FeedbackPlayer::FeedbackPlayer(const FeedbackPlayer& other) : Component(other), _feedbacks(other._feedbacks) {}

void FeedbackPlayer::Describe(TypeBuilder<FeedbackPlayer>& type) {
    type.Field("_feedbacks", &FeedbackPlayer::_feedbacks);
}

TANK_REGISTER_COMPONENT(FeedbackPlayer);

void FeedbackPlayer::SetHandler(FeedbackEntry::Kind kind, Handler handler) {
    if (TakesHandler(kind)) Handlers()[static_cast<size_t>(kind)] = std::move(handler);
}

void FeedbackPlayer::Awake() {
    if (!_owner) Initialise(GetGameObject());
}

void FeedbackPlayer::OnDestroy() {
    SoundManager* sounds = SoundManager::Existing();
    if (sounds && _music && sounds->Music() == _music) sounds->StopMusic();
}

void FeedbackPlayer::Initialise(GameObject& owner) {
    _owner = Ref<GameObject>(owner);
    // Resizing keeps the slots already in use, so changing the owner does not lose the starting
    // value of a running punch.
    _punches.resize(_feedbacks.size());
}

void FeedbackPlayer::SetFeedbacks(std::vector<FeedbackEntry> feedbacks) {
    _feedbacks = std::move(feedbacks);
    _punches.assign(_feedbacks.size(), Punch{});
}

GameObject& FeedbackPlayer::Owner() const {
    // Falls back to the player's own object when no owner was set or the owner is gone.
    GameObject* owner = _owner.Get();
    return owner ? *owner : GetGameObject();
}

void FeedbackPlayer::Play(glm::vec3 position) {
    if (!IsActiveAndEnabled()) return;
    for (size_t i = 0; i < _feedbacks.size(); ++i) {
        const FeedbackEntry& entry = _feedbacks[i];
        switch (entry.Type) {
            case FeedbackEntry::Kind::Sound: SoundManager::Current().PlayOneShot(entry.Clip, entry.Volume); break;
            case FeedbackEntry::Kind::Music:
                _music = SoundManager::Current().PlayMusic(entry.Clip, entry.Volume);
                break;
            case FeedbackEntry::Kind::Haptic: Haptics::Play(entry.Haptic); break;
            case FeedbackEntry::Kind::ScalePunch:
            case FeedbackEntry::Kind::Recoil: PlayPunch(i); break;
            case FeedbackEntry::Kind::Particles:
            case FeedbackEntry::Kind::CameraShake:
                // An empty std::function tests false, so a kind without a handler is passed over
                // instead of throwing on the call.
                if (const Handler& handler = Handlers()[static_cast<size_t>(entry.Type)])
                    handler(entry, position, Owner());
                break;
        }
    }
}

float FeedbackPlayer::Duration() const {
    // Entries start together, so the longest counts, not the sum: a 0.15 s punch and a 0.4 s shake
    // give 0.4. A Sound's Duration field is ignored.
    float longest = 0.0f;
    for (const FeedbackEntry& entry : _feedbacks)
        if (entry.Type == FeedbackEntry::Kind::ScalePunch || entry.Type == FeedbackEntry::Kind::Recoil ||
            TakesHandler(entry.Type))
            longest = std::max(longest, entry.Duration);
    return longest;
}

void FeedbackPlayer::PlayPunch(size_t index) {
    const FeedbackEntry& entry = _feedbacks[index];
    // No target means the owner; a target that is gone means nothing to punch.
    Transform* target = entry.Target.Id().IsNull() ? &Owner().GetTransform() : entry.Target.Get();
    if (!target || entry.Duration <= 0.0f) return;
    const bool recoil = entry.Type == FeedbackEntry::Kind::Recoil;
    Punch& punch = _punches[index];
    // A punch cut short would leave the scale swollen (or the barrel back); the new one starts where the old one did.
    if (punch.Running.IsActive()) {
        // The restore has to come before From is read again below. Otherwise a 0.2 punch cut short
        // at its peak would start from 1.2 and swell to 1.44, growing with every quick repeat.
        punch.Running.Kill();
        if (recoil) target->SetLocalPosition(punch.From);
        else target->SetLocalScale(punch.From);
    }
    if (recoil) {
        punch.From = target->LocalPosition();
        // Two yoyo loops of half the duration go out and come back: with Punch 0.3 and Duration
        // 0.18, local z drops by 0.3 in 0.09 s and returns in the next 0.09 s.
        punch.Running =
            Tweens::LocalMove(*target, punch.From - glm::vec3(0.0f, 0.0f, entry.Punch), entry.Duration * 0.5f)
                .SetLoops(2, LoopType::Yoyo)
                .SetEase(EaseType::OutQuad);
        return;
    }
    punch.From = target->LocalScale();
    // The punch is relative to the current scale: 2.0 with Punch 0.25 peaks at 2.5, halfway
    // through Duration.
    punch.Running = Tweens::Scale(*target, punch.From * (1.0f + entry.Punch), entry.Duration * 0.5f)
                        .SetLoops(2, LoopType::Yoyo)
                        .SetEase(EaseType::OutQuad);
}

}  // namespace tank
