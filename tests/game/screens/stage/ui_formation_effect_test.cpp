// The formation-effect pattern view built from its template: the checkerboard, the wave from the
// effect's centre and where the cells settle once the tweens have run.
#include "game/screens/stage/ui_formation_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/image.h"
#include "game/player/formation/formation_effect.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/tables/rows/row_formation_ability.h"
#include "game/ui/build/ui_widgets.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

// Each test starts with the pattern view already instantiated under a canvas and one frame run.
// The pattern centre is the view's middle cell, (3, 1), so the coordinates of the asset and of the
// view coincide and the tests can name cells directly.
class UiFormationEffectInfoTest : public testing::FormationFixture {
protected:
    void SetUp() override
    {
        FormationFixture::SetUp();
        runner = std::make_unique<engine::HeadlessRunner>();
        canvas = ui::Build(ui::Canvas("Info", 0));
        RegisterFormationEffectTemplates(engine::AssetStore::Main());
        engine::GameObject* root =
            engine::AssetStore::Main().Instantiate(stage_address::kFormationEffectInfo, canvas->GetTransform());
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<UiFormationEffectInfo>();
        ASSERT_NE(view, nullptr);
        row.Key = "fa";
        row.StatType = EStat::POWER;
        row.DefaultValue = 5.0f;
        auto asset = std::make_shared<GridCoordsAsset>();
        asset->center = {3, 1};
        // A pattern cell off the small board is left out, never looked up.
        asset->coords = {{2, 1}, {4, 1}, {3, 0}, {3, 1}, {9, 9}, {-1, 0}};
        effect = std::make_unique<FormationEffect>(asset, row);
        runner->Step();
    }

    void TearDown() override
    {
        // The effect and the runner are released before the base fixture tears down what they were
        // built on, in the reverse of the order in SetUp.
        effect.reset();
        runner.reset();
        FormationFixture::TearDown();
    }

    engine::Color Colour(int h, int v) const { return view->CellAt(h, v)->imgBg.Get()->GetColor(); }

    std::unique_ptr<engine::HeadlessRunner> runner;
    engine::GameObject* canvas = nullptr;
    UiFormationEffectInfo* view = nullptr;
    Vessa::RowFormationAbility row;
    std::unique_ptr<FormationEffect> effect;
};

