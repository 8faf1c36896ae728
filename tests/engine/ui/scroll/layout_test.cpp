/*
 * Checks how grid, vertical and horizontal layout groups place and size their children, alone and
 * together with layout elements and a content size fitter. Each test builds a panel under the
 * canvas of the shared scene, sets up a group, adds child rectangles and then triggers a rebuild,
 * either at once through LayoutRebuilder or by stepping a frame so that changed groups are
 * rebuilt. Positions are read back as offsets from the panel's top-left corner, which is the frame
 * the expected numbers are written in.
 */
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "tests/engine/ui/scroll/ui_scene.h"

namespace engine::scroll_test {
namespace {

class LayoutGroupTest : public ScrollUiScene {
protected:
    // Top-left corner of a child in its parent's rectangle, y down (the layout's own frame).
    static Vector2 TopLeft(const RectTransform* child)
    {
        const Rect parent = child->ParentRect()->Rect();
        const Vector3 local = child->LocalPosition();
        const Rect own = child->Rect();
        // Both rectangles have y up, so the vertical offset runs from the parent's top edge down
        // to the child's. Going through the child's own edges instead of its local position keeps
        // the result independent of its pivot: a 100 × 40 child in the middle of a 500 × 100 panel
        // gives (200, 30).
        return {local.x + own.XMin() - parent.XMin(), parent.YMax() - (local.y + own.YMax())};
    }

    std::vector<RectTransform*> AddChildren(RectTransform* parent, int count, Vector2 size = {10.0f, 10.0f})
    {
        std::vector<RectTransform*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(MakeRect("Item" + std::to_string(i), parent->GetTransform(), size));
        return out;
    }
};

TEST_F(LayoutGroupTest, GridWithFixedColumnsPlacesElevenItemsRowByRow)
{
    RectTransform* panel = MakeRect("Grid", canvasRect->GetTransform(), {600.0f, 800.0f});
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetConstraint(EGridConstraint::FIXED_COLUMN_COUNT);
    grid->SetConstraintCount(3);
    grid->SetCellSize({100.0f, 50.0f});
    grid->SetSpacing({10.0f, 5.0f});
    // The order is left, right, top, bottom, so the first cell starts 20 in and 10 down.
    grid->SetPadding({20, 0, 10, 0});
    const std::vector<RectTransform*> items = AddChildren(panel, 11);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    for (int i = 0; i < 11; ++i) {
        const Vector2 corner = TopLeft(items[static_cast<std::size_t>(i)]);
        // A step is a cell plus its spacing, 110 across and 55 down. Item 10, the last, falls in
        // column 1 of row 3, at (130, 175).
        EXPECT_FLOAT_EQ(corner.x, 20.0f + 110.0f * static_cast<float>(i % 3)) << i;
        EXPECT_FLOAT_EQ(corner.y, 10.0f + 55.0f * static_cast<float>(i / 3)) << i;
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->Size(), (Vector2{100.0f, 50.0f}));
    }
    // Eleven items in three columns need four rows. No gap follows the last one, hence the 5 taken
    // off: 225 in all.
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 10.0f + 4.0f * 55.0f - 5.0f);
}

