/*
 * Turns input calls into a turret aim, shots and a drawn aim line, with two loops sharing the
 * work. TurretLookAt stores the wanted aim and input factor; FixedUpdate runs the timers and,
 * through CheckAutoShoot, picks a target; Update eases the turret towards that target or the
 * wanted aim, may fire, then traces and draws the line. Manual and automatic shots both pass
 * through Shoot, which takes a bullet from the count that OnPlayersBulletDestroy gives back. Awake
 * must come first, since the later methods use the Health and TankController references it looks
 * up.
 */
#include "game/player/character.h"

#include "game/flow/gameplay_manager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/combat/health.h"
#include "game/combat/projectile.h"
#include "game/data/preference_keys.h"
#include "game/flow/in_game_events.h"
#include "game/level/drop_item.h"
#include "game/player/tank_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/events/event_bus.h"
#include "platform/feedback/feedback_player.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preference_store.h"
#include "platform/tween/tween_field_codecs.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace tank::game {
namespace {

// The shop's colours by "curColor" - 1, one array per channel.
constexpr float kRed[8] = {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.5f};
constexpr float kGreen[8] = {0.0f, 0.0f, 1.0f, 0.0f, 0.92156863f, 1.0f, 0.0f, 0.5f};
constexpr float kBlue[8] = {0.0f, 1.0f, 1.0f, 0.0f, 0.015686275f, 1.0f, 1.0f, 0.5f};

}  // namespace

void Character::Describe(TypeBuilder<Character>& type) {
    type.Field("_movementSource", &Character::_movementSource)
        .Field("_moveInFireDirection", &Character::_moveInFireDirection)
        .Field("_turretRotationRatio", &Character::_turretRotationRatio)
        .Field("_turretTransform", &Character::_turretTransform)
        .Field("_inputIndicator", &Character::_inputIndicator)
        .Field("_indicatorAim", &Character::_indicatorAim)
        .Field("_indicatorShootingLine", &Character::_indicatorShootingLine)
        .Field("_indicatorInputCurve", &Character::_indicatorInputCurve)
        .Field("_movementInputCurve", &Character::_movementInputCurve)
        .Field("_damage", &Character::_damage)
        .Field("_autoShootingInCone", &Character::_autoShootingInCone)
        .Field("_coneAngle", &Character::_coneAngle)
        .Field("_autoShootRadius", &Character::_autoShootRadius)
        .Field("_autoShootAimMask", &Character::_autoShootAimMask)
        .Field("_indicatorConeImage", &Character::_indicatorConeImage)
        .Field("_indicatorConeImageTransform", &Character::_indicatorConeImageTransform)
        .Field("_indicatorConeImageParent", &Character::_indicatorConeImageParent)
        .Field("_autoShootReloadingTime", &Character::_autoShootReloadingTime)
        .Field("_maxBulletsCount", &Character::_maxBulletsCount)
        .Field("_projectileSpawnPoint", &Character::_projectileSpawnPoint)
        .Field("_projectileTemplate", &Character::_projectileTemplate)
        .Field("_shootFeedback", &Character::_shootFeedback)
        .Field("_indicatorSphereCheckRadius", &Character::_indicatorSphereCheckRadius)
        .Field("_hitMask", &Character::_hitMask)
        .Field("_obstacleMask", &Character::_obstacleMask)
        .Field("_indicatorMaxDistanceCheck", &Character::_indicatorMaxDistanceCheck)
        .Field("_inputFactorToShoot", &Character::_inputFactorToShoot)
        .Field("_dropCheckRadius", &Character::_dropCheckRadius)
        .Field("_dropCheckMask", &Character::_dropCheckMask)
        .Field("m_tankBase", &Character::m_tankBase)
        .Field("m_tankTurret", &Character::m_tankTurret)
        .Method("OnPlayersBulletDestroy", &Character::OnPlayersBulletDestroy)
        .Method("AddShield", &Character::AddShield)
        .Method("FuHuoShield", &Character::FuHuoShield);
}

TANK_REGISTER_COMPONENT(Character);

// Index 5 reads slot 4 of the three arrays and gives (1, 0.92, 0.016), a yellow. Index 0, which
// newInit uses when nothing is stored, gives slot -1 and so the green fallback.
Color Character::getColor(int index) {
    const int slot = index - 1;
    if (slot < 0 || slot >= 8) return Color{0.0f, 1.0f, 0.0f, 1.0f};
    return Color{kRed[slot], kGreen[slot], kBlue[slot], 1.0f};
}

