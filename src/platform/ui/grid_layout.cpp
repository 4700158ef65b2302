/*
 * Walks the children in sibling order and overwrites the anchors, pivot, size and position of each
 * one it places, so other values last only until the next Arrange.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>

#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace tank::ui {

void GridLayout::Arrange() {
    // At least one column keeps the division and remainder valid.
    const int columns = std::max(1, _columns);
    int index = 0;
    Transform& own = GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        GameObject& child = own.GetChild(i).GetGameObject();
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect || !child.ActiveSelf()) continue;
        const int row = index / columns;
        const int column = index % columns;
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta(_cellSize);
        // With the default fields, index 7 is row 1, column 2, at (360, -180); y runs up, so rows
        // go negative.
        rect->SetAnchoredPosition({column * (_cellSize.x + _spacing.x), -row * (_cellSize.y + _spacing.y)});
        // Skipped children take no index and leave no gap.
        ++index;
    }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Field("_cellSize", &GridLayout::_cellSize)
        .Field("_spacing", &GridLayout::_spacing)
        .Field("_columns", &GridLayout::_columns);
}

TANK_REGISTER_COMPONENT(GridLayout);

}  // namespace tank::ui
