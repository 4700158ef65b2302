#pragma once
// Owns one pool of debris pieces per kind, keyed by the piece's ParticleId, so that deaths in quick
// succession reuse pieces instead of making new objects. Pools grow when a burst needs more.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/flow/singleton.h"
#include "platform/data/template_library.h"

namespace tank {
class ObjectPool;
}

namespace tank::game {

class DestroyParticle;

class DestroyBlocksManager : public Singleton<DestroyBlocksManager> {
public:
    /// An active piece of that kind, still and at identity rotation; nullptr when no pool has that id or
    /// its pool has nothing to give.
    DestroyParticle* GetParticleById(const std::string& particleId);
    /// Takes a piece back: full scale again, under its pool's object, inactive.
    void ReturnToPool(DestroyParticle& particle);

    void OnAwake() override;

    static void Describe(TypeBuilder<DestroyBlocksManager>& type);

protected:
    /// Makes one pool per template, each on its own "<template>_Pooler" child object.
    virtual void InstantiateSimplePools();

private:
    ObjectPool* FindPool(const std::string& particleId) const;

    int _poolSize = 0;
    std::vector<TemplateRef> _particlesTemplates;
    std::unordered_map<std::string, Ref<ObjectPool>> _pools;
};

}  // namespace tank::game