void Character::Awake() {
    GameObject& tank = GetGameObject();
    _health = tank.GetComponent<Health>();
    _tankController = tank.GetComponent<TankController>();
    _turretVector = glm::vec3(0.0f, 0.0f, 1.0f);
    // The shown direction starts from the turret's facing in the scene, while the wanted aim
    // starts at +Z, so the turret eases from one to the other unless input or a target says
    // otherwise.
    if (Transform* turret = _turretTransform.Get()) _currentTurretForward = turret->Forward();
    // Scale and flag must agree from the start: ShowInputIndicator returns early when the flag
    // already has the requested value, so a visible indicator marked as hidden could not be
    // hidden.
    if (Transform* indicator = _inputIndicator.Get()) indicator->SetLocalScale(glm::vec3(0.0f));
    _inputIndicatorShown = false;
    if (FeedbackPlayer* feedback = _shootFeedback.Get()) feedback->Initialise(tank);
    _currentBulletsCapacity = _maxBulletsCount;
    newInit();
}

void Character::newInit() {
    const int index = Preferences::IsOpen() ? Preferences::Store().GetInt(PreferenceKeys::CurrentColor, 0) : 0;
    const Color color = getColor(index);
    // Per-renderer copies: only this tank changes colour.
    if (MeshRenderer* hull = m_tankBase.Get(); hull && hull->MaterialCount() > 1) hull->SetColor(color, 1);
    if (MeshRenderer* turret = m_tankTurret.Get(); turret && turret->MaterialCount() > 0) turret->SetColor(color, 0);
}

void Character::OnEnable() {
    // The handler is registered under this object as its key, and OnDisable removes it by the same
    // key. Disabling and enabling again therefore leaves one handler, not two.
    if (Health* health = _health.Get()) health->OnDeath.Add(this, [this] { OnDeath(); });
}

void Character::OnDisable() {
    if (Health* health = _health.Get()) health->OnDeath.Remove(this);
}

void Character::OnDeath() {
    if (GameplayManager* gameplay = GameplayManager::Instance()) gameplay->OnPlayersDeath();
    Engine::Get().Events().Publish(InGameEvents::PlayerIsDead);
}

void Character::FixedUpdate() {
    const float deltaTime = Clock::kFixedStepSeconds;
    if (_reloadingTimer > 0.0f) _reloadingTimer -= deltaTime;
    // Both search timers start at zero, so the first fixed step searches at once. After that, the
    // search runs on the step that finds its timer already used up.
    if (_checkDropTimer <= 0.0f) {
        CheckDropItems();
        _checkDropTimer = kDropCheckPeriod;
    } else {
        _checkDropTimer -= deltaTime;
    }
    // Without the cone no target is ever chosen, and Update follows the input aim alone.
    if (!_autoShootingInCone) return;
    if (_checkAutoShootTimer <= 0.0f) {
        CheckAutoShoot();
        _checkAutoShootTimer = kAutoShootCheckPeriod;
    } else {
        _checkAutoShootTimer -= deltaTime;
    }
}

void Character::Update() {
    const float deltaTime = Engine::Get().GetClock().DeltaTime();
    const Transform* target = _currentAimTarget.Get();
    glm::vec3 desired = _turretVector;
    // A target overrides the input aim. The direction is measured from the muzzle and flattened,
    // so height differences do not tilt the turret.
    if (target) desired = Vec::FlatDirection(target->Position() - MuzzlePosition());

    // With a ratio of 3 and a frame of 1/60 s, t is 0.05. The clamp matters on long frames: half a
    // second would give 1.5 and swing the turret past its aim.
    const float t = std::clamp(_turretRotationRatio * deltaTime, 0.0f, 1.0f);
    _currentTurretForward += (desired - _currentTurretForward) * t;
    // Easing between opposite directions passes through very short vectors and can reach zero,
    // which has no facing; the turret then keeps its last one.
    if (Transform* turret = _turretTransform.Get(); turret && !Vec::IsZero(_currentTurretForward))
        turret->SetForward(_currentTurretForward);

    // The angle is tested after this frame's easing. The shot goes along the exact target
    // direction, not the turret's, which may still be up to a degree off. Manual shots neither
    // wait for this timer nor restart it.
    if (_autoShootingInCone && target && _reloadingTimer <= 0.0f &&
        Vec::Angle(desired, _currentTurretForward) <= kAutoShootMaxAngle) {
        Shoot(desired);
        _reloadingTimer = _autoShootReloadingTime;
    }

    if (AudioSource* engineSound = _movementSource.Get()) {
        const TankController* drive = _tankController.Get();
        if (drive && drive->CurrentSpeed() > 0.01f) {
            // Play is called only on a silent source, so the loop is not restarted on every moving
            // frame.
            if (!engineSound->IsPlaying()) engineSound->Play();
        } else if (engineSound->IsPlaying()) {
            engineSound->Stop();
        }
    }

    const float length =
        _indicatorInputCurve.Evaluate(std::clamp(_lastInputFactor, 0.0f, 1.0f)) * _indicatorMaxDistanceCheck;
    // The preview follows the turret as shown, not the wanted aim. The eased vector's length does
    // not matter here, because Trace normalises it.
    _aimPreview = AimPath::Trace(MuzzlePosition(), _currentTurretForward, length, _indicatorSphereCheckRadius, _hitMask,
                                 _obstacleMask);
    UpdateIndicator(_aimPreview);
}

