#pragma once
// Makes every button below its object also show a native advertisement when clicked.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"

namespace tank::game {

class showYSAd : public Component {
public:
    /// The buttons found below this object, inactive ones included.
    std::vector<Ref<ui::Button>> objs;

    void Start() override;

    static void Describe(TypeBuilder<showYSAd>& type);
};

}  // namespace tank::game
