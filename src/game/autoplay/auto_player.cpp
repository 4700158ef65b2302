#include "game/autoplay/auto_player.h"

#include <glm/geometric.hpp>

#include <limits>
#include <vector>

#include "game/autoplay/bot_aim.h"
#include "game/autoplay/bullet_dodge.h"
#include "game/autoplay/shell_marks.h"
#include "game/combat/health.h"
#include "game/combat/projectile.h"
#include "game/enemies/enemy_base.h"
#include "game/enemies/enemy_movement_zone.h"
#include "game/enemies/enemy_shooting_ballistic.h"
#include "game/flow/gameplay_manager.h"
#include "game/level/room.h"
#include "game/player/character.h"
#include "platform/core/vector_rules.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/path.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"

namespace tank::game::autoplay {
namespace {

/// Frames between looks at the screen's buttons.
constexpr int64_t kScreenReadFrames = 10;
/// Frames a tap waits before the next look, so the screen has moved on.
constexpr int64_t kAfterTapFrames = 20;
/// The turret is on target within this many degrees.
constexpr float kFireAngle = 4.0f;
/// Longest wait for the turret, frames.
constexpr int kMostAimFrames = 45;
/// Frames between a shot and the next deflection (a new touch).
constexpr int kRestFrames = 8;
/// Frames between searches for a shot.
constexpr int64_t kShotSearchFrames = 6;
/// The player's bullet, as seen in flight: its radius, metres, and speed, metres per second.
constexpr float kBulletRadius = 0.2f;
constexpr float kBulletSpeed = 12.0f;
/// Stick length that stays inside the dead zone's rescaled travel below the firing threshold.
constexpr float kQuietStick = 0.3f;
/// Held without moving this long, frames, the tank is stuck; it then drives aside this long.
constexpr int kStuckFrames = 40;
constexpr int kUnstickFrames = 30;
/// Corners nearer than this, metres, count as reached.
constexpr float kCornerReached = 0.6f;

glm::vec2 Flat(glm::vec3 direction) { return {direction.x, direction.z}; }

InputEvent StickEvent(InputEvent::Type stick, glm::vec2 position) {
    InputEvent event;
    event.Kind = stick;
    event.Position = position;
    return event;
}

InputEvent TriggerEvent(bool pulled) {
    InputEvent event;
    event.Kind = InputEvent::Type::Pad;
    event.PadButton = GamepadButton::RightTrigger;
    event.Down = pulled;
    return event;
}

/// Alive targets of the current room: tanks and crates, what bullets are meant for.
GameObject* NearestTarget(glm::vec3 from, glm::vec2 band, const Character& tank) {
    const int enemyLayer = Layers::NameToLayer("Enemy");
    std::vector<Health*> healths;
    FindObjectsOfType<Health>(healths);
    GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Health* health : healths) {
        GameObject& object = health->GetGameObject();
        if (health->IsDead() || object.Layer() != enemyLayer || &object == &tank.GetGameObject()) continue;
        const glm::vec3 at = object.GetTransform().Position();
        if (at.z < band.x - 1.0f || at.z > band.y + 1.0f) continue;
        const float distance = glm::distance(at, from);
        if (distance < nearestDistance) {
            nearest = &object;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<IncomingBullet> EnemyBullets() {
    std::vector<Projectile*> projectiles;
    FindObjectsOfType<Projectile>(projectiles);
    std::vector<IncomingBullet> bullets;
    for (const Projectile* bullet : projectiles) {
        if (bullet->IsPlayersProjectile() || bullet->Destroyed()) continue;
        const glm::vec3 direction = Vec::FlatDirection(bullet->CurrentDirection());
        if (!Vec::IsZero(direction)) bullets.push_back({bullet->GetTransform().Position(), direction});
    }
    return bullets;
}

/// The marks of shells being aimed, as they show on the ground.
std::vector<SeenMark> MarksShowing() {
    std::vector<EnemyShootingBallistic*> mortars;
    FindObjectsOfType<EnemyShootingBallistic>(mortars);
    std::vector<SeenMark> marks;
    for (const EnemyShootingBallistic* mortar : mortars)
        if (const GameObject* mark = mortar->ShownAimMark())
            marks.push_back({mark->Id(), mark->GetTransform().Position(), mortar->DamageRadius()});
    return marks;
}

}  // namespace

void AutoPlayer::Poll(int64_t frame, std::vector<InputEvent>& out) {
    if (_quietRelease) {
        _quietRelease = false;
        _stick = glm::vec2(0.0f);
        // A tap under way goes on: the release of the stick must not swallow its press.
        if (_tap) Tapping(frame, out);
    } else if (_tap) {
        Tapping(frame, out);
    } else {
        if (frame >= _nextScreenRead) {
            _nextScreenRead = frame + kScreenReadFrames;
            const nlohmann::json screen = _screen();
            if (std::optional<Tap> tap = ChooseTap(screen, _wantedLevel)) {
                if (tap->Kind == TapKind::Claim) {
                    for (int kind = 1; kind <= 9; ++kind)
                        _record.Kills +=
                            NumberAt(screen, "Canvas/WinView/Kind" + std::to_string(kind) + "/Count").value_or(0);
                    if (++_record.Wins == 1) _record.FramesToFirstWin = frame - _levelStart.value_or(0);
                    _levelStart.reset();
                }
                if (tap->Kind == TapKind::Revive || tap->Kind == TapKind::Restart) ++_record.Deaths;
                if (tap->Kind == TapKind::Revive) ++_record.Revives;
                StartTap(*tap, frame);
                Tapping(frame, out);
            }
        }
        GameplayManager* manager = _tap ? nullptr : FindObjectOfType<GameplayManager>();
        // Before play has begun too: the first push of the stick starts it.
        Character* tank = manager ? manager->GetCharacter() : nullptr;
        if (tank) Play(frame, *tank, *manager);
        else LetGoQuietly();
    }
    if (_stick != _sentStick) {
        out.push_back(StickEvent(InputEvent::Type::Stick, _stick));
        _sentStick = _stick;
    }
    if (_aimStick != _sentAimStick) {
        out.push_back(StickEvent(InputEvent::Type::RightStick, _aimStick));
        _sentAimStick = _aimStick;
    }
    if (_triggerHeld) {
        out.push_back(TriggerEvent(false));
        _triggerHeld = false;
    } else if (_pullTrigger) {
        out.push_back(TriggerEvent(true));
        _pullTrigger = false;
        _triggerHeld = true;
    }
}

void AutoPlayer::StartTap(const Tap& tap, int64_t frame) {
    _tap = tap;
    _tapFrame = frame;
    _aim.reset();
    LetGoQuietly();
}

void AutoPlayer::Tapping(int64_t frame, std::vector<InputEvent>& out) {
    InputEvent event;
    switch (frame - _tapFrame) {
        case 0:
            event.Kind = InputEvent::Type::PointerMove;
            event.Position = _tap->Point;
            break;
        case 1:
        case 2:
            event.Kind = InputEvent::Type::PointerButton;
            event.Button = PointerButton::Left;
            event.Down = frame - _tapFrame == 1;
            break;
        default:
            _tap.reset();
            _nextScreenRead = frame + kAfterTapFrames;
            return;
    }
    out.push_back(event);
}

void AutoPlayer::LetGoQuietly() {
    if (_sentStick == glm::vec2(0.0f)) {
        _stick = glm::vec2(0.0f);
        return;
    }
    _stick = glm::normalize(_sentStick) * kQuietStick;
    _quietRelease = true;
}

void AutoPlayer::Play(int64_t frame, Character& tank, const GameplayManager& manager) {
    const glm::vec3 position = tank.GetTransform().Position();
    const std::vector<Ref<Room>>& rooms = manager.CurrentRooms();
    const int index = manager.CurrentRoomIndex();
    const Room* room =
        index >= 0 && index < static_cast<int>(rooms.size()) ? rooms[static_cast<size_t>(index)].Get() : nullptr;
    if (!room) return LetGoQuietly();

    // Stuck against something while driving: back off to one side for a moment. The finger is lifted first,
    // as a person does when the tank will not answer: play paused at a room change waits for a new touch.
    const bool driving = _stick != glm::vec2(0.0f) && !_aim;
    _stuckFrames = driving && glm::distance(position, _lastPosition) < 0.01f ? _stuckFrames + 1 : 0;
    _lastPosition = position;
    if (_stuckFrames > kStuckFrames) {
        _stuckFrames = 0;
        _unstickFrames = kUnstickFrames;
        _unstickDirection = glm::vec3(-_stick.y - _stick.x, 0.0f, _stick.x - _stick.y);
        return LetGoQuietly();
    }

    // Watched on every frame, dodging or not, so its motion is known when a shot comes.
    GameObject* target = NearestTarget(position, room->CameraBounds().CameraYBounds, tank);
    const glm::vec3 targetVelocity =
        target ? _targetMotion.Observe(*target, target->GetTransform().Position(), frame) : glm::vec3(0.0f);
    const Transform* muzzle = tank.ProjectileSpawnPoint();
    const ShotQuery query{muzzle ? muzzle->Position() : position, kBulletRadius, kBulletSpeed, targetVelocity};

    _shellMarks.See(MarksShowing(), frame);
    const std::vector<IncomingBullet> bullets = EnemyBullets();
    if (std::optional<glm::vec3> away = DodgeDirection(position, bullets)) {
        _aim.reset();
        return SetStick(Flat(*away));
    }
    if (std::optional<glm::vec3> out = _shellMarks.WayOut(position, frame)) {
        _aim.reset();
        return SetStick(Flat(*out));
    }
    if (_unstickFrames > 0) {
        --_unstickFrames;
        return SetStick(Flat(Vec::NormalizeOrZero(_unstickDirection)));
    }
    if (_aim) {
        // A target on the move is followed while the turret turns, so the lead is fresh when the trigger goes.
        if (target && target->Id() == _aimTarget)
            if (std::optional<glm::vec3> straight = FindStraightShot(query, *target)) _aim = straight;
        SetStick(Flat(*_aim));
        SetAimStick(Flat(*_aim));
        if (Vec::Angle(tank.CurrentTurretForward(), *_aim) <= kFireAngle || ++_aimFrames > kMostAimFrames) {
            SetStick(glm::vec2(0.0f));
            _pullTrigger = true;  // the trigger fires along the aim
            _aim.reset();
            _restFrames = kRestFrames;
        }
        return;
    }
    if (_restFrames > 0) {
        --_restFrames;
        return;
    }

    if (target && tank.CurrentBulletsCapacity() > 0 && frame >= _nextShotSearch) {
        _nextShotSearch = frame + kShotSearchFrames;
        if (std::optional<glm::vec3> shot = FindShot(query, *target)) {
            _aim = shot;
            _aimTarget = target->Id();
            _aimFrames = 0;
            SetAimStick(Flat(*shot));
            return SetStick(Flat(*shot));
        }
    }
    if (target) return DriveTowards(position, target->GetTransform().Position());
    if (manager.CurrentRoomCompleted() && index + 1 < static_cast<int>(rooms.size())) {
        if (const Room* next = rooms[static_cast<size_t>(index) + 1].Get()) {
            const glm::vec2 band = next->CameraBounds().CameraYBounds;
            return DriveTowards(position, glm::vec3(next->GetTransform().Position().x, position.y, band.x + 3.0f));
        }
    }
    LetGoQuietly();
}

void AutoPlayer::DriveTowards(glm::vec3 from, glm::vec3 goal) {
    glm::vec3 corner = goal;
    const NavMeshSurface* surface = NavMeshSurface::Active();
    if (const NavMesh* mesh = surface ? surface->Mesh() : nullptr) {
        Path& path = Path::Acquire();
        path.Claim();
        mesh->FindPath(from, goal, path);
        if (!path.Error)
            for (const glm::vec3& point : path.Points)
                if (glm::distance(glm::vec2(point.x, point.z), glm::vec2(from.x, from.z)) > kCornerReached) {
                    corner = point;
                    break;
                }
        path.Release();
    }
    const glm::vec3 direction = Vec::FlatDirection(corner - from);
    SetStick(Vec::IsZero(direction) ? glm::vec2(0.0f) : Flat(direction));
}

}  // namespace tank::game::autoplay
