/*
 * Delivers a named call to each component of one object whose type registers that method, and
 * returns how many received it. The lookup by object name ends in the same delivery.
 */
#include "platform/routines/messages.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"

namespace tank {

int SendMessage(GameObject& target, std::string_view method, const std::string& argument) {
    // A receiver may add or remove components: collect them first.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target.Components()) receivers.emplace_back(component.get());
    int received = 0;
    for (const Ref<Component>& ref : receivers) {
        Component* component = ref.Get();
        // An earlier receiver may have destroyed this one during the same message.
        if (!component || component->IsDestroying() || !component->Type()) continue;
        const MethodInfo* info = component->Type()->FindMethod(method);
        if (!info) continue;
        // The form taking a string is preferred; otherwise the argument is dropped.
        if (info->CallWithString) info->CallWithString(*component, argument);
        else info->Call(*component);
        ++received;
    }
    return received;
}

int SendMessageToObject(std::string_view objectName, std::string_view method, const std::string& argument) {
    GameObject* target = FindByName(objectName);
    const int received = target ? SendMessage(*target, method, argument) : 0;
    // Zero covers both a missing object and one where no component has the method.
    if (received == 0) Log::Warning("SendMessage {} to '{}' has no receiver", method, objectName);
    return received;
}

}  // namespace tank
