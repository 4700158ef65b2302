/*
 * Resolves a scene binding at click time by trying the target's components in order until one
 * accepts the method name.
 */
#include "platform/ui/button_binding.h"

#include "platform/core/log.h"
#include "platform/routines/invoke_scheduler.h"

namespace tank::ui {

bool ButtonBinding::Call(const std::string& owner) const {
    GameObject* target = Target.Get();
    if (!target) {
        Log::Warning("Button '{}': the target of its \"{}\" binding is gone", owner, Method);
        return false;
    }
    for (const auto& candidate : target->Components()) {
        // A component without a type can't match a given name, but is still tried when no name is
        // given.
        if (!ComponentName.empty() && (!candidate->Type() || candidate->Type()->Name() != ComponentName)) continue;
        if (InvokeScheduler::CallByName(*candidate, Method)) return true;
    }
    Log::Warning("Button '{}': no component{}{} of '{}' has a method \"{}\"", owner, ComponentName.empty() ? "" : " ",
                 ComponentName, target->Name(), Method);
    return false;
}

}  // namespace tank::ui
