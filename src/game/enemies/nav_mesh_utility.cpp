#include "game/enemies/nav_mesh_utility.h"

#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_surface.h"

namespace tank::game {

bool NavMeshUtility::CanBeReachedOnNavmesh(glm::vec3 startPos, glm::vec3 endPos) {
    const NavMeshSurface* surface = NavMeshSurface::Active();
    const NavMesh* mesh = surface ? surface->Mesh() : nullptr;
    if (!mesh) return false;
    glm::vec3 onMesh;
    if (mesh->SamplePosition(endPos, kEndSampleDistance, onMesh)) endPos = onMesh;
    // A way that ends short of the point, cut off from it, still counts.
    return mesh->HasPartialPath(startPos, endPos);
}

}  // namespace tank::game
