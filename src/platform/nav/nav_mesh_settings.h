#pragma once
// How a navigation mesh is built: who walks it (agent size), how finely the level is sampled, where the
// ground is and which colliders block it. Readable from data as a nested record.
#include <glm/glm.hpp>

#include "platform/scene/layers.h"

namespace tank {

template <class T>
class TypeBuilder;

struct NavMeshSettings {
    /// Layers whose static, solid box colliders block the ground.
    LayerMask Obstacles;
    /// Metres the mesh keeps from obstacles: the radius of the largest agent.
    float AgentRadius = 0.6f;
    /// Clearance an agent needs under overhangs, metres.
    float AgentHeight = 1.0f;
    /// Steps an agent climbs, metres; boxes no taller than this above the ground do not block.
    float AgentClimb = 0.3f;
    /// Horizontal sampling, metres per cell.
    float CellSize = 0.25f;
    /// Vertical sampling, metres per cell.
    float CellHeight = 0.1f;
    /// Cells along each side of a tile: a refresh rebuilds whole tiles.
    int TileCells = 32;
    /// Height of the ground plane, metres.
    float GroundHeight = 0.0f;
    /// Corners of the ground on the x/z plane, metres; equal corners take the obstacles' bounds.
    glm::vec2 GroundMin{0.0f};
    glm::vec2 GroundMax{0.0f};
    /// How far (horizontally) queries look for the mesh around a point, metres.
    float SnapDistance = 2.0f;

    static void Describe(TypeBuilder<NavMeshSettings>& type);
};

}  // namespace tank
