#pragma once
// Lays its active children out in a grid of equal cells, row by row from the top left of its own rectangle,
// a fixed number of columns wide, each frame before drawing (children added at run time find their place).
// With `_fitToRect` the cells shrink (never grow) and the column count changes so that every child fits inside
// the grid's own rectangle, whatever its shape: wide rectangles get more columns, tall ones more rows.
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

    struct Fit {
        int Columns = 1;
        float Scale = 1.0f;
    };
    /// The column count whose cells, scaled down by `Scale` (at most 1) with the spacing, fit `count` cells
    /// in `area` at the largest size; of counts that fit equally well, the one nearest `preferredColumns`.
    static Fit FitCells(int count, glm::vec2 area, glm::vec2 cellSize, glm::vec2 spacing, int preferredColumns);

    static void Describe(TypeBuilder<GridLayout>& type);

private:
    glm::vec2 _cellSize{160.0f, 160.0f};
    glm::vec2 _spacing{20.0f, 20.0f};
    int _columns = 5;
    bool _fitToRect = false;
};

}  // namespace tank::ui