void Character::UpdateIndicator(const AimPath& path) {
    if (Transform* indicator = _inputIndicator.Get(); indicator && !Vec::IsZero(_currentTurretForward))
        indicator->SetForward(_currentTurretForward);
    if (LineRenderer* line = _indicatorShootingLine.Get()) {
        // The line stops a probe's radius before the marker, after the bounce as before it.
        const Transform& space = line->GetTransform();
        // Direction of the final leg, used to pull the line's end back. A path of no length gives
        // zero, and the end then stays where it is.
        const glm::vec3 last = path.Bounces ? path.BounceDirection : Vec::NormalizeOrZero(path.End - path.Start);
        const glm::vec3 end = space.InverseTransformPoint(path.End - last * _indicatorSphereCheckRadius);
        // Without a bounce the middle point repeats the end, so the finite check below always
        // reads three filled points although two are drawn.
        const glm::vec3 points[3] = {glm::vec3(0.0f, path.Start.y, 0.0f),
                                     path.Bounces ? space.InverseTransformPoint(path.Bend) : end, end};
        // A hidden indicator is scaled to nothing and has no local space to speak of.
        const bool finite = std::all_of(std::begin(points), std::end(points), [](const glm::vec3& point) {
            return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
        });
        if (finite) line->SetPositions(std::span<const glm::vec3>(points, path.Bounces ? 3 : 2));
    }
    if (Transform* aim = _indicatorAim.Get()) aim->SetPosition(path.End);
    if (!_autoShootingInCone) return;
    if (ui::Image* cone = _indicatorConeImage.Get()) cone->SetFillAmount(_coneAngle / 360.0f);
    if (ui::RectTransform* cone = _indicatorConeImageTransform.Get())
        cone->GetTransform().SetLocalRotation(Vec::FromEuler(glm::vec3(0.0f, 0.0f, _coneAngle * 0.5f)));
    if (ui::RectTransform* parent = _indicatorConeImageParent.Get()) {
        // The diameter plus one unit: a radius of 5 gives a side of 11.
        const float size = 2.0f * _autoShootRadius + 1.0f;
        parent->SetSizeDelta(glm::vec2(size, size));
        Transform& transform = parent->GetTransform();
        transform.SetPosition(GetTransform().Position());
        // The cone turns with the wanted aim, the same direction CheckAutoShoot measures its
        // angles from, and not with the eased turret.
        transform.SetRotation(Vec::FromEuler(glm::vec3(-90.0f, Vec::Yaw(Vec::LookRotation(_turretVector)), 0.0f)));
    }
}

// Fires one bullet and pushes the tank the opposite way. An empty magazine or a missing template
// ends the call before anything is spawned, counted or played, and a zero direction falls back to
// the wanted aim.
void Character::Shoot(glm::vec3 direction) {
    if (_currentBulletsCapacity <= 0 || !_projectileTemplate) return;
    if (Vec::IsZero(direction)) direction = _turretVector;
    const glm::vec3 muzzle = MuzzlePosition();
    GameObject& bullet = Instantiate(*_projectileTemplate, muzzle, Vec::LookRotation(direction));
    if (Projectile* projectile = bullet.GetComponent<Projectile>()) {
        projectile->SetShooter(GetGameObject());
        projectile->Shoot(muzzle, direction, _damage, true);
    }
    SetCurrentBulletsCapacity(_currentBulletsCapacity - 1);
    if (FeedbackPlayer* feedback = _shootFeedback.Get()) feedback->Play(muzzle);
    if (TankController* drive = _tankController.Get()) drive->AddForceAfterShoot(direction * -1.0f);
}

