/*
 * Routes particle entries to the current EffectPool and shakes to the current CameraShake, looking
 * both up when an entry plays. SetHandler stores the handlers in the running engine, so one must
 * exist first, and each new engine needs its own call.
 */
#include "platform/feedback/feedback_effects.h"

#include "platform/feedback/feedback_player.h"
#include "platform/render/camera_shake.h"
#include "platform/render/effect_pool.h"

namespace tank {

void InstallFeedbackEffects() {
    FeedbackPlayer::SetHandler(FeedbackEntry::Kind::Particles,
                               [](const FeedbackEntry& entry, glm::vec3 position, GameObject&) {
                                   // Read at play time, so the effect follows wherever the target
                                   // points now.
                                   const Transform* target = entry.Target.Get();
                                   const glm::vec3 direction = target ? target->Forward() : glm::vec3(0, 1, 0);
                                   EffectPool::Current().Play(entry.Effect, position, direction);
                               });
    FeedbackPlayer::SetHandler(FeedbackEntry::Kind::CameraShake,
                               [](const FeedbackEntry& entry, glm::vec3, GameObject&) {
                                   CameraShake::Current().Add(entry.Intensity, entry.Duration);
                               });
}

}  // namespace tank