// The expected delay is the straight-line distance from the centre times 0.15 s. Cell (5, 1) is
// two cells away and waits 0.3 s, while the corner (0, 0) is 3 across and 1 down, so sqrt(10) *
// 0.15 = 0.474342 s.
TEST_F(UiFormationEffectInfoTest, TheWaveStartsAtTheCentreAndSpreadsAtTheSpeedScalePerCell)
{
    view->RefreshUi(effect.get());
    struct Case {
        int h, v;
        float delay;
    };
    const Case cases[] = {
        {3, 1, 0.0f}, {4, 1, 0.15f}, {3, 0, 0.15f}, {5, 1, 0.3f}, {2, 0, std::sqrt(2.0f) * 0.15f}, {0, 0, 0.474342f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(view->CellAt(c.h, c.v)->LastDelay(), c.delay, 1e-4f) << c.h << "," << c.v;
    // The view is 7 wide and 3 high. Both lookups are one step past an edge, where CellAt answers
    // null, so a caller has to check the result before using it.
    EXPECT_EQ(view->CellAt(7, 0), nullptr);
    EXPECT_EQ(view->CellAt(0, 3), nullptr);
}

TEST_F(UiFormationEffectInfoTest, PatternCellsKeepTheirColourAndTheOthersFadeBackToTheCheckerboard)
{
    view->RefreshUi(effect.get());
    // The corners start last, after about 0.47 s, so the colours can be compared only once enough
    // frames have run for the delay and the tween of the furthest cell.
    runner->Step(150);
    EXPECT_EQ(Colour(3, 1), view->centerColor);
    EXPECT_EQ(Colour(2, 1), view->validColor);
    EXPECT_EQ(Colour(3, 0), view->validColor);
    // The checkerboard goes by the parity of h + v: (0, 0) gives 0 and takes the even colour, (1,
    // 0) gives 1 and takes the odd one.
    EXPECT_EQ(Colour(0, 0), view->evenColor);
    EXPECT_EQ(Colour(1, 0), view->oddColor);

    // The same effect again redraws nothing; clearing puts the checkerboard back at once.
    view->CellAt(2, 1)->imgBg.Get()->SetColor(engine::Color::Red());
    // The red painted by hand is a marker. A redraw would bring (2, 1) back to validColor, so red
    // surviving 150 frames shows that a repeated effect is skipped.
    view->RefreshUi(effect.get());
    runner->Step(150);
    EXPECT_EQ(Colour(2, 1), engine::Color::Red());
    view->Clear();
    // No frame runs between Clear and these checks, so the colours must be set directly and not
    // through a tween. The sums are 2 + 1 = 3, odd, and 3 + 1 = 4, even.
    EXPECT_EQ(Colour(2, 1), view->oddColor);
    EXPECT_EQ(Colour(3, 1), view->evenColor);

    view->CellAt(0, 0)->DelayedRefreshUi(engine::Color::Blue(), 0.5f);
    // Twenty frames end inside the 0.5 s delay and the further 120 go well beyond it, which
    // separates a cell that waits from one that starts fading at once.
    runner->Step(20);
    EXPECT_EQ(Colour(0, 0), view->evenColor) << "still waiting";
    runner->Step(120);
    EXPECT_EQ(Colour(0, 0), engine::Color::Blue());
}

TEST_F(UiFormationEffectInfoTest, AShippedPatternLightsItsCellsAroundTheMiddleOfTheView)
{
    // The cross of four neighbours, authored around (6, 6) on its 13 x 13 sheet.
    const std::string address = "DataAsset/Formation/grid_aurel_cross.asset";
    std::ifstream shipped(std::filesystem::path(KORVANE_TEST_SOURCE_CONTENT_DIR) / address);
    ASSERT_TRUE(shipped) << address;
    // The file is copied into the fixture's content under the same address, so the load below
    // reads the shipped cells through the usual path.
    WriteCells(address, std::string(std::istreambuf_iterator<char>(shipped), {}));
    auto cross = engine::AssetStore::Main().Load<GridCoordsAsset>(address);
    ASSERT_NE(cross, nullptr);
    ASSERT_TRUE(cross->center == (GridCoordinate{6, 6}));
    FormationEffect shippedEffect(cross, row);
    view->RefreshUi(&shippedEffect);
    EXPECT_NEAR(view->CellAt(3, 1)->LastDelay(), 0.0f, 1e-4f) << "the wave starts at the view's middle";
    runner->Step(150);
    // The authored centre (6, 6) lands on the view's middle (3, 1), a shift of -3 across and -5
    // down. The neighbour (5, 6) therefore lights (2, 1), and (6, 7) lights (3, 2).
    EXPECT_EQ(Colour(3, 1), view->centerColor);
    for (const GridCoordinate lit :
         {GridCoordinate{2, 1}, GridCoordinate{4, 1}, GridCoordinate{3, 0}, GridCoordinate{3, 2}})
        EXPECT_EQ(Colour(lit.h, lit.v), view->validColor) << lit.h << "," << lit.v;
    EXPECT_EQ(Colour(1, 1), view->evenColor);
    EXPECT_EQ(Colour(1, 0), view->oddColor);
}

TEST_F(UiFormationEffectInfoTest, TheEffectViewHidesItselfWithoutAnEffectAndDrawsThePatternWithOne)
{
    auto* effectView = engine::GameObject::Create("effect", canvas->GetTransform())->AddComponent<UiFormationEffect>();
    // This component is created bare, without a template, so its pattern view has to be wired by
    // hand before the first refresh.
    effectView->FormationEffectView = view;
    effectView->RefreshUi(effect.get());
    EXPECT_NEAR(view->CellAt(4, 1)->LastDelay(), 0.15f, 1e-4f);
    EXPECT_TRUE(effectView->GetGameObject()->ActiveSelf());
    // A null effect is a valid input that means nothing to show. It deactivates the component's
    // own object, which the check above found active.
    effectView->RefreshUi(nullptr);
    EXPECT_FALSE(effectView->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace korvane
