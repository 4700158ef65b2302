/*
 * Follows searched paths by steering a TankController. SetDestinationPoint, the repath policy and
 * the avoidance check all search through RequestPath, and the answer comes back through the hook
 * that OnEnable adds to the PathSearcher. OnPathComplete claims the path, loads its points into
 * the track and sets the cursor; FixedUpdate then moves the cursor ahead and hands the tank a
 * direction. The cursor is rebuilt whenever the track changes, and _waitingForPathCalculation
 * keeps the policy from asking again while a request is open.
 */
#include "game/enemies/pathfinding_movement.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/nav/path.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace tank::game {
namespace {
/// Tanks heading within this many degrees of our steering drive the same way and are no reason to step aside.
constexpr float kSameWayAngle = 50.0f;
/// The agent radius the repath policy is asked with, metres.
constexpr float kRepathRadius = 1.0f;

// The repath policy is both asked and told about searches in this one clock, so its intervals
// compare like with like.
double ScaledTime() { return Engine::Get().GetClock().Time(); }
}  // namespace

// _path is left out because the copy holds no claim on it: its destructor would release one it
// never took. The cursor starts on the copy's own empty track.
PathfindingMovement::PathfindingMovement(const PathfindingMovement& other)
    : Component(other),
      IsStopped(other.IsStopped),
      canMove(other.canMove),
      _newPointCheckRadius(other._newPointCheckRadius),
      _newPointCheckMask(other._newPointCheckMask),
      _pickNextWaypointDist(other._pickNextWaypointDist),
      _endReachedDistance(other._endReachedDistance),
      _checkLocalAvoidanceRadius(other._checkLocalAvoidanceRadius),
      _localAvoidanceMask(other._localAvoidanceMask),
      _autoRepath(other._autoRepath),
      _destinationBackingField(other._destinationBackingField) {}

// ClearPath sets _path to null, so a claim already given back in OnDestroy is not released twice
// here.
PathfindingMovement::~PathfindingMovement() {
    // A follower that never woke still gives its claim back.
    if (_path) _path->Release();
}

void PathfindingMovement::Describe(TypeBuilder<PathfindingMovement>& type) {
    type.Field("_newPointCheckRadius", &PathfindingMovement::_newPointCheckRadius)
        .Field("_newPointCheckMask", &PathfindingMovement::_newPointCheckMask)
        .Field("_pickNextWaypointDist", &PathfindingMovement::_pickNextWaypointDist)
        .Field("_endReachedDistance", &PathfindingMovement::_endReachedDistance)
        .Field("_checkLocalAvoidanceRadius", &PathfindingMovement::_checkLocalAvoidanceRadius)
        .Field("_localAvoidanceMask", &PathfindingMovement::_localAvoidanceMask)
        .Field("_autoRepath", &PathfindingMovement::_autoRepath)
        .Field("IsStopped", &PathfindingMovement::IsStopped)
        .Field("canMove", &PathfindingMovement::canMove)
        .Method("StopTank", &PathfindingMovement::StopTank);
}

TANK_REGISTER_COMPONENT(PathfindingMovement);

glm::vec3 PathfindingMovement::Position() const { return GetTransform().Position(); }

void PathfindingMovement::Awake() {
    _seeker = GetGameObject().GetComponent<PathSearcher>();
    _tankController = GetGameObject().GetComponent<TankController>();
}

void PathfindingMovement::OnEnable() {
    if (PathSearcher* seeker = _seeker.Get()) seeker->Completed.push_back(CompletionHook{this});
}

void PathfindingMovement::OnDisable() {
    PathSearcher* seeker = _seeker.Get();
    if (seeker) {
        // Callbacks cannot be compared with each other, so the entry is recognised by its stored
        // type and owner; hooks of other followers stay.
        std::erase_if(seeker->Completed, [this](const PathSearcher::Callback& callback) {
            const CompletionHook* hook = callback.target<CompletionHook>();
            return hook && hook->Owner == this;
        });
    }
    // Nobody would hear the answer: without the cancel the follower would wait for it for ever.
    CancelCurrentPathRequest();
    // The drive keeps its last input; a switched-off follower must not leave its tank driving.
    if (TankController* tank = _tankController.Get()) tank->SetMovement(glm::vec3(0.0f), 1.0f);
}

