#pragma once
// Reachability on the level's navigation mesh, for game code that wants to know before it asks for a path.
#include <glm/vec3.hpp>

namespace tank::game {

class NavMeshUtility {
public:
    /// Within this many metres of the end the nearest point of the mesh stands in for it.
    static constexpr float kEndSampleDistance = 0.05f;

    /// True when the active navigation mesh connects `startPos` to `endPos` (world metres); false without one.
    static bool CanBeReachedOnNavmesh(glm::vec3 startPos, glm::vec3 endPos);
};

}  // namespace tank::game