TEST_F(LayoutGroupTest, DirtyGroupsRebuildAtTheEndOfTheFrame)
{
    RectTransform* panel = MakeRect("Grid", canvasRect->GetTransform(), {600.0f, 800.0f});
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetConstraint(EGridConstraint::FIXED_COLUMN_COUNT);
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> items = AddChildren(panel, 3);
    EXPECT_EQ(TopLeft(items[2]), TopLeft(items[0])); // nothing placed yet
    ui.Step();
    // No cell size or spacing is set here, so this also pins the defaults: cells of 100 × 100
    // without gaps.
    EXPECT_EQ(TopLeft(items[2]), (Vector2{0.0f, 100.0f}));
    // A new child and a hidden one are noticed by the next frame's end.
    items[0]->GetGameObject()->SetActive(false);
    RectTransform* extra = MakeRect("Extra", panel->GetTransform(), {10.0f, 10.0f});
    ui.Step();
    // The hidden item gives up its cell and those behind it move up, so the new child opens the
    // second row.
    EXPECT_EQ(TopLeft(items[1]), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(TopLeft(items[2]), (Vector2{100.0f, 0.0f}));
    EXPECT_EQ(TopLeft(extra), (Vector2{0.0f, 100.0f}));
    // A setting change as well.
    grid->SetStartCorner(EGridCorner::UPPER_RIGHT);
    ui.Step();
    // The corner changes the order in which cells are filled, not where the block of cells lies.
    // Two columns take 200 of the 600 and stay at the left, so the first shown item goes to x 100,
    // not 500.
    EXPECT_EQ(TopLeft(items[1]), (Vector2{100.0f, 0.0f}));
}

TEST_F(LayoutGroupTest, VerticalGroupWithFitterSizesFromChildren)
{
    RectTransform* panel = MakeRect("Column", canvasRect->GetTransform(), {300.0f, 10.0f});
    auto* column = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({5, 5, 5, 5});
    column->SetSpacing(10.0f);
    column->SetChildForceExpandHeight(false);
    auto* fitter = panel->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(EFitMode::PREFERRED_SIZE);
    std::vector<RectTransform*> items = AddChildren(panel, 4);
    const float heights[] = {30.0f, 40.0f, 50.0f, 60.0f};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(heights[i]);
    // The ignored item adds neither its 60 nor a gap to the column, which leaves 150 for the
    // fitter to apply.
    items[3]->GetGameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(panel->Size().y, 5.0f + 30.0f + 10.0f + 40.0f + 10.0f + 50.0f + 5.0f);
    EXPECT_EQ(TopLeft(items[0]), (Vector2{5.0f, 5.0f}));
    EXPECT_EQ(TopLeft(items[1]), (Vector2{5.0f, 45.0f}));
    EXPECT_EQ(TopLeft(items[2]), (Vector2{5.0f, 95.0f}));
    EXPECT_EQ(items[2]->Size(), (Vector2{290.0f, 50.0f})); // width controlled and expanded
    EXPECT_EQ(items[3]->Size(), (Vector2{10.0f, 10.0f}));  // ignored: untouched
}

TEST_F(LayoutGroupTest, HorizontalGroupWithoutControlCentresChildren)
{
    RectTransform* panel = MakeRect("Row", canvasRect->GetTransform(), {500.0f, 100.0f});
    auto* row = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetSpacing(20.0f);
    row->SetChildAlignment(EChildAlignment::MIDDLE_CENTER);
    std::vector<RectTransform*> items = AddChildren(panel, 2, {100.0f, 40.0f});
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // 220 wide in 500: 140 free on each side; 40 high in 100: 30 above.
    EXPECT_EQ(TopLeft(items[0]), (Vector2{140.0f, 30.0f}));
    // The first child's 140, its width of 100 and the spacing of 20.
    EXPECT_EQ(TopLeft(items[1]), (Vector2{260.0f, 30.0f}));
    EXPECT_EQ(items[1]->Size(), (Vector2{100.0f, 40.0f}));
}

TEST_F(LayoutGroupTest, FlexibleChildrenShareTheFreeSpace)
{
    RectTransform* panel = MakeRect("Row", canvasRect->GetTransform(), {400.0f, 100.0f});
    // With forced expansion off, only the flexible width set below decides who gets the free
    // space.
    panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpandWidth(false);
    std::vector<RectTransform*> items = AddChildren(panel, 2);
    auto* fixed = items[0]->GetGameObject()->AddComponent<LayoutElement>();
    fixed->SetPreferredWidth(100.0f);
    auto* flexible = items[1]->GetGameObject()->AddComponent<LayoutElement>();
    flexible->SetPreferredWidth(50.0f);
    flexible->SetFlexibleWidth(1.0f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(items[0]->Size().x, 100.0f);
    // The preferred widths take 150 of the 400. The other 250 go to the one child with a flexible
    // width: 50 + 250.
    EXPECT_FLOAT_EQ(items[1]->Size().x, 300.0f);
    EXPECT_FLOAT_EQ(TopLeft(items[1]).x, 100.0f);
}

} // namespace
} // namespace engine::scroll_test
