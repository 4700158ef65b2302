#pragma once
// How a tween (or a sequence) replays once it reaches its end and has loops left.

namespace tank {

enum class LoopType {
    /// Jumps back to the start value and plays again.
    Restart,
    /// Plays backwards on every second cycle, so three cycles go there, back and there again.
    Yoyo,
    /// Each cycle starts where the last ended and adds the same change again.
    /// A sequence loops with Restart instead, since its steps can share one target.
    Incremental,
};

}  // namespace tank
