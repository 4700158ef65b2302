#pragma once
// Owns and plays every tween of the running engine.
//
// One manager per engine, made on first use (TweenManager::Current()) as one of the engine's services and
// hooked into the frame at LoopPhase::Tweens, after routines and before LateUpdate. It goes with the engine;
// a fresh engine (one per test) starts with no tweens. Nothing else needs creating or tearing down.
//
// Tweens sit in a vector of plain TweenState structs walked once per frame; their callbacks and curves
// sit in a parallel deque (stable addresses, so a callback may start tweens while it runs). A killed
// tween's slot is cleared and reused only after the frame's walk, so a callback may kill anything,
// its own tween included.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/tween/tween_state.h"

namespace tank {

class Engine;

class Clock;

class TweenManager {
public:
    /// The running engine's manager, made and hooked into the frame on first use.
    static TweenManager& Current();
    /// The running engine's manager, or nullptr when no tween has been made since the engine started.
    static TweenManager* Existing();

    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Takes a new tween; it first advances in the next Step that is not already running.
    TweenId Add(const TweenState& state, TweenExtras extras = {});
    /// The live tween `id` names, or nullptr once it has completed or been killed.
    TweenState* Find(TweenId id);
    /// Callbacks and curve of the live tween `id`, or nullptr.
    TweenExtras* FindExtras(TweenId id);
    bool IsActive(TweenId id) const;
    /// Live tweens, sequence steps included.
    size_t ActiveCount() const { return _activeCount; }

    /// Advances every tween by one frame: scaled seconds, or real seconds for real-time tweens.
    /// The engine calls it with its clock's deltas; allocates nothing once the pool has grown.
    void Step(float scaledSeconds, float realSeconds);

    /// Ends tween `id`; with `complete` it first jumps to its end (the end of the current cycle when it
    /// loops forever) and runs its completion. A tween whose object is gone ends untouched either way.
    void Kill(TweenId id, bool complete);
    /// Kills every tween that drives `a` or `b` or is linked to one of them (null ids match nothing);
    /// returns how many ended.
    int KillTargeting(ObjectId a, ObjectId b, bool complete);

    /// Adds a step to a sequence that has not started. A child tween must not have started, nor be in
    /// a sequence, nor be one; when the sequence starts, a child's endless loops become one cycle and a
    /// speed-based child's speed is read as seconds (a timeline needs lengths up front).
    void AddStep(TweenId sequence, SequenceStep step);

private:
    struct Cycle {
        int64_t Index;
        float Fraction;
    };

    explicit TweenManager(Engine& engine);

    bool IsLive(uint32_t index, uint64_t serial) const { return _states[index].Serial == serial; }
    /// False when the object the tween drives or is linked to is gone or being destroyed.
    bool TargetsAlive(const TweenState& tween, Transform*& driven) const;
    void Advance(uint32_t index, float seconds);
    void Start(uint32_t index, Transform* driven);
    Cycle CycleAt(const TweenState& tween) const;
    float EasedAt(uint32_t index, int64_t& shift) const;
    void Render(uint32_t index, Transform* driven);
    /// Runs the step callbacks; false if they ended the tween.
    bool FireUpdate(uint32_t index);
    void FinishNow(uint32_t index);
    void Complete(uint32_t index);
    void Release(uint32_t index);
    void Reclaim();

    // Sequences (tween_manager_sequences.cpp).
    void LayOut(uint32_t sequence);
    /// Plays a sequence's timeline from `before` to `after` seconds since its start; false if it ended.
    bool PlaySequence(uint32_t sequence, double before, double after);
    void StartCycle(uint32_t sequence);
    bool PlaySegment(uint32_t sequence, float from, float to, bool backward);
    /// Puts a child at `local` seconds into its span; false once the child has gone.
    bool RenderChild(TweenId child, float local);

    Clock& _clock;
    int _hook = 0;
    std::vector<TweenState> _states;
    std::deque<TweenExtras> _extras;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _released;
    uint64_t _stepIndex = 0;
    size_t _activeCount = 0;
};

}  // namespace tank
