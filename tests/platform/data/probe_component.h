/*
 * Declares a component whose defaults are mostly recognisable values, so a test can tell a field
 * that was left alone from one that was read. SpeedRange lists its own fields for the type
 * builder, Probe declares the same hook, and the EnumNames specialisation supplies the text for
 * Mode. Ping and Receive leave a trace in plain members that a test can check afterwards.
 */
#pragma once
// A component with one field of every kind the loader reads, for the data-loading tests.
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/data/template_library.h"
#include "platform/data/type_builder.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace tank::testing {

struct SpeedRange {
    float Min = 0.0f;
    float Max = 1.0f;
    static void Describe(TypeBuilder<SpeedRange>& type) {
        type.Field("Min", &SpeedRange::Min).Field("Max", &SpeedRange::Max);
    }
};

class Probe : public Component {
public:
    enum class Mode { Idle, Patrol, Chase };

    int Count = 7;
    float Speed = 1.5f;
    bool Flag = false;
    std::string Label = "default";
    glm::vec3 Offset{0.0f};
    glm::quat Turn{1.0f, 0.0f, 0.0f, 0.0f};
    Color Tint;
    LayerMask Mask;
    Mode Behaviour = Mode::Idle;
    Ref<Transform> Muzzle;
    Ref<Probe> Partner;
    std::vector<int> Numbers;
    std::vector<Ref<GameObject>> Targets;
    SpeedRange Range;
    std::vector<SpeedRange> Ranges;
    TemplateRef Bullet;
    int Calls = 0;
    std::string LastMessage;

    void Ping() { ++Calls; }
    void Receive(const std::string& message) { LastMessage = message; }

    static void Describe(TypeBuilder<Probe>& type);
};

}  // namespace tank::testing

template <>
struct tank::EnumNames<tank::testing::Probe::Mode> {
    using Mode = tank::testing::Probe::Mode;
    // Data gives a Mode by these names, so "Chase" in a file reads as Mode::Chase.
    static constexpr EnumName<Mode> Values[] = {{"Idle", Mode::Idle}, {"Patrol", Mode::Patrol}, {"Chase", Mode::Chase}};
};
