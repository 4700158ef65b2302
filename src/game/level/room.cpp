/*
 * Gathers the enabled movement zones, the enabled enemies and the first enabled door below a room,
 * shuts that door and repaints the enemies. Initialize fills the references that the door calls,
 * the enemy check and the repainting work from, so it has to run before them. They are Refs,
 * tested at each use, because enemies and doors can disappear while the room lives on.
 */
#include "game/level/room.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/enemies/enemy_movement_zone.h"
#include "game/level/door.h"
#include "platform/data/component_registration.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace tank::game {
namespace {

/// A part of an enemy model: a child of the model root (or a child of that child), and the material slot.
struct PaintedPart {
    int Child = 0;
    // -1 selects the child itself; 0 or more selects one of its own children.
    int GrandChild = -1;
    int Slot = 0;
};

struct PaintRule {
    std::string_view NameContains;
    std::array<PaintedPart, 3> Parts;
    // Unused entries of Parts keep the defaults, child 0 and slot 0, so a loop running past this
    // count would paint that part by mistake.
    int PartCount = 0;
};

// Tested top to bottom; the first text the enemy's name contains wins, and the empty text matches any name.
constexpr std::array<PaintRule, 6> kPaintRules{{
    {"Enemy_Aggressive", {{{0, -1, 1}, {3, -1, 0}}}, 2},
    {"Enemy_Ballistic", {{{2, -1, 1}, {6, -1, 0}, {6, 0, 0}}}, 3},
    {"Enemy_Boss_01", {{{1, -1, 0}, {4, -1, 0}}}, 2},
    {"Enemy_ThreeBullets", {{{0, -1, 1}, {5, -1, 0}}}, 2},
    {"RandomMovementEnemy", {{{0, -1, 0}}}, 1},
    {"", {{{0, -1, 1}, {1, -1, 0}}}, 2},
}};

// Returns nullptr when the model has too few children. {6, 0, 0} needs at least seven children and
// one more below the seventh.
Transform* PartOf(Transform& model, const PaintedPart& part) {
    if (part.Child >= model.ChildCount()) return nullptr;
    Transform& child = model.GetChild(part.Child);
    if (part.GrandChild < 0) return &child;
    return part.GrandChild < child.ChildCount() ? &child.GetChild(part.GrandChild) : nullptr;
}

}  // namespace

void Room::Describe(TypeBuilder<Room>& type) {
    type.Field("_roomId", &Room::_roomId).Field("_cameraBounds", &Room::_cameraBounds);
}

TANK_REGISTER_COMPONENT(Room);

void Room::Initialize() {
    // Cleared first, so that running Initialize again does not list a zone twice; the enemies are
    // treated alike.
    _zones.clear();
    std::vector<EnemyMovementZone*> zones;
    GetGameObject().GetComponentsInChildren<EnemyMovementZone>(zones);
    for (EnemyMovementZone* zone : zones)
        if (zone->Enabled()) _zones.emplace_back(zone);

    _enemies.clear();
    std::vector<EnemyBase*> found;
    GetGameObject().GetComponentsInChildren<EnemyBase>(found);
    for (EnemyBase* enemy : found)
        if (enemy->Enabled()) _enemies.emplace_back(enemy);

    std::vector<game::Door*> doors;
    GetGameObject().GetComponentsInChildren<game::Door>(doors);
    const auto firstEnabled =
        std::find_if(doors.begin(), doors.end(), [](game::Door* door) { return door->Enabled(); });
    _door = firstEnabled != doors.end() ? *firstEnabled : nullptr;
    // Forced, so the panels stand and block at once, with no tween and no sound.
    if (game::Door* door = _door.Get()) door->ShowDoor(true);
    // Has to follow the gathering above, since it walks _enemies.
    EnemyColorChange();
}

void Room::ShowDoor(bool force) {
    if (game::Door* door = _door.Get()) door->ShowDoor(force);
}

void Room::HideDoor(bool force) {
    if (game::Door* door = _door.Get()) door->HideDoor(force);
}

bool Room::AllEnemiesDestroyed() const {
    // A Ref tests false once its enemy is gone, so the list need not shrink. A room that had no
    // enemies counts as cleared.
    return std::none_of(_enemies.begin(), _enemies.end(), [](const Ref<EnemyBase>& enemy) { return bool(enemy); });
}

void Room::EnemyColorChange() {
    for (const Ref<EnemyBase>& ref : _enemies) {
        GameObject* enemy = ref ? &ref->GetGameObject() : nullptr;
        if (!enemy || enemy->GetTransform().ChildCount() == 0) continue;
        // The child numbers in the paint rules count from the enemy's first child, taken as the
        // model root.
        Transform& model = enemy->GetTransform().GetChild(0);
        const PaintRule* rule = &kPaintRules.back();
        // "Enemy_Boss_01 (2)" fails the first two texts and stops at the third, so children 1 and
        // 4 are painted in slot 0. The empty text is found in any name and must stay last.
        for (const PaintRule& candidate : kPaintRules)
            if (enemy->Name().find(candidate.NameContains) != std::string::npos) {
                rule = &candidate;
                break;
            }
        for (int i = 0; i < rule->PartCount; ++i) {
            const PaintedPart& part = rule->Parts[i];
            Transform* child = PartOf(model, part);
            MeshRenderer* renderer = child ? child->GetGameObject().GetComponent<MeshRenderer>() : nullptr;
            // Models that lack a part or a slot are left as they are.
            if (renderer && part.Slot < renderer->MaterialCount()) renderer->SetColor(getColor(part.Slot), part.Slot);
        }
    }
}

Color Room::getColor(int /*index*/) const {
    // Tracks and trims in the dark grey of the player's tracks: black would swallow their shape.
    return Color{0.042f, 0.042f, 0.042f, 1.0f};
}

void Room::SortByRoomId(std::vector<Room*>& rooms) {
    // Stable, so rooms sharing an id keep their given order. The pointers are dereferenced and
    // must not be null.
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const Room* a, const Room* b) { return a->RoomId() < b->RoomId(); });
}

}  // namespace tank::game
