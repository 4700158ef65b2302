/*
 * Enabled lights register themselves in a live list, and Main picks one of them by sorting the
 * candidates into scene order on each call.
 */
#include "platform/render/light.h"

#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"
#include "platform/scene/live_list.h"
#include "platform/scene/scene_order.h"
#include "platform/scene/transform.h"

namespace tank {

TANK_REGISTER_COMPONENT(Light);

Light* Light::Main() {
    // The live lights in the order a search of the scenes meets them; the first wins.
    static std::vector<Light*> candidates;
    static SceneOrder order;
    // The vector is kept between calls to reuse its memory, so pointers from the last call have to
    // go first; they may belong to lights that no longer exist.
    candidates.clear();
    for (Light* light : LiveList<Light>::All())
        if (!light->IsDestroying()) candidates.push_back(light);
    order.Sort(candidates);
    return candidates.empty() ? nullptr : candidates.front();
}

glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("_color", &Light::_color).Field("_intensity", &Light::_intensity).Field("_shadows", &Light::_shadows);
}

void Light::OnEnable() { LiveList<Light>::Add(*this); }

void Light::OnDisable() { LiveList<Light>::Remove(*this); }

}  // namespace tank
