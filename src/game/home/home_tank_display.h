#pragma once
// The tank on show on the home screen, its hull and turret in the colour in use ("curColor"), redrawn whenever the
// shop changes it.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class HomeTankDisplay : public Component {
public:
    /// The parts drawn in the tank's colour.
    std::vector<Ref<ui::Graphic>> _painted;

    void Start() override { Refresh(); }
    /// Paints the parts in the stored colour.
    void Refresh();
    /// Refreshes every display of the loaded scenes.
    static void RefreshAll();

    static void Describe(TypeBuilder<HomeTankDisplay>& type);
};

}  // namespace tank::game
