#pragma once
// Searches paths on the active NavMeshSurface for its object. A search started in one frame completes in
// a later frame's Update, through the Completed callbacks in order; starting another search or cancelling
// drops the one pending. The Path handed to the callbacks is only theirs for the call: Claim it to keep it.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace tank {

class Path;

class PathSearcher final : public Component {
public:
    using Callback = std::function<void(Path& path)>;

    PathSearcher() = default;
    /// A copy starts without callbacks or a pending search: callbacks belong to the original's owners.
    PathSearcher(const PathSearcher& other) : Component(other) {}

    /// Called in order when a search completes, whether or not it found a way.
    std::vector<Callback> Completed;

    /// Starts a search from start to end, replacing any pending one; it completes on a later frame.
    void StartPath(glm::vec3 start, glm::vec3 end);
    /// Drops the pending search: no callback hears of it.
    void Cancel() { _pending = false; }
    /// No search is pending.
    bool IsDone() const { return !_pending; }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _pending = false;
    glm::vec3 _start{0.0f};
    glm::vec3 _end{0.0f};
    int64_t _requestedFrame = 0;
};

}  // namespace tank
