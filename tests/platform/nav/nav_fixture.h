#pragma once
// A fresh engine with an "Obstacle" layer, helpers that stand wall boxes on the ground, and a surface
// over a fixed patch of ground.
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/path.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "support/engine_fixture.h"

namespace tank::testing {

class NavTest : public EngineTest {
protected:
    static constexpr int kObstacle = 8;

    void SetUp() override {
        EngineTest::SetUp();
        Layers::SetName(kObstacle, "Obstacle");
    }

    /// A 2 m tall wall box whose footprint runs from `min` to `max` on the ground (x, z).
    static BoxCollider& Wall(glm::vec2 min, glm::vec2 max, const std::string& name = "Wall") {
        GameObject& wall = GameObject::Create(name);
        wall.SetLayer(kObstacle);
        const glm::vec2 centre = 0.5f * (min + max);
        wall.GetTransform().SetPosition({centre.x, 1.0f, centre.y});
        BoxCollider& box = wall.AddComponent<BoxCollider>();
        box.SetSize({max.x - min.x, 2.0f, max.y - min.y});
        return box;
    }
    /// Settings over the ground from (0, 0) to `size`, fine enough for small levels.
    static NavMeshSettings Ground(glm::vec2 size, int tileCells = 32) {
        NavMeshSettings settings;
        settings.Obstacles = Layers::GetMask({"Obstacle"});
        settings.AgentRadius = 0.5f;
        settings.GroundMin = {0.0f, 0.0f};
        settings.GroundMax = size;
        settings.TileCells = tileCells;
        return settings;
    }
    static NavMeshSurface& Surface(const NavMeshSettings& settings) {
        NavMeshSurface& surface = GameObject::Create("Navigation").AddComponent<NavMeshSurface>();
        surface.SetSettings(settings);
        surface.Build();
        return surface;
    }
};

}  // namespace tank::testing
