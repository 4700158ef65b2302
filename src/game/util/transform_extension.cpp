/*
 * Searches an object hierarchy level by level and destroys children. Both finders pass their test
 * to BreadthFirst, which returns null when nothing matches.
 */
#include "game/util/transform_extension.h"

#include <deque>
#include <functional>

#include "platform/scene/world.h"

namespace tank::game::TransformExtension {
namespace {

Transform* BreadthFirst(Transform& start, const std::function<bool(const Transform&)>& matches) {
    std::deque<Transform*> queue{&start};
    while (!queue.empty()) {
        Transform* at = queue.front();
        queue.pop_front();
        if (matches(*at)) return at;
        // Children join the back of the queue, so a shallow match wins over a deeper one in an
        // earlier branch.
        for (int i = 0; i < at->ChildCount(); ++i) queue.push_back(&at->GetChild(i));
    }
    return nullptr;
}

}  // namespace

Transform& Clear(Transform& transform) {
    // Counts on Destroy leaving the child list unchanged during the loop; if children left at
    // once, the index would skip every second one.
    for (int i = 0; i < transform.ChildCount(); ++i) Destroy(transform.GetChild(i).GetGameObject());
    return transform;
}

Transform* FindDeepChild(Transform& parent, std::string_view name) {
    // A prefix test: "Wheel" also finds "Wheel_2", and an empty name matches `parent` itself.
    return BreadthFirst(parent, [name](const Transform& at) { return at.GetGameObject().Name().starts_with(name); });
}

Transform* FindDeepChildWithTag(Transform& parent, std::string_view tag) {
    return BreadthFirst(parent, [tag](const Transform& at) { return at.GetGameObject().CompareTag(tag); });
}

}  // namespace tank::game::TransformExtension
