#pragma once
// Particle effects played where something happened (a spark at a bounce, smoke at a wreck) without making an
// object each time. The pool keeps Settings().Instances effects of each preset, all made the first time that
// preset plays, in the persistent scene; each play takes the kind's next effect in turn, so once every instance is in use
// the oldest gives way: long-lived marks on the floor stay capped at that number. The effects draw from the pool's
// own generator, so playing them changes nothing the game draws from the shared one. One pool per engine.
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/random.h"
#include "platform/scene/object.h"

namespace tank {

class Engine;
class ParticleEffect;

class EffectPool {
public:
    /// The running engine's pool, made on first use.
    static EffectPool& Current();

    /// Plays preset `preset` at world `position`, its emission cone (+z) turned along `direction` (straight up when
    /// zero). Returns the effect playing, or nullptr when no preset has that name.
    ParticleEffect* Play(std::string_view preset, glm::vec3 position, glm::vec3 direction = {0.0f, 1.0f, 0.0f});
    /// Stops every effect and removes every particle and mark: a fresh level starts clean.
    void Clear();
    /// Effects made so far, of every kind: stays put once each kind has played once.
    int EffectCount() const;

private:
    struct Kind {
        std::string Preset;
        std::vector<Ref<ParticleEffect>> Effects;
        size_t Next = 0;
    };

    Kind* FindOrMake(std::string_view preset);
    static ParticleEffect& MakeEffect(const Kind& kind, Random& random);

    std::vector<Kind> _kinds;
    Random _random{0xEFFEC7u};
};

}  // namespace tank
