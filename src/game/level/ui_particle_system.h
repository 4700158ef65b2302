#pragma once
// The coin burst on the in-game canvas: coin images spring out around a start point, then fly one after another
// into the coin counter. Three bursts' worth of images are made when the singleton is created and only switched
// on and off afterwards, so a burst creates nothing. Points are UI-space pixels (bottom left, y up).
#include <glm/vec2.hpp>

#include <vector>

#include "game/flow/singleton.h"
#include "platform/routines/routine.h"
#include "platform/tween/animation_curve.h"
#include "platform/ui/rect_transform.h"

namespace tank::game {

class UiParticleSystem : public Singleton<UiParticleSystem> {
public:
    static constexpr float kLaunchSpacingSeconds = 0.05f;
    static constexpr float kSpringSeconds = 0.2f;
    /// Extra flight time drawn on top of the shortest, seconds.
    static constexpr float kFlightSpreadSeconds = 0.3f;
    /// Coins scatter up to this share of the screen width sideways and upwards.
    static constexpr float kSpreadOfWidth = 0.125f;

    /// Fills the pool: three bursts of copies of the coin template under the parent, all switched off.
    void OnAwake() override;

    /// Launches up to a burst of the pool's coins that are free now, kLaunchSpacingSeconds of game time apart.
    Routine StartCoinParticleCorutine(std::vector<Ref<ui::RectTransform>> pool, glm::vec2 startPoint,
                                      glm::vec2 endPoint);
    /// The burst with this singleton's own pool.
    void StartCoinParticles(glm::vec2 startPoint, glm::vec2 endPoint);
    /// One coin: springs out from `startPoint`, then flies into `endPosition` and shrinks away.
    void StartParticle(ui::RectTransform& coin, glm::vec2 startPoint, glm::vec2 endPosition);
    /// The coin arrived: switched off, so it is free again.
    void CoinAtTheEndPosition(ui::RectTransform& coin);

    const std::vector<Ref<ui::RectTransform>>& CoinParticles() const { return _coinParticles; }

    static void Describe(TypeBuilder<UiParticleSystem>& type);

private:
    void FlyHome(const Ref<ui::RectTransform>& coin, glm::vec2 from, glm::vec2 endPosition);

    Ref<ui::RectTransform> _partentRectTransform;
    int _particlesCount = 0;
    std::vector<Ref<ui::RectTransform>> _coinParticles;
    Ref<ui::RectTransform> _coinParticleUITemplate;
    AnimationCurve _scaleCurve;
    /// Shortest flight to the end point, seconds.
    float _moveTime = 0.5f;
};

}  // namespace tank::game
