/*
 * Works out how much room a grid of equal cells asks for, then sizes and places the children. The
 * two Calculate methods turn the child count and the constraint into columns and rows and report
 * the space along their axis. SetCellsAlongAxis does the arranging in two passes: the horizontal
 * one just sets sizes, the vertical one sets positions on both axes. The horizontal steps must
 * come first, because a flexible grid derives its rows from the width the group has by then.
 */
#include "engine/ui/grid_layout_group.h"

#include <climits>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Rounds up, so a part-filled line counts as a whole one: 7 children in lines of 3 give (7 + 2) /
// 3 = 3.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (m_constraint == EGridConstraint::FIXED_COLUMN_COUNT) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == EGridConstraint::FIXED_ROW_COUNT) {
        minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // have a root of about 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    // Each column brings a cell and a gap, and the gap after the last is taken off again: 3
    // columns of 100 with spacing 10 and no padding need 330 - 10 = 320.
    SetLayoutInputForAxis(padding + (m_cellSize.x + m_spacing.x) * static_cast<float>(minColumns) - m_spacing.x,
                          padding + (m_cellSize.x + m_spacing.x) * static_cast<float>(preferredColumns) - m_spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (m_constraint == EGridConstraint::FIXED_COLUMN_COUNT) {
        minRows = CeilDiv(count, m_constraintCount);
    } else if (m_constraint == EGridConstraint::FIXED_ROW_COUNT) {
        minRows = m_constraintCount;
    } else {
        // The spacing is added to the width because the last column needs no gap after it: (320 +
        // 10) / 110 gives 3 columns for cells of 100. The 0.001 keeps a rounding error from
        // turning an exact fit into 2.
        const float width = GetRectTransform()->Size().x;
        const int cellCountX =
            Mathf::Max(1,
                       Mathf::FloorToInt((width - static_cast<float>(Padding().Horizontal()) + m_spacing.x + 0.001f) /
                                         (m_cellSize.x + m_spacing.x)));
        minRows = CeilDiv(count, cellCountX);
    }
    const float padding = static_cast<float>(Padding().Vertical());
    const float minSpace = padding + (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    // Minimum and preferred height are the same, as the number of rows is already settled by the
    // constraint or the width.
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const std::vector<RectTransform*>& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions once both axes are known.
        for (RectTransform* child : children) {
            // Both anchors are the same point, the parent's upper left corner, so a child keeps
            // the cell size instead of stretching with the group.
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    const Vector2 size = GetRectTransform()->Size();
    int cellCountX = 1;
    int cellCountY = 1;
    if (m_constraint == EGridConstraint::FIXED_COLUMN_COUNT) {
        cellCountX = m_constraintCount;
        // With fewer children than columns one row is enough: 3 columns hold 2 children in 1 row,
        // and 7 children in 3.
        if (count > cellCountX)
            cellCountY = CeilDiv(count, cellCountX);
    } else if (m_constraint == EGridConstraint::FIXED_ROW_COUNT) {
        cellCountY = m_constraintCount;
        if (count > cellCountY)
            cellCountX = CeilDiv(count, cellCountY);
    } else {
        // Both counts are taken from the group's size. The one along the start axis decides where
        // a line wraps; the other just caps the block used for alignment and mirroring.
        const RectOffset padding = Padding();
        cellCountX = m_cellSize.x + m_spacing.x <= 0.0f
            ? INT_MAX
            : Mathf::Max(1,
                         Mathf::FloorToInt((size.x - static_cast<float>(padding.Horizontal()) + m_spacing.x + 0.001f) /
                                           (m_cellSize.x + m_spacing.x)));
        cellCountY = m_cellSize.y + m_spacing.y <= 0.0f
            ? INT_MAX
            : Mathf::Max(1,
                         Mathf::FloorToInt((size.y - static_cast<float>(padding.Vertical()) + m_spacing.y + 0.001f) /
                                           (m_cellSize.y + m_spacing.y)));
    }
    // Relies on the order of EGridCorner: odd values are the right corners, values from 2 up the
    // lower ones. LOWER_RIGHT is 3, which gives 1 and 1. Reordering the enum would break this.
    const int cornerX = static_cast<int>(m_startCorner) % 2;
    const int cornerY = static_cast<int>(m_startCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (m_startAxis == EGridAxis::HORIZONTAL) {
        cellsPerMainAxis = cellCountX;
        // Cut down to the cells in use, so that a short grid is aligned by its real extent: 2
        // children in a row with room for 5 make a block 2 wide and 1 high.
        actualX = Mathf::Clamp(cellCountX, 1, Mathf::Max(count, 1));
        actualY = Mathf::Clamp(cellCountY, 1, Mathf::Max(CeilDiv(count, cellsPerMainAxis), 1));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = Mathf::Clamp(cellCountY, 1, Mathf::Max(count, 1));
        actualX = Mathf::Clamp(cellCountX, 1, Mathf::Max(CeilDiv(count, cellsPerMainAxis), 1));
    }
    // The block's size without padding, with one gap fewer than cells.
    const Vector2 required{static_cast<float>(actualX) * m_cellSize.x + static_cast<float>(actualX - 1) * m_spacing.x,
                           static_cast<float>(actualY) * m_cellSize.y + static_cast<float>(actualY - 1) * m_spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        if (m_startAxis == EGridAxis::HORIZONTAL) {
            // With 3 cells per line, child 5 lands at column 2, row 1; along the vertical axis
            // below it would be column 1, row 2.
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors within the used columns, so with 3 of them column 0 becomes 2 and a part-filled
        // last row starts at the right edge of the block.
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        // Both axes are placed in this one pass, as the column of a child can depend on the row
        // count and the other way round.
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0,
                          start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x), m_cellSize.x);
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1,
                          start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y), m_cellSize.y);
    }
}

} // namespace engine
