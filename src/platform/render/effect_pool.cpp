/*
 * Playing an effect looks up its preset's group, building the whole group on first use, then takes
 * the next slot in a ring, aims it and restarts it. Slots hold weak references that can go empty
 * when their object is destroyed, so each use checks them, and playing refills an empty one.
 */
#include "platform/render/effect_pool.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>

#include "platform/core/vector_rules.h"
#include "platform/engine/engine.h"
#include "platform/render/particle_effect.h"
#include "platform/render/particle_presets.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace tank {

EffectPool& EffectPool::Current() {
    Engine& engine = Engine::Get();
    if (EffectPool* pool = engine.Find<EffectPool>()) return *pool;
    return engine.Add(std::make_unique<EffectPool>());
}

// The pointer returned is good only until another preset is added, since growing _kinds may move
// its elements. An unknown name adds nothing and gives nullptr.
EffectPool::Kind* EffectPool::FindOrMake(std::string_view preset) {
    for (Kind& kind : _kinds)
        if (kind.Preset == preset) return &kind;
    const ParticleSettings* settings = ParticlePresets::Find(preset);
    if (!settings) return nullptr;
    Kind& kind = _kinds.emplace_back();
    kind.Preset = std::string(preset);
    // At least one slot, or the modulo in Play would divide by zero.
    kind.Effects.resize(static_cast<size_t>(std::max(settings->Instances, 1)));
    for (Ref<ParticleEffect>& slot : kind.Effects) slot = Ref<ParticleEffect>(MakeEffect(kind, _random));
    return &kind;
}

ParticleEffect& EffectPool::MakeEffect(const Kind& kind, Random& random) {
    GameObject& object = GameObject::Create(kind.Preset);
    DontDestroyOnLoad(object);
    auto& effect = object.AddComponent<ParticleEffect>();
    effect.SetPlayOnAwake(false);
    effect.SetRandom(&random);
    (void)effect.ApplyPreset(kind.Preset);  // the kind exists because the preset does
    // It went live playing, as a new effect does; a pooled one waits for its turn.
    effect.Stop();
    return effect;
}

// With three instances the slots go 0, 1, 2, 0, so a fourth play restarts the first even if it is
// still running.
ParticleEffect* EffectPool::Play(std::string_view preset, glm::vec3 position, glm::vec3 direction) {
    Kind* kind = FindOrMake(preset);
    if (!kind) return nullptr;
    Ref<ParticleEffect>& slot = kind->Effects[kind->Next];
    kind->Next = (kind->Next + 1) % kind->Effects.size();
    // An effect lost with its scene is made again.
    if (!slot) slot = Ref<ParticleEffect>(MakeEffect(*kind, _random));
    ParticleEffect& effect = *slot.Get();
    Transform& transform = effect.GetTransform();
    transform.SetPosition(position);
    glm::vec3 along = Vec::NormalizeOrZero(direction);
    if (Vec::IsZero(along)) along = {0.0f, 1.0f, 0.0f};
    // This quaternion constructor gives the rotation from the first vector to the second and
    // expects unit vectors, which is why the direction is normalized and zero replaced above.
    transform.SetRotation(glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), along));
    // Removes what the slot's previous play left behind, which would otherwise jump or mix with
    // the new one.
    effect.Clear();
    effect.Play();
    return &effect;
}

void EffectPool::Clear() {
    for (Kind& kind : _kinds)
        for (Ref<ParticleEffect>& slot : kind.Effects)
            if (ParticleEffect* effect = slot.Get()) {
                // Stopped before clearing so it emits nothing more; the objects stay in their
                // slots for the next play.
                effect->Stop();
                effect->Clear();
            }
}

int EffectPool::EffectCount() const {
    int count = 0;
    for (const Kind& kind : _kinds)
        for (const Ref<ParticleEffect>& slot : kind.Effects) count += slot ? 1 : 0;
    return count;
}

}  // namespace tank
