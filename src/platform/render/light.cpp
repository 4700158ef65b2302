#include "platform/render/light.h"

#include "platform/data/component_registration.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace tank {

TANK_REGISTER_COMPONENT(Light);

Light* Light::Main() {
    Light* found = nullptr;
    ForEachObject([&](GameObject& object) {
        if (found || !object.ActiveInHierarchy()) return;
        for (const auto& component : object.Components()) {
            auto* light = ComponentCasts::To<Light>(component.get());
            if (light && light->IsActiveAndEnabled() && !light->IsDestroying()) {
                found = light;
                return;
            }
        }
    });
    return found;
}

glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("_color", &Light::_color).Field("_intensity", &Light::_intensity).Field("_shadows", &Light::_shadows);
}

}  // namespace tank
