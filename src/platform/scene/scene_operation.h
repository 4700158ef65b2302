#pragma once
// An asynchronous scene load or unload; it completes at the end of a later frame.
#include <functional>
#include <string>
#include <vector>

namespace tank {

class Scene;

class SceneOperation {
public:
    using Callback = std::function<void(SceneOperation&)>;

    bool IsDone() const { return _done; }
    /// The load failed (bad scene file); the open scenes are as they were.
    bool Failed() const { return _failed; }
    const std::string& SceneName() const { return _sceneName; }
    /// Runs when the operation completes; at once if it already has.
    void OnCompleted(Callback callback);

private:
    friend class SceneManager;
    void Complete(bool failed);

    std::string _sceneName;
    bool _done = false;
    bool _failed = false;
    std::vector<Callback> _callbacks;
};

}  // namespace tank