void Character::SetMovement(glm::vec3 movement) {
    // The factor is the one last stored by TurretLookAt, so the speed follows new input only once
    // that has been called.
    const float factor = _movementInputCurve.Evaluate(std::clamp(_lastInputFactor, 0.0f, 1.0f));
    if (TankController* drive = _tankController.Get()) drive->SetMovement(movement, factor);
}

void Character::TurretLookAt(glm::vec3 forward, float inputFactor) {
    // Stored before the angle test, so a stick pushed further in the same direction still changes
    // speed and line length. Slow turning is not lost either: the old aim stays as reference until
    // the difference exceeds the dead angle.
    _lastInputFactor = inputFactor;
    if (Vec::Angle(forward, _turretVector) > kTurretDeadAngle) _turretVector = forward;
}

void Character::ShowInputIndicator(bool show, bool /*force*/) {
    if (show == _inputIndicatorShown) return;
    _inputIndicatorShown = show;
    Transform* indicator = _inputIndicator.Get();
    if (!indicator) return;
    // A running grow or shrink is ended first, or two tweens would work on the same scale.
    Tweens::Kill(*indicator);
    if (show) Tweens::Scale(*indicator, glm::vec3(1.0f), kIndicatorShowSeconds);
    else Tweens::Scale(*indicator, glm::vec3(0.0f), kIndicatorHideSeconds);
}

// Picks the nearest target that is inside the cone and not behind an obstacle, measured from the
// tank's position. The result array has room for ten colliders. When none passes, the target is
// cleared and the turret returns to the input aim.
void Character::CheckAutoShoot() {
    const glm::vec3 position = GetTransform().Position();
    // Enemy bullets are triggers and are fair targets, so triggers count.
    const int found = Physics::OverlapSphere(position, _autoShootRadius, _autoShootAimMask, _autoShootResults,
                                             Physics::Triggers::Include);
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < found; ++i) {
        Collider& candidate = *_autoShootResults[static_cast<size_t>(i)];
        // The player's own bullets are passed over, or the turret would chase its own shots.
        if (const Projectile* bullet = candidate.GetGameObject().GetComponentInParent<Projectile>();
            bullet && bullet->IsPlayersProjectile())
            continue;
        const glm::vec3 target = candidate.GetTransform().Position();
        RaycastHit wall;
        if (Physics::Linecast(position, target, _obstacleMask, wall)) continue;
        if (Vec::Angle(Vec::FlatDirection(target - position), _turretVector) > _coneAngle) continue;
        const float distance = glm::distance(target, position);
        // At equal distance the earlier result wins.
        if (distance < bestDistance) {
            best = &candidate.GetTransform();
            bestDistance = distance;
        }
    }
    _currentAimTarget = best;
}

void Character::CheckDropItems() {
    // Drops are usually triggers, so triggers count.
    const int found = Physics::OverlapSphere(GetTransform().Position(), _dropCheckRadius, _dropCheckMask,
                                             _dropCheckResults, Physics::Triggers::Include);
    for (int i = 0; i < found; ++i) {
        // The collider may sit on a child of the drop, hence the search through its parents. A
        // drop already collected but still in the scene is skipped.
        DropItem* drop = _dropCheckResults[static_cast<size_t>(i)]->GetGameObject().GetComponentInParent<DropItem>();
        if (drop && !drop->Collected()) drop->Collect(GetTransform(), false);
    }
}

glm::vec3 Character::GetCenterPoint() const { return GetTransform().Position(); }

glm::vec3 Character::GetLeftPoint() const { return GetCenterPoint() - GetTransform().Right() * kSidePointOffset; }

glm::vec3 Character::GetRightPoint() const { return GetCenterPoint() + GetTransform().Right() * kSidePointOffset; }

void Character::OnPlayersBulletDestroy() { SetCurrentBulletsCapacity(_currentBulletsCapacity + 1); }

void Character::AddShield() {
    if (Health* health = _health.Get()) health->EnableArmour();
}

void Character::FuHuoShield() {
    if (Health* health = _health.Get()) health->EnableArmourByFuHuo();
}

// Without a spawn point, shots and the aim line start at the tank's own position.
glm::vec3 Character::MuzzlePosition() const {
    const Transform* muzzle = _projectileSpawnPoint.Get();
    return muzzle ? muzzle->Position() : GetTransform().Position();
}

// Bullet changes during play go through here so that the event follows each one; Awake sets the
// first count directly. The count is stored before publishing, so a listener that reads it gets
// the new value.
void Character::SetCurrentBulletsCapacity(int capacity) {
    _currentBulletsCapacity = capacity;
    Engine::Get().Events().Publish(InGameEvents::BulletsCapacityChanged);
}

}  // namespace tank::game
