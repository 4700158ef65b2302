#pragma once
// Walks an enemy tank along a searched path to its destination. The PathSearcher on the same object finds
// the paths; this decides when to ask for one, which point of it the tank steers at (where the path leaves
// a circle around the tank), when the end and the destination count as reached, and a quarter-turn side
// step away from tanks driving at it. It never moves the tank itself: every physics step it hands a
// direction to the TankController.
#include <glm/vec3.hpp>

#include <array>
#include <limits>

#include "game/player/tank_controller.h"
#include "platform/nav/movement_plane.h"
#include "platform/nav/path_cursor.h"
#include "platform/nav/path_searcher.h"
#include "platform/nav/path_track.h"
#include "platform/nav/repath_policy.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"

namespace tank {
class Collider;
class Path;
}  // namespace tank

namespace tank::game {

class PathfindingMovement : public Component {
public:
    PathfindingMovement() = default;
    /// A copy takes the tuning and the destination, not the path or a request under way.
    PathfindingMovement(const PathfindingMovement& other);
    ~PathfindingMovement() override;

    /// Drops the path (the destination stays): the tank is held still until a new path arrives.
    void StopTank();
    /// Sets the destination, world metres, and starts a search for it.
    void SetDestinationPoint(glm::vec3 point);

    /// While true the tank is held still; the path and the repath requests go on.
    bool IsStopped = false;
    /// Kept for the data; nothing reads it.
    bool canMove = true;

    /// Path length still ahead plus the plane distance to the cursor, metres; +inf without a path.
    float _remainingDistance() const;
    /// At the end of the path, and that end lies within _endReachedDistance of the destination.
    bool _reachedDestination() const;
    /// The destination, world metres; x = +inf until one is set.
    glm::vec3 _destination() const { return _destinationBackingField; }
    void _destination(glm::vec3 point) { _destinationBackingField = point; }
    /// Within _endReachedDistance of the end of the path.
    bool _reachedEndOfPath() const { return _reachedEndOfPathValue; }
    /// The cursor is on a path.
    bool _hasPath() const { return _interpolatorPath.PointCount() > 0; }
    /// A path request is under way.
    bool _pathPending() const { return _waitingForPathCalculation; }
    /// The point the tank steers at: the cursor, or the tank itself without a path.
    glm::vec3 _steeringTarget() const;
    /// The path's last point, or the destination without a path.
    glm::vec3 _endOfPath() const;
    /// Seconds between searches of the repath policy.
    float _repathRate() const { return _autoRepath.Interval; }
    void _repathRate(float seconds) { _autoRepath.Interval = seconds; }
    /// The repath policy searches by itself.
    bool _canSearch() const { return _autoRepath.Kind != RepathPolicy::Mode::Never; }
    void _canSearch(bool canSearch);

    /// The side step: the sum of quarter turns to the left of the line to every other tank within
    /// _checkLocalAvoidanceRadius that drives more than 50 degrees off `moveDir` (and a new search), or
    /// `moveDir` itself when there is none.
    glm::vec3 CheckLocalAvoidance(glm::vec3 moveDir);

    /// The repath policy (mode and period come with the data).
    RepathPolicy& AutoRepath() { return _autoRepath; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<PathfindingMovement>& type);

protected:
    /// A search should start now: never while one is under way, otherwise as the repath policy says.
    virtual bool _shouldRecalculatePath() const;
    /// Picks the plane distances are measured on from the path's graph. The navigation mesh lies on the
    /// ground, so the base keeps the ground plane; a follower on other graphs overrides this.
    virtual void UpdateMovementPlane() {}

private:
    /// Identifies this follower's entry among the searcher's completion callbacks.
    struct CompletionHook {
        PathfindingMovement* Owner;
        void operator()(Path& path) const { Owner->OnPathComplete(path); }
    };

    void SearchPath();
    /// Replaces any request under way with a search from `start` to `end`; the result comes to OnPathComplete.
    void RequestPath(glm::vec3 start, glm::vec3 end);
    void CancelCurrentPathRequest();
    void ClearPath();
    void OnPathComplete(Path& path);
    void MovementStep();
    glm::vec3 Position() const;

    float _newPointCheckRadius = 3.0f;
    LayerMask _newPointCheckMask;
    float _pickNextWaypointDist = 2.0f;
    float _endReachedDistance = 2.0f;
    float _checkLocalAvoidanceRadius = 0.0f;
    LayerMask _localAvoidanceMask;
    RepathPolicy _autoRepath;
    Ref<PathSearcher> _seeker;
    Ref<TankController> _tankController;
    /// Claimed while held.
    Path* _path = nullptr;
    PathTrack _interpolatorPath;
    PathCursor _interpolator{_interpolatorPath};
    MovementPlane _movementPlane;
    std::array<Collider*, 10> _localAvoidanceResult{};
    bool _waitingForPathCalculation = false;
    glm::vec3 _destinationBackingField{std::numeric_limits<float>::infinity()};
    bool _reachedEndOfPathValue = false;
};

}  // namespace tank::game
