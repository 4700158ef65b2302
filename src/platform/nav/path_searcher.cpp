#include "platform/nav/path_searcher.h"

#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/path.h"

namespace tank {

void PathSearcher::StartPath(glm::vec3 start, glm::vec3 end) {
    _pending = true;
    _start = start;
    _end = end;
    _requestedFrame = Engine::Get().GetClock().FrameCount();
}

namespace {

int g_liveSearchers = 0;

}  // namespace

// A searcher's owner keeps its last path while the next one is filled: two paths each, made when the searcher
// goes live rather than in the frame that first needs them.
void PathSearcher::OnEnable() {
    ++g_liveSearchers;
    Path::Reserve(2 * static_cast<size_t>(g_liveSearchers));
}

void PathSearcher::OnDisable() {
    --g_liveSearchers;
    Cancel();
}

void PathSearcher::Update() {
    if (!_pending || Engine::Get().GetClock().FrameCount() <= _requestedFrame) return;
    // Cleared first: a callback may start the next search.
    _pending = false;
    Path& path = Path::Acquire();
    // This claim holds the path through the whole loop; otherwise a callback's own Claim and
    // Release would return it to the pool too early.
    path.Claim();
    const NavMeshSurface* surface = NavMeshSurface::Active();
    if (const NavMesh* mesh = surface ? surface->Mesh() : nullptr) {
        mesh->FindPath(_start, _end, path);
    } else {
        path.Error = true;
        path.StartPoint = _start;
        path.EndPoint = _end;
    }
    // By index: a callback may add callbacks.
    for (size_t i = 0; i < Completed.size(); ++i) Completed[i](path);
    path.Release();
}

TANK_REGISTER_COMPONENT(PathSearcher);

}  // namespace tank