void PathfindingMovement::Start() { _autoRepath.Reset(); }

void PathfindingMovement::OnDestroy() { ClearPath(); }

// The drive hears of the stop at the next MovementStep, which finds no path and sends zero input.
// A repath policy that is still on can bring a new path later.
void PathfindingMovement::StopTank() { ClearPath(); }

void PathfindingMovement::SetDestinationPoint(glm::vec3 point) {
    _destinationBackingField = point;
    SearchPath();
}

// Switching on changes only the mode Never, so a policy that already runs keeps its mode.
// Switching off forgets the mode: off and on again always ends in EveryNSeconds.
void PathfindingMovement::_canSearch(bool canSearch) {
    if (!canSearch) _autoRepath.Kind = RepathPolicy::Mode::Never;
    else if (_autoRepath.Kind == RepathPolicy::Mode::Never) _autoRepath.Kind = RepathPolicy::Mode::EveryNSeconds;
}

float PathfindingMovement::_remainingDistance() const {
    // Infinity makes every comparison with _endReachedDistance fail, so no path never counts as
    // arrival.
    if (!_hasPath()) return std::numeric_limits<float>::infinity();
    return _interpolator.RemainingDistance() + _movementPlane.Distance(Position(), _interpolator.Position());
}

bool PathfindingMovement::_reachedDestination() const {
    if (!_reachedEndOfPathValue || !_hasPath()) return false;
    // The gap between the path's end and the destination counts too, for paths that stop short.
    // With a limit of 2 m, 1.2 m left and a 0.5 m gap make 1.7 and count as reached; a 1 m gap
    // makes 2.2 and does not.
    return _remainingDistance() + _movementPlane.Distance(_destinationBackingField, _interpolator.EndPoint()) <=
           _endReachedDistance;
}

glm::vec3 PathfindingMovement::_steeringTarget() const { return _hasPath() ? _interpolator.Position() : Position(); }

glm::vec3 PathfindingMovement::_endOfPath() const {
    return _hasPath() ? _interpolator.EndPoint() : _destinationBackingField;
}

bool PathfindingMovement::_shouldRecalculatePath() const {
    if (_waitingForPathCalculation) return false;
    return _autoRepath.ShouldRecalculatePath(Position(), kRepathRadius, _destinationBackingField, ScaledTime());
}

void PathfindingMovement::SearchPath() {
    // Infinite x marks a destination not yet set; returning here leaves the pending flag and the
    // policy's timer untouched.
    if (std::isinf(_destinationBackingField.x) && _destinationBackingField.x > 0.0f) return;
    RequestPath(Position(), _destinationBackingField);
}

void PathfindingMovement::RequestPath(glm::vec3 start, glm::vec3 end) {
    // Set before StartPath, so that an answer delivered inside that call can clear it and is not
    // overwritten afterwards.
    _waitingForPathCalculation = true;
    PathSearcher* seeker = _seeker.Get();
    if (seeker) {
        seeker->Cancel();
        seeker->StartPath(start, end);
    }
    // Told about every request, not just the policy's own, so the next automatic search is timed
    // from the latest one.
    _autoRepath.DidRecalculatePath(_destinationBackingField, ScaledTime());
}

void PathfindingMovement::CancelCurrentPathRequest() {
    _waitingForPathCalculation = false;
    if (PathSearcher* seeker = _seeker.Get()) seeker->Cancel();
}

void PathfindingMovement::ClearPath() {
    CancelCurrentPathRequest();
    if (_path) _path->Release();
    _path = nullptr;
    // _hasPath counts the track's points, so emptying the track is what makes the follower
    // pathless.
    _interpolatorPath.Assign({});
    _interpolator = PathCursor(_interpolatorPath);
    _reachedEndOfPathValue = false;
}

