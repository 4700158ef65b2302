#include "platform/scene/scene_order.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace tank {
namespace {

/// Where the scene comes among the open ones, the persistent scene last and objects of no scene after it.
uint32_t ScenePlace(const Scene* scene) {
    SceneManager& scenes = Engine::Get().Scenes();
    const auto& open = scenes.OpenScenes();
    for (size_t i = 0; i < open.size(); ++i)
        if (open[i].get() == scene) return static_cast<uint32_t>(i);
    const auto count = static_cast<uint32_t>(open.size());
    return scene == &scenes.PersistentScene() ? count : count + 1;
}

}  // namespace

void SceneOrder::Prepare(size_t count) {
    _places.clear();
    _starts.clear();
    _order.resize(count);
    std::iota(_order.begin(), _order.end(), 0u);
}

void SceneOrder::AddPlace(const Component& component) {
    const GameObject& object = component.GetGameObject();
    const auto start = static_cast<uint32_t>(_places.size());
    _starts.push_back(start);
    // Sibling places from the object up to its root, turned round afterwards, behind the scene's place.
    _places.push_back(0);
    const Transform* at = &object.GetTransform();
    for (; at; at = at->Parent()) _places.push_back(at->GetGameObject()._siblingIndex);
    std::reverse(_places.begin() + start + 1, _places.end());
    _places[start] = ScenePlace(object.GetScene());
    const auto& components = object.Components();
    uint32_t place = 0;
    while (place < components.size() && components[place].get() != &component) ++place;
    _places.push_back(place);
}

void SceneOrder::SortPlaces() {
    _starts.push_back(static_cast<uint32_t>(_places.size()));
    // Object places compare as a depth-first walk meets them: an ancestor before its descendants; components of
    // one object by their place on it; equals by their place in the list, which makes the order total, so an
    // unstable sort gives the stable order without std::stable_sort's buffer from the heap.
    std::sort(_order.begin(), _order.end(), [this](uint32_t a, uint32_t b) {
        const uint32_t* pa = &_places[_starts[a]];
        const uint32_t* pb = &_places[_starts[b]];
        const size_t na = _starts[a + 1] - _starts[a] - 1;  // scene and sibling places
        const size_t nb = _starts[b + 1] - _starts[b] - 1;
        const size_t common = std::min(na, nb);
        for (size_t i = 0; i < common; ++i)
            if (pa[i] != pb[i]) return pa[i] < pb[i];
        if (na != nb) return na < nb;  // an ancestor before its descendants
        if (pa[na] != pb[nb]) return pa[na] < pb[nb];  // on one object: by component place
        return a < b;
    });
}

}  // namespace tank
