#pragma once
// The player's tank, apart from driving (its TankController does that): the turret and its smoothing,
// the magazine that refills as bullets end, automatic aiming and firing inside a cone, the aim indicator
// (line, aim marker, cone image), picking up drops around the tank, the engine sound, the shop colour,
// and handing death and shields to the tank's Health.
//
// The turret eases its shown direction towards the requested aim each frame without re-normalising; the
// aim line is cast as a sphere from the muzzle, turns where the shot would bounce off a wall, and stops one
// radius short of its end.
#include <glm/vec3.hpp>

#include <array>

#include "game/player/aim_path.h"
#include "game/player/tank_commands.h"
#include "platform/core/color.h"
#include "platform/data/template_library.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"
#include "platform/tween/animation_curve.h"

namespace tank {
class AudioSource;
class Collider;
class FeedbackPlayer;
class LineRenderer;
class MeshRenderer;
template <class T>
class TypeBuilder;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace tank

namespace tank::game {

class Health;
class TankController;

class Character : public Component, public TankCommands {
public:
    /// Seconds between drop searches.
    static constexpr float kDropCheckPeriod = 0.2f;
    /// Seconds between auto-aim target searches.
    static constexpr float kAutoShootCheckPeriod = 0.05f;
    /// An automatic shot waits until the turret is this close to the target, degrees.
    static constexpr float kAutoShootMaxAngle = 1.0f;
    /// Smaller aim changes than this keep the previous aim, degrees.
    static constexpr float kTurretDeadAngle = 0.5f;
    /// Distance of the left and right detection points from the centre, metres.
    static constexpr float kSidePointOffset = 0.75f;
    /// Seconds the indicator takes to grow and to shrink.
    static constexpr float kIndicatorShowSeconds = 0.25f;
    static constexpr float kIndicatorHideSeconds = 0.15f;

    /// Hull; its second material takes the shop colour.
    Ref<MeshRenderer> m_tankBase;
    /// Turret; its first material takes the shop colour.
    Ref<MeshRenderer> m_tankTurret;

    void Shoot(glm::vec3 direction) override;
    void SetMovement(glm::vec3 movement) override;
    void TurretLookAt(glm::vec3 forward, float inputFactor) override;
    void ShowInputIndicator(bool show, bool force) override;
    float InputFactorToShoot() const override { return _inputFactorToShoot; }

    /// The tank's position, metres.
    glm::vec3 GetCenterPoint() const;
    /// The centre moved kSidePointOffset against the tank's right axis.
    glm::vec3 GetLeftPoint() const;
    /// The centre moved kSidePointOffset along the tank's right axis.
    glm::vec3 GetRightPoint() const;

    /// A player bullet ended: one bullet back in the magazine (no upper clamp).
    void OnPlayersBulletDestroy();
    /// A shield drop was collected.
    void AddShield();
    /// The shield given with a revive.
    void FuHuoShield();

    /// Bullets ready to fire.
    int CurrentBulletsCapacity() const { return _currentBulletsCapacity; }
    int MaxBulletsCount() const { return _maxBulletsCount; }
    /// The muzzle bullets start from, and the bullet they are.
    const Transform* ProjectileSpawnPoint() const { return _projectileSpawnPoint.Get(); }
    const TemplateRef& ProjectileTemplate() const { return _projectileTemplate; }
    bool MoveInFireDirection() const { return _moveInFireDirection; }
    /// Aim requested by input (flat, unit length).
    glm::vec3 TurretVector() const { return _turretVector; }
    /// Turret direction shown now (eased towards the aim, not re-normalised).
    glm::vec3 CurrentTurretForward() const { return _currentTurretForward; }
    /// Target chosen by the last auto-aim search, if still alive.
    Transform* CurrentAimTarget() const { return _currentAimTarget.Get(); }
    bool InputIndicatorShown() const { return _inputIndicatorShown; }
    float LastInputFactor() const { return _lastInputFactor; }
    /// The shot's path the aim line showed this frame, bounce included.
    const AimPath& AimPreview() const { return _aimPreview; }

    /// The shop colour for a 1-based "curColor" value; green outside 1..8.
    static Color getColor(int index);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    static void Describe(TypeBuilder<Character>& type);

private:
    void newInit();
    void OnDeath();
    void CheckAutoShoot();
    void CheckDropItems();
    void UpdateIndicator(const AimPath& path);
    glm::vec3 MuzzlePosition() const;
    void SetCurrentBulletsCapacity(int capacity);

    Ref<AudioSource> _movementSource;
    bool _moveInFireDirection = false;
    /// Fraction of the remaining turn covered per second.
    float _turretRotationRatio = 3.0f;
    Ref<Transform> _turretTransform;
    Ref<Transform> _inputIndicator;
    Ref<Transform> _indicatorAim;
    Ref<LineRenderer> _indicatorShootingLine;
    /// Input factor 0..1 → fraction of _indicatorMaxDistanceCheck the aim line reaches.
    AnimationCurve _indicatorInputCurve;
    /// Input factor 0..1 → the drive's speed factor.
    AnimationCurve _movementInputCurve;
    int _damage = 1;
    bool _autoShootingInCone = false;
    /// Degrees either side of the aim that auto-aim accepts.
    float _coneAngle = 0.0f;
    /// Metres.
    float _autoShootRadius = 0.0f;
    LayerMask _autoShootAimMask;
    Ref<ui::Image> _indicatorConeImage;
    Ref<ui::RectTransform> _indicatorConeImageTransform;
    Ref<ui::RectTransform> _indicatorConeImageParent;
    /// Seconds between automatic shots.
    float _autoShootReloadingTime = 1.0f;
    int _maxBulletsCount = 3;
    Ref<Transform> _projectileSpawnPoint;
    TemplateRef _projectileTemplate;
    Ref<FeedbackPlayer> _shootFeedback;
    /// Metres.
    float _indicatorSphereCheckRadius = 1.0f;
    LayerMask _hitMask;
    LayerMask _obstacleMask;
    /// Full aim line length, metres.
    float _indicatorMaxDistanceCheck = 10.0f;
    float _inputFactorToShoot = 0.2f;
    /// Metres.
    float _dropCheckRadius = 5.0f;
    LayerMask _dropCheckMask;

    glm::vec3 _turretVector{0.0f, 0.0f, 1.0f};
    bool _inputIndicatorShown = false;
    Ref<TankController> _tankController;
    Ref<Transform> _currentAimTarget;
    glm::vec3 _currentTurretForward{0.0f, 0.0f, 1.0f};
    Ref<Health> _health;
    float _lastInputFactor = 0.0f;
    float _checkDropTimer = 0.0f;
    std::array<Collider*, 10> _dropCheckResults{};
    float _checkAutoShootTimer = 0.0f;
    float _reloadingTimer = 0.0f;
    std::array<Collider*, 10> _autoShootResults{};
    int _currentBulletsCapacity = 3;
    AimPath _aimPreview;
};

}  // namespace tank::game
