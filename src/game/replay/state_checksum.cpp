/*
 * Feeds the live objects and the player record into one running 64-bit hash. The result depends on
 * the order of the values as well as on the values themselves, so the sequence in StateChecksum is
 * part of its meaning.
 */
#include "game/replay/state_checksum.h"

#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <vector>

#include "game/combat/health.h"
#include "game/combat/projectile.h"
#include "game/data/player_data.h"
#include "game/enemies/enemy_base.h"
#include "game/enemies/enemy_movement_zone.h"
#include "game/player/character.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace tank::game {
namespace {

class Fnv1a {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        // Hashes the value's bytes as they lie in memory, so 0.0 and -0.0 count as different. Pass
        // only types without padding, whose bytes would be unspecified.
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) _hash = (_hash ^ byte) * 0x100000001B3ull;
    }
    // On an equal match this overload wins over the template, so a Transform is hashed by its pose
    // and not by its raw memory.
    void Add(const Transform& transform) {
        const glm::vec3 position = transform.Position();
        const glm::quat rotation = transform.Rotation();
        for (int i = 0; i < 3; ++i) Add(position[i]);
        for (int i = 0; i < 4; ++i) Add(rotation[i]);
    }
    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 0xCBF29CE484222325ull;
};

template <class T>
void AddTransforms(Fnv1a& hash) {
    std::vector<T*> found;
    FindObjectsOfType<T>(found);
    // The count goes in ahead of the items and marks where each group ends, even an empty one.
    hash.Add(found.size());
    for (T* component : found) hash.Add(component->GetTransform());
}

}  // namespace

uint64_t StateChecksum() {
    Fnv1a hash;
    AddTransforms<Character>(hash);
    AddTransforms<EnemyBase>(hash);
    AddTransforms<Projectile>(hash);
    std::vector<Health*> healths;
    FindObjectsOfType<Health>(healths);
    hash.Add(healths.size());
    for (const Health* health : healths) {
        hash.Add(health->CurrentHealth());
        hash.Add(health->HasArmour());
    }
    const PlayerData& record = PlayerData::Instance();
    hash.Add(record.GetCrystalsCount());
    // Adding, removing or reordering a field changes the result for the same state.
    for (int32_t field : {record.LevelCount, record.LevelLoop, record.LevelNumber, record.TutorialStage,
                          record.CurrentLevelIndex, record.CrystalsCount, record.LevelNumberThroughLoops})
        hash.Add(field);
    return hash.Value();
}

}  // namespace tank::game
