#pragma once
// Lays its active children out in a grid of equal cells, row by row from the top left of its own rectangle,
// a fixed number of columns wide, each frame before drawing (children added at run time find their place).
#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::ui {

class GridLayout : public Component {
public:
    void LateUpdate() override { Arrange(); }
    /// Places every active child with a RectTransform now.
    void Arrange();

    static void Describe(TypeBuilder<GridLayout>& type);

private:
    glm::vec2 _cellSize{160.0f, 160.0f};
    glm::vec2 _spacing{20.0f, 20.0f};
    int _columns = 5;
};

}  // namespace tank::ui
