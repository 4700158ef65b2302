#pragma once
// Developer sandbox: shows the loop, routines and delayed calls working in a headless run.
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::app {

/// Turns its object about y at a fixed rate, on the physics step.
class SandboxSpinner : public Component {
public:
    void FixedUpdate() override;
    static void Describe(TypeBuilder<SandboxSpinner>& type);

private:
    float _degreesPerSecond = 90.0f;
};

/// Logs when a routine's wait and a delayed call come due, so a run shows both working.
class SandboxProbe : public Component {
public:
    void Start() override;
    void Report();
    static void Describe(TypeBuilder<SandboxProbe>& type);

private:
    Routine WaitThenLog();

    float _waitSeconds = 1.0f;
};

}  // namespace tank::app
