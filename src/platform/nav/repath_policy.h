#pragma once
// When an agent following a moving destination searches again. Never: only when game code asks.
// EveryNSeconds: every Interval seconds. Dynamic: the nearer the agent and the further its destination has
// moved since the last search, the sooner (a destination that moved Sensitivity times less than it is far
// away is not worth a search yet), and at least every Interval seconds.
#include <glm/glm.hpp>

namespace tank {

template <class T>
class TypeBuilder;

class RepathPolicy {
public:
    enum class Mode { Never, EveryNSeconds, Dynamic };

    Mode Kind = Mode::Dynamic;
    /// Seconds between searches (EveryNSeconds), or the longest wait (Dynamic).
    float Interval = 2.0f;
    /// Dynamic: how small a move of the destination, relative to its distance, calls for a search.
    float Sensitivity = 10.0f;

    /// Dynamic waits at least this long between searches, seconds.
    static constexpr float kMinimumInterval = 0.1f;

    /// True when a search should start now. `radius` is the agent's, metres; `time` in seconds (scaled clock).
    bool ShouldRecalculatePath(glm::vec3 position, float radius, glm::vec3 destination, double time) const;
    /// Tells the policy a search towards `destination` started at `time`.
    void DidRecalculatePath(glm::vec3 destination, double time);
    /// Forgets the last search: the next question is answered as if there had been none.
    void Reset() { _searched = false; }

    static void Describe(TypeBuilder<RepathPolicy>& type);

private:
    bool _searched = false;
    double _lastTime = 0.0;
    glm::vec3 _lastDestination{0.0f};
};

}  // namespace tank
