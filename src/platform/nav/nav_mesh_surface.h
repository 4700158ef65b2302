#pragma once
// The level's navigation mesh as a component: it gathers the static, solid box colliders on its obstacle
// layers from the open scenes and builds a NavMesh from them when it starts. Build rebuilds every tile;
// Refresh (what the game asks for every second) rebuilds only the tiles whose obstacles moved. Path
// searches use the active surface: the one enabled last.
#include <memory>
#include <vector>

#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_order.h"

namespace tank {

class BoxCollider;

class NavMeshSurface final : public Component {
public:
    NavMeshSurface();
    /// Copies the settings; the copy builds its own mesh.
    NavMeshSurface(const NavMeshSurface& other);
    ~NavMeshSurface() override;

    /// The surface searches use, or nullptr when none is enabled.
    static NavMeshSurface* Active();

    const NavMeshSettings& Settings() const { return _settings; }
    /// New settings take effect at the next Build or Refresh (which then rebuilds every tile).
    void SetSettings(const NavMeshSettings& settings);
    /// Rebuilds every tile from the obstacles in the open scenes; logs why when there is nothing to build on.
    void Build();
    /// Rebuilds the tiles whose obstacles changed since the last build.
    void Refresh();
    /// Tiles the last Build or Refresh rebuilt.
    int TilesRebuilt() const { return _tilesRebuilt; }
    /// The mesh, or nullptr before the first successful build.
    const NavMesh* Mesh() const { return _mesh && _mesh->IsBuilt() ? _mesh.get() : nullptr; }

    static void Describe(TypeBuilder<NavMeshSurface>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void CollectObstacles();
    void Rebuild(bool everyTile);

    NavMeshSettings _settings;
    std::unique_ptr<NavMesh> _mesh;
    std::vector<NavObstacle> _obstacles;
    std::vector<BoxCollider*> _boxes;
    SceneOrder _sceneOrder;
    int _tilesRebuilt = 0;
};

}  // namespace tank
