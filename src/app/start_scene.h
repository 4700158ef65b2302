#pragma once
// Where a run starts: the first scene of the build list, a scene named with --scene, or, with --level N, the
// game scene with level N tapped on its level-select screen once that screen is up.
#include "app/runner.h"

namespace tank {
class Engine;
}

namespace tank::app {

class StartScene {
public:
    explicit StartScene(const Options& options) : _options(options) {}

    /// Loads the scene the run starts in; false (with the error logged) when it cannot be opened or the
    /// level asked for is not in the level list.
    bool Load(Engine& engine) const;
    /// After each frame: taps the level asked for once the first frame has put level select up.
    void AfterFrame(Engine& engine);

private:
    const Options& _options;
    bool _tapped = false;
};

}  // namespace tank::app
