#pragma once
// A fresh engine per test, stepped in quarter seconds so that tween fractions come out exact.
#include <glm/vec3.hpp>

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/engine_fixture.h"

namespace tank::testing {

class TweenTest : public EngineTest {
protected:
    static constexpr float kQuarter = 0.25f;

    Transform& MakeObject(const char* name, glm::vec3 localPosition = glm::vec3(0.0f)) {
        Transform& transform = GameObject::Create(name).GetTransform();
        transform.SetLocalPosition(localPosition);
        return transform;
    }
    void RunQuarters(int count) { RunFrames(count, kQuarter); }
};

/// Collects what a float tween publishes.
struct Published {
    std::vector<float> Values;
    auto Recorder() {
        return [this](float value) { Values.push_back(value); };
    }
};

}  // namespace tank::testing
