/*
 * Pools paths for the life of the process: Owned keeps each one alive at a fixed address, and Free
 * lists those ready for Acquire. An acquired path has no claims yet and returns to Free only
 * through a Claim and its matching Release.
 */
#include "platform/nav/path.h"

#include <memory>

#include "platform/core/log.h"

namespace tank {
namespace {

struct Pool {
    std::vector<std::unique_ptr<Path>> Owned;
    std::vector<Path*> Free;
};

Pool& Paths() {
    static Pool pool;
    return pool;
}

}  // namespace

Path& Path::Made() {
    Pool& pool = Paths();
    pool.Owned.push_back(std::unique_ptr<Path>(new Path()));
    Path& made = *pool.Owned.back();
    made.Nodes.reserve(kMaxNodes);
    made.Points.reserve(kMaxPoints);
    return made;
}

Path& Path::Acquire() {
    Pool& pool = Paths();
    if (pool.Free.empty()) return Made();
    Path* path = pool.Free.back();
    pool.Free.pop_back();
    return *path;
}

// Counts paths in use as well as free ones: with 3 owned, a count of 4 makes one more.
void Path::Reserve(size_t count) {
    Pool& pool = Paths();
    while (pool.Owned.size() < count) pool.Free.push_back(&Made());
}

void Path::Release() {
    if (_claims <= 0) {
        Log::Error("A path was released more often than it was claimed");
        return;
    }
    if (--_claims > 0) return;
    Clear();
    Paths().Free.push_back(this);
}

void Path::Clear() {
    Error = false;
    // Cleared, not freed: the next search fills the same storage.
    Nodes.clear();
    Points.clear();
    StartPoint = EndPoint = glm::vec3(0.0f);
}

}  // namespace tank
