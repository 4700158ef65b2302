/*
 * Places children as equal cells by overwriting their anchors, pivot, size and position on each
 * Arrange. When fitting is on, Arrange first counts the children to be placed and has FitCells
 * choose a column count and a common scale for cells and spacing. The configured fields are never
 * changed, so shrinking does not build up from frame to frame.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace tank::ui {

GridLayout::Fit GridLayout::FitCells(int count, glm::vec2 area, glm::vec2 cellSize, glm::vec2 spacing,
                                     int preferredColumns) {
    Fit best;
    best.Scale = 0.0f;
    for (int columns = 1; columns <= std::max(1, count); ++columns) {
        const int rows = (std::max(1, count) + columns - 1) / columns;
        const glm::vec2 needed{columns * cellSize.x + (columns - 1) * spacing.x,
                               rows * cellSize.y + (rows - 1) * spacing.y};
        const float scale = std::min({1.0f, area.x / needed.x, area.y / needed.y});
        // Six 100 x 100 cells without spacing in a 400 x 200 area reach scale 1 with either 3 or 4
        // columns; a preference for 5 picks 4. The tolerance makes scales that differ only by
        // rounding count as equal.
        const bool larger = scale > best.Scale + 1e-4f;
        const bool asLarge = !larger && scale > best.Scale - 1e-4f;
        if (larger || (asLarge && std::abs(columns - preferredColumns) < std::abs(best.Columns - preferredColumns)))
            best = {columns, scale};
    }
    best.Scale = std::max(best.Scale, 0.0f);
    return best;
}

void GridLayout::Arrange() {
    // At least 1, since the placement loop divides by it.
    int columns = std::max(1, _columns);
    glm::vec2 cellSize = _cellSize;
    glm::vec2 spacing = _spacing;
    Transform& own = GetTransform();
    glm::vec2 origin{0.0f};
    if (_fitToRect) {
        int count = 0;
        // Must count by the same test as the placement loop below, or the fit would be worked out
        // for the wrong number of cells.
        for (int i = 0; i < own.ChildCount(); ++i) {
            GameObject& child = own.GetChild(i).GetGameObject();
            if (child.ActiveSelf() && child.GetComponent<RectTransform>()) ++count;
        }
        const auto* rect = GetGameObject().GetComponent<RectTransform>();
        if (rect && count > 0) {
            const Fit fit = FitCells(count, rect->Rect().Size(), _cellSize, _spacing, columns);
            columns = fit.Columns;
            cellSize *= fit.Scale;
            spacing *= fit.Scale;
            // The block of cells stands in the middle of the rows' width.
            const float used = columns * cellSize.x + (columns - 1) * spacing.x;
            origin.x = std::max(0.0f, (rect->Rect().Size().x - used) / 2.0f);
        }
    }
    int index = 0;
    for (int i = 0; i < own.ChildCount(); ++i) {
        GameObject& child = own.GetChild(i).GetGameObject();
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect || !child.ActiveSelf()) continue;
        const int row = index / columns;
        const int column = index % columns;
        // Anchors and pivot all sit at the top left, so the position is the offset from the
        // parent's top-left corner and rows go down as negative y. With the default sizes and 5
        // columns, index 7 is row 1, column 2, at (360, -180).
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta(cellSize);
        rect->SetAnchoredPosition(origin +
                                  glm::vec2(column * (cellSize.x + spacing.x), -row * (cellSize.y + spacing.y)));
        // Advances only for placed children, so skipped ones leave no gap.
        ++index;
    }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Field("_cellSize", &GridLayout::_cellSize)
        .Field("_spacing", &GridLayout::_spacing)
        .Field("_columns", &GridLayout::_columns)
        .Field("_fitToRect", &GridLayout::_fitToRect);
}

TANK_REGISTER_COMPONENT(GridLayout);

}  // namespace tank::ui
