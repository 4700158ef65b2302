/*
 * Stores completion callbacks until Complete runs them, and runs later ones at once.
 */
#include "platform/scene/scene_operation.h"

namespace tank {

void SceneOperation::OnCompleted(Callback callback) {
    if (_done) callback(*this);
    else _callbacks.push_back(std::move(callback));
}

void SceneOperation::Complete(bool failed) {
    // Set before the callbacks, so one that calls OnCompleted is served at once.
    _done = true;
    _failed = failed;
    std::vector<Callback> callbacks;
    callbacks.swap(_callbacks);
    for (Callback& callback : callbacks) callback(*this);
}

}  // namespace tank
