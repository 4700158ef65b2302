#pragma once
// An engine over a scratch assets folder, for tests that load render components from scene and template files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/scene/build_list.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_manager.h"
#include "support/temp_folder.h"

namespace tank::testing {

class RenderAssetsTest : public ::testing::Test {
protected:
    void TearDown() override { _engine.reset(); }

    /// Starts the engine over the files written so far; every scene named in `scenes` must exist.
    void Start(const std::string& scenes) {
        Layers::Reset();
        Assets.Write("build_list.json", "{\"scenes\": [" + scenes + "]}");
        _engine = std::make_unique<Engine>(Engine::Settings{Assets.Path(), 1});
        Result<BuildList> list = BuildList::Load(Assets.Path() / "build_list.json");
        ASSERT_TRUE(list) << list.Message();
        _engine->Scenes().SetBuildList(*list);
    }
    Engine& engine() { return *_engine; }

    TempFolder Assets;

private:
    std::unique_ptr<Engine> _engine;
};

}  // namespace tank::testing
