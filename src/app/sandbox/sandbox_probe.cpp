/*
 * Exercises the physics step, a routine and a delayed call, and writes the results to the log. The
 * probe's Start launches both waits at once; the later one reads the yaw of the parent object,
 * which is expected to carry the spinner.
 */
#include "app/sandbox/sandbox_probe.h"

#include "platform/core/log.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"

namespace tank::app {

void SandboxSpinner::FixedUpdate() {
    // Scaled by the fixed step: at 90 degrees per second, a 0.02 s step turns 1.8 degrees.
    GetTransform().Rotate({0.0f, _degreesPerSecond * Engine::Get().GetClock().FixedDeltaTime(), 0.0f});
}

void SandboxSpinner::Describe(TypeBuilder<SandboxSpinner>& type) {
    type.Field("_degreesPerSecond", &SandboxSpinner::_degreesPerSecond);
}

void SandboxProbe::Start() {
    StartRoutine(WaitThenLog());
    // The string must match the method name bound in Describe. With the default wait of 1 s, the
    // routine logs at about 1 s and this call at about 2 s.
    Invoke("Report", _waitSeconds * 2.0f);
}

Routine SandboxProbe::WaitThenLog() {
    co_await Wait::Seconds(_waitSeconds);
    const Clock& clock = Engine::Get().GetClock();
    Log::Info("sandbox: routine resumed at frame {} ({:.2f} s)", clock.FrameCount(), clock.Time());
}

void SandboxProbe::Report() {
    // Without a parent the yaw is logged as 0.
    const GameObject* spinner = GetTransform().Parent() ? &GetTransform().Parent()->GetGameObject() : nullptr;
    Log::Info("sandbox: delayed call at frame {}, spinner yaw {:.1f}", Engine::Get().GetClock().FrameCount(),
              spinner ? spinner->GetTransform().EulerAngles().y : 0.0f);
}

void SandboxProbe::Describe(TypeBuilder<SandboxProbe>& type) {
    type.Field("_waitSeconds", &SandboxProbe::_waitSeconds).Method("Report", &SandboxProbe::Report);
}

TANK_REGISTER_COMPONENT(SandboxSpinner);
TANK_REGISTER_COMPONENT(SandboxProbe);

}  // namespace tank::app
