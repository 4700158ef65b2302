#include "platform/nav/nav_mesh_surface.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/data/component_registration.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/live_list.h"

namespace tank {
namespace {

std::vector<NavMeshSurface*>& LiveSurfaces() {
    static std::vector<NavMeshSurface*> surfaces;
    return surfaces;
}

}  // namespace

NavMeshSurface::NavMeshSurface() { _settings.Obstacles = Layers::GetMask({"Obstacle"}); }

// The mesh, the obstacle lists and the tile count start empty, and the copy joins the live list
// only through its own OnEnable.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other) : Component(other), _settings(other._settings) {}

// Repeats what OnDisable does: erasing an absent entry does nothing, while a leftover one would
// make Active return a dangling pointer.
NavMeshSurface::~NavMeshSurface() { std::erase(LiveSurfaces(), this); }

// With A enabled and then B, B is active; disabling B hands the searches back to A.
NavMeshSurface* NavMeshSurface::Active() { return LiveSurfaces().empty() ? nullptr : LiveSurfaces().back(); }

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.Field("_settings", &NavMeshSurface::_settings)
        .Method("Build", &NavMeshSurface::Build)
        .Method("Refresh", &NavMeshSurface::Refresh);
}

void NavMeshSurface::OnEnable() { LiveSurfaces().push_back(this); }

void NavMeshSurface::OnDisable() { std::erase(LiveSurfaces(), this); }

// Start, not Awake: by then every object of the scene that loaded the surface exists.
void NavMeshSurface::Start() { Build(); }

void NavMeshSurface::SetSettings(const NavMeshSettings& settings) {
    _settings = settings;
    _mesh.reset();
}

void NavMeshSurface::Build() { Rebuild(true); }

void NavMeshSurface::Refresh() { Rebuild(false); }

void NavMeshSurface::CollectObstacles() {
    _boxes.clear();
    _obstacles.clear();
    for (BoxCollider* box : LiveList<BoxCollider>::All())
        if (!box->IsDestroying()) _boxes.push_back(box);
    // In the order a search of the scenes lists them: the tiles are built from the obstacles in this order.
    _sceneOrder.Sort(_boxes);
    for (const BoxCollider* box : _boxes) {
        // Only what never moves on its own shapes the ground; bodies and triggers are left to avoidance.
        if (!box->IsActiveAndEnabled() || box->IsTrigger() || box->AttachedRigidbody()) continue;
        if (!_settings.Obstacles.Contains(box->GetGameObject().Layer())) continue;
        // From the transform, not the physics world, which only sees moves at its next step.
        const Transform& transform = box->GetTransform();
        const ColliderShape shape = box->Shape();
        const glm::quat rotation = transform.Rotation();
        _obstacles.push_back({transform.Position() + rotation * shape.Centre, shape.HalfExtents, rotation});
    }
}

void NavMeshSurface::Rebuild(bool everyTile) {
    CollectObstacles();
    if (!_mesh) {
        _mesh = std::make_unique<NavMesh>(_settings);
        // A new mesh has no earlier tiles to compare with, so even a Refresh has to build them
        // all.
        everyTile = true;
    }
    if (everyTile) {
        if (Status built = _mesh->Build(_obstacles); !built) {
            Log::Warning("{}: {}", GetGameObject().Name(), built.Message());
            _tilesRebuilt = 0;
            return;
        }
        _tilesRebuilt = _mesh->TileCount();
        return;
    }
    Result<int> refreshed = _mesh->Refresh(_obstacles);
    if (!refreshed) {
        Log::Warning("{}: {}", GetGameObject().Name(), refreshed.Message());
        _tilesRebuilt = 0;
        return;
    }
    _tilesRebuilt = *refreshed;
}

TANK_REGISTER_COMPONENT(NavMeshSurface);

}  // namespace tank
