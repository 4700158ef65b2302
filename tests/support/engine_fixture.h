#pragma once
// A fresh engine for each test, over the test fixture assets, with a fixed seed and 1/60 s frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/engine/engine.h"

namespace tank::testing {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override { _engine.reset(); }

    Engine& engine() { return *_engine; }
    void RunFrames(int count, float seconds = kFrameSeconds) {
        for (int i = 0; i < count; ++i) _engine->RunFrame(seconds);
    }
    /// Tears the engine down now (application quit and scene teardown hooks run).
    void ShutDown() { _engine.reset(); }
    static std::filesystem::path FixturesDir() { return TANK_TEST_FIXTURES_DIR; }

private:
    std::unique_ptr<Engine> _engine;
};

}  // namespace tank::testing