void PathfindingMovement::OnPathComplete(Path& path) {
    _waitingForPathCalculation = false;
    // The new path is claimed before the old one is released, so the follower never lets go of a
    // path it is about to hold. A failed search gives its claim straight back and drops the old
    // path as well.
    path.Claim();
    if (path.Error) {
        path.Release();
        ClearPath();
        return;
    }
    if (_path) _path->Release();
    _path = &path;

    // A one-point path is walked as two equal points, so the cursor always has a segment.
    if (path.Points.size() == 1) {
        const std::array<glm::vec3, 2> twice{path.Points[0], path.Points[0]};
        _interpolatorPath.Assign(twice);
    } else {
        _interpolatorPath.Assign(path.Points);
    }
    _interpolator = PathCursor(_interpolatorPath);
    if (!path.Nodes.empty()) UpdateMovementPlane();
    _reachedEndOfPathValue = false;

    const glm::vec3 position = Position();
    // The tank may have driven on since the search began, so the cursor is led from the path's
    // start towards it in two moves: with the start at x = 0 and the tank at x = 1, first to the
    // point nearest 0.5, then to the one nearest 1. The last move puts it ahead, on the circle the
    // tank steers by.
    _interpolator.MoveToClosestPoint(0.5f * (position + path.StartPoint));
    _interpolator.MoveToClosestPoint(position);
    _interpolator.MoveToCircleIntersection(position, _pickNextWaypointDist);
    if (_remainingDistance() <= _endReachedDistance) _reachedEndOfPathValue = true;
}

void PathfindingMovement::FixedUpdate() {
    if (_shouldRecalculatePath()) SearchPath();
    MovementStep();
}

void PathfindingMovement::MovementStep() {
    TankController* tank = _tankController.Get();
    if (!tank) return;
    const glm::vec3 position = tank->GetCurrentPosition();
    // Read before the flag is renewed below, so it rests on the end-of-path result of the previous
    // step or of OnPathComplete.
    const bool hold = IsStopped || _reachedDestination();
    if (!_hasPath()) {
        _reachedEndOfPathValue = false;
        tank->SetMovement(glm::vec3(0.0f), 1.0f);
        return;
    }
    // The cursor and the end flag are kept up to date even while the tank is held, so the distance
    // queries stay current and driving can resume from the right point.
    _interpolator.MoveToCircleIntersection(position, _pickNextWaypointDist);
    const glm::vec2 steer = _movementPlane.ToPlane(_steeringTarget() - position);
    // Distance to the cursor plus path beyond it: 0.8 m and 1.0 m make 1.8, within the default
    // limit of 2.
    _reachedEndOfPathValue =
        glm::length(steer) + std::max(_interpolator.RemainingDistance(), 0.0f) <= _endReachedDistance;
    if (hold) {
        tank->SetMovement(glm::vec3(0.0f), 1.0f);
        return;
    }
    // Handed over as it is: the drive takes only the direction.
    tank->SetMovement(CheckLocalAvoidance({steer.x, 0.0f, steer.y}), 1.0f);
}

glm::vec3 PathfindingMovement::CheckLocalAvoidance(glm::vec3 moveDir) {
    // The result array bounds the query: at most 10 colliders are looked at, our own among them if
    // the mask includes its layer.
    const int found =
        Physics::OverlapSphere(Position(), _checkLocalAvoidanceRadius, _localAvoidanceMask, _localAvoidanceResult);
    if (found == 0) return moveDir;
    const TankController* own = _tankController.Get();
    const glm::vec3 ownPosition = own ? own->GetCurrentPosition() : Position();
    glm::vec3 sum(0.0f);
    bool stepped = false;
    for (int i = 0; i < found; ++i) {
        const TankController* other = _localAvoidanceResult[i]->GetGameObject().GetComponentInParent<TankController>();
        if (!other || other == own) continue;
        const glm::vec3 heading = other->CurrentDirection();
        // A zero vector has no angle to compare. A zero moveDir therefore skips every tank and
        // comes back unchanged.
        if (glm::length(moveDir) * glm::length(heading) < 1e-15f) continue;
        if (Vec::Angle(moveDir, heading) <= kSameWayAngle) continue;
        // For a tank straight ahead at +z this is (0, 0, 1), and the turn below gives (-1, 0, 0),
        // a step towards -x.
        const glm::vec3 away = Vec::FlatDirection(other->GetCurrentPosition() - ownPosition);
        // A quarter turn to the left, seen from above.
        sum += glm::vec3(-away.z, 0.0f, away.x);
        stepped = true;
    }
    // A flag decides, not the length of the sum, because turns for tanks on opposite sides can
    // cancel out.
    if (!stepped) return moveDir;
    // Asks for a path from the present position without consulting the policy; the current path
    // stays in use until the answer arrives.
    SearchPath();
    return sum;
}

}  // namespace tank::game
