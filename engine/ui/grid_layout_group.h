// GridLayoutGroup: children in a grid of equal cells (CellSize) with Spacing between them, filled
// from the start corner along the start axis (upper left, row by row, by default). The constraint
// fixes the number of columns or rows; FLEXIBLE fits as many columns as the width allows.
// The group sets every child's size to the cell size.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

enum class EGridCorner { UPPER_LEFT, UPPER_RIGHT, LOWER_LEFT, LOWER_RIGHT };
enum class EGridAxis { HORIZONTAL, VERTICAL };
enum class EGridConstraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };

class GridLayoutGroup : public LayoutGroup {
public:
    EGridCorner StartCorner() const { return m_startCorner; }
    void SetStartCorner(EGridCorner corner) { SetProperty(m_startCorner, corner); }
    EGridAxis StartAxis() const { return m_startAxis; }
    void SetStartAxis(EGridAxis axis) { SetProperty(m_startAxis, axis); }
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { SetProperty(m_cellSize, size); }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(m_spacing, spacing); }
    EGridConstraint Constraint() const { return m_constraint; }
    void SetConstraint(EGridConstraint constraint) { SetProperty(m_constraint, constraint); }
    // Columns (FIXED_COLUMN_COUNT) or rows (FIXED_ROW_COUNT); at least 1.
    int ConstraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int count) { SetProperty(m_constraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    EGridCorner m_startCorner = EGridCorner::UPPER_LEFT;
    EGridAxis m_startAxis = EGridAxis::HORIZONTAL;
    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    EGridConstraint m_constraint = EGridConstraint::FLEXIBLE;
    int m_constraintCount = 2;
};

} // namespace engine
