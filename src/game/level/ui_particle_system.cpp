/*
 * Runs coin bursts out of a fixed pool. OnAwake clones the template into the pool;
 * StartCoinParticles starts a routine that picks switched-off coins and launches them one by one
 * through StartParticle. A launched coin goes through two chained tweens, the spring outwards and
 * then FlyHome, whose completion calls CoinAtTheEndPosition. The coin's own active flag is the
 * only record of whether it is in use, so it has to go on at launch and off on arrival.
 */
#include "game/level/ui_particle_system.h"

#include <glm/common.hpp>

#include "game/util/ui_screen_point.h"
#include "platform/core/random.h"
#include "platform/data/component_registration.h"
#include "platform/data/template_library.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_field_codecs.h"
#include "platform/tween/tweens.h"

namespace tank::game {
namespace {
constexpr int kBurstsInPool = 3;

/// Moves `coin` from `from` to `to` over `seconds` with `ease`, ending with the coin.
Tween Glide(const Ref<ui::RectTransform>& coin, glm::vec2 from, glm::vec2 to, float seconds, EaseType ease) {
    // The tween may outlive the coin, so it holds a Ref and looks the coin up again at each step.
    Tween glide = Tweens::Float(0.0f, 1.0f, seconds, [coin, from, to](float t) {
                      if (ui::RectTransform* rect = coin.Get()) UiScreenPoint::PlaceAt(*rect, glm::mix(from, to, t));
                  }).SetEase(ease);
    if (const ui::RectTransform* rect = coin.Get()) glide.SetLink(rect->GetGameObject());
    return glide;
}
}  // namespace

void UiParticleSystem::OnAwake() {
    _coinParticles.clear();
    const ui::RectTransform* coinTemplate = _coinParticleUITemplate.Get();
    ui::RectTransform* parent = _partentRectTransform.Get();
    // Without a template or a parent the pool stays empty, and a burst from it launches nothing.
    if (!coinTemplate || !parent) return;
    for (int i = 0; i < _particlesCount * kBurstsInPool; ++i) {
        GameObject& coin = Instantiate(coinTemplate->GetGameObject(), &parent->GetTransform());
        coin.SetActive(false);
        _coinParticles.emplace_back(coin.GetComponent<ui::RectTransform>());
    }
}

void UiParticleSystem::StartCoinParticles(glm::vec2 startPoint, glm::vec2 endPoint) {
    StartRoutine(StartCoinParticleCorutine(_coinParticles, startPoint, endPoint));
}

// The pool is taken by value because the routine is suspended between launches and must not depend
// on the caller's vector. Free coins are picked once, when the burst begins.
Routine UiParticleSystem::StartCoinParticleCorutine(std::vector<Ref<ui::RectTransform>> pool, glm::vec2 startPoint,
                                                    glm::vec2 endPoint) {
    std::vector<Ref<ui::RectTransform>> free;
    for (const Ref<ui::RectTransform>& coin : pool)
        if (coin && !coin->GetGameObject().ActiveSelf()) free.push_back(coin);
    for (int i = 0; i < _particlesCount; ++i) {
        // With too few free coins the rest are skipped without waiting: 10 wanted and 7 free
        // launches 7.
        if (static_cast<size_t>(i) >= free.size()) continue;
        if (ui::RectTransform* coin = free[static_cast<size_t>(i)].Get()) StartParticle(*coin, startPoint, endPoint);
        co_await Wait::Seconds(kLaunchSpacingSeconds);
    }
}

void UiParticleSystem::StartParticle(ui::RectTransform& coin, glm::vec2 startPoint, glm::vec2 endPosition) {
    UiScreenPoint::PlaceAt(coin, startPoint);
    Random& random = Random::Shared();
    const float sideways = random.Range(-1.0f, 1.0f);
    const float upwards = random.Range(0.0f, 1.0f);
    // On a screen 1920 pixels wide the reach is 240: the coin springs up to 240 to either side and
    // 0 to 240 upwards.
    const float reach = static_cast<float>(Screen::Size().x) * kSpreadOfWidth;
    const glm::vec2 sprung = startPoint + glm::vec2(sideways, upwards) * reach;
    coin.GetGameObject().SetActive(true);
    Transform& transform = coin.GetTransform();
    // Has to run before the new tweens are made, or it would end those as well.
    Tweens::Kill(coin.GetGameObject());
    transform.SetLocalScale(glm::vec3(0.0f));
    Tweens::Scale(transform, 1.0f, kSpringSeconds).SetEase(EaseType::OutBack);
    const Ref<ui::RectTransform> handle(&coin);
    const Ref<UiParticleSystem> self(this);
    Glide(handle, startPoint, sprung, kSpringSeconds, EaseType::InOutCirc)
        .OnComplete([self, handle, sprung, endPosition] {
            if (UiParticleSystem* system = self.Get()) system->FlyHome(handle, sprung, endPosition);
        });
}

void UiParticleSystem::FlyHome(const Ref<ui::RectTransform>& coin, glm::vec2 from, glm::vec2 endPosition) {
    ui::RectTransform* rect = coin.Get();
    if (!rect) return;
    // With the default _moveTime of 0.5 a flight takes 0.5 to 0.8 seconds, so arrivals spread out.
    // The shrink gets the same duration and ends together with the flight.
    const float seconds = Random::Shared().Range(_moveTime, _moveTime + kFlightSpreadSeconds);
    Tweens::Scale(rect->GetTransform(), 0.0f, seconds).SetEase(_scaleCurve);
    const Ref<UiParticleSystem> self(this);
    Glide(coin, from, endPosition, seconds, EaseType::InBack).OnComplete([self, coin] {
        UiParticleSystem* system = self.Get();
        if (ui::RectTransform* arrived = coin.Get(); system && arrived) system->CoinAtTheEndPosition(*arrived);
    });
}

void UiParticleSystem::CoinAtTheEndPosition(ui::RectTransform& coin) { coin.GetGameObject().SetActive(false); }

void UiParticleSystem::Describe(TypeBuilder<UiParticleSystem>& type) {
    type.Inherit<Singleton<UiParticleSystem>>()
        .Field("_partentRectTransform", &UiParticleSystem::_partentRectTransform)
        .Field("_particlesCount", &UiParticleSystem::_particlesCount)
        .Field("_coinParticleUITemplate", &UiParticleSystem::_coinParticleUITemplate)
        .Field("_scaleCurve", &UiParticleSystem::_scaleCurve)
        .Field("_moveTime", &UiParticleSystem::_moveTime);
}

TANK_REGISTER_COMPONENT(UiParticleSystem);

}  // namespace tank::game
