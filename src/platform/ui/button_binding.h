#pragma once
// A click binding in scene data: call `Method` (registered with TypeBuilder::Method) on the object at `Target`,
// on its first component that has it, or only on the component of type `ComponentName` when one is named.
//
//   "_onClick": [{"target": "Canvas/Popup", "method": "Hide"},
//                {"target": "GameManager", "component": "LevelFlow", "method": "Restart"}]
#include <string>

#include "platform/data/type_builder.h"
#include "platform/scene/game_object.h"

namespace tank::ui {

struct ButtonBinding {
    /// A path from the file's root, resolved at load.
    Ref<GameObject> Target;
    /// Registered type name; empty: any component.
    std::string ComponentName;
    std::string Method;

    static void Describe(TypeBuilder<ButtonBinding>& type) {
        type.Field("target", &ButtonBinding::Target)
            .Field("component", &ButtonBinding::ComponentName)
            .Field("method", &ButtonBinding::Method);
    }

    /// Makes the call; false (with a logged warning naming `owner`) when the target is gone or has no such method.
    bool Call(const std::string& owner) const;
};

}  // namespace tank::ui
