/*
 * Builds one object pool per kind of debris piece at start-up and lends pieces out by id.
 * GetParticleById takes a copy from the pool, activates it and resets it; ReturnToPool finds the
 * same pool through the piece's own id and puts it back. The id on each template's DestroyParticle
 * is thus the link between both directions.
 */
#include "game/combat/destroy_blocks_manager.h"

#include "game/combat/destroy_particle.h"
#include "platform/core/log.h"
#include "platform/data/component_registration.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"

namespace tank::game {
namespace {
// Reserved space, not a limit: the map grows if there are more kinds.
constexpr size_t kInitialPoolCapacity = 4;
}  // namespace

void DestroyBlocksManager::Describe(TypeBuilder<DestroyBlocksManager>& type) {
    type.Inherit<Singleton<DestroyBlocksManager>>()
        .Field("_poolSize", &DestroyBlocksManager::_poolSize)
        .Field("_particlesTemplates", &DestroyBlocksManager::_particlesTemplates);
}

TANK_REGISTER_COMPONENT(DestroyBlocksManager);

void DestroyBlocksManager::OnAwake() {
    // Emptied first, because ids left from an earlier run would make the templates look like
    // repeats.
    _pools.clear();
    _pools.reserve(kInitialPoolCapacity);
    InstantiateSimplePools();
}

void DestroyBlocksManager::InstantiateSimplePools() {
    for (size_t i = 0; i < _particlesTemplates.size(); ++i) {
        const TemplateRef& source = _particlesTemplates[i];
        // Read from the prototype, so the id is known before any copy exists.
        const DestroyParticle* kind = source ? source->Prototype().GetComponent<DestroyParticle>() : nullptr;
        if (!kind) {
            Log::Error("DestroyBlocksManager: _particlesTemplates[{}] is not a template with a DestroyParticle", i);
            continue;
        }
        // The first template with an id keeps it; later ones are logged and skipped, and the
        // remaining entries still get pools.
        if (_pools.contains(kind->ParticleId())) {
            Log::Error("DestroyBlocksManager: _particlesTemplates[{}] ('{}') repeats the particle id '{}'", i,
                       source->Name(), kind->ParticleId());
            continue;
        }
        GameObject& pooler = GameObject::Create(source->Prototype().Name() + "_Pooler");
        pooler.GetTransform().SetParent(&GetTransform(), false);
        ObjectPool& pool = pooler.AddComponent<ObjectPool>();
        pool.SetTemplate(source);
        pool.SetSize(_poolSize);
        // Poolers of the same piece share their waiting copies, which wait under the pooler itself.
        pool.SetSharedName(source->Prototype().Name());
        pool.SetContainer(&pooler.GetTransform());
        pool.SetCanGrow(true);
        // Comes after the settings above, since filling needs the template, size and container.
        pool.FillObjectPool();
        _pools.emplace(kind->ParticleId(), Ref<ObjectPool>(pool));
    }
}

ObjectPool* DestroyBlocksManager::FindPool(const std::string& particleId) const {
    const auto found = _pools.find(particleId);
    // Also null when the id is known but the pool object no longer exists.
    return found == _pools.end() ? nullptr : found->second.Get();
}

DestroyParticle* DestroyBlocksManager::GetParticleById(const std::string& particleId) {
    ObjectPool* pool = FindPool(particleId);
    if (!pool) return nullptr;
    GameObject* copy = pool->GetPooledGameObject();
    if (!copy) return nullptr;
    // Activated before Initialize, so the piece is reset while it is already live.
    copy->SetActive(true);
    DestroyParticle* particle = copy->GetComponent<DestroyParticle>();
    if (particle) particle->Initialize();
    return particle;
}

void DestroyBlocksManager::ReturnToPool(DestroyParticle& particle) {
    Transform& piece = particle.GetTransform();
    piece.SetLocalScale(glm::vec3(1.0f));
    // A piece whose id has no pool keeps its parent but is still deactivated below.
    if (ObjectPool* pool = FindPool(particle.ParticleId())) piece.SetParent(&pool->GetTransform());
    particle.GetGameObject().SetActive(false);
}

}  // namespace tank::game
