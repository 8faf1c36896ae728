// The dice icon built from its template: what a refresh shows, and the grade sound of the next
// showing.
#include "game/screens/widgets/ui_icon_dice.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player/dice/dice_class.h"
#include "game/screens/widgets/const_str.h"
#include "game/ui/build/ui_widgets.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

// Each test gets a fresh icon instantiated from the registered template under its own canvas, and
// a level 3 dice made from a row loaded here.
class UiIconDiceTest : public testing::DiceTablesFixture {
protected:
    void SetUp() override
    {
        DiceTablesFixture::SetUp();
        auto row = testing::MakeDiceRow("dice_epic", EDiceType::NORMAL, 5);
        row.Grade = EDiceGrade::EPIC;
        row.IconAddr = "Sprite/dice_epic_icon";
        // The row is loaded before the dice is made, as the dice is given only the key and not the
        // row.
        ASSERT_TRUE(Vessa::Tables::Dice().Load({row}).ok);
        dice = std::make_unique<DiceClass>("dice_epic", 3, 0, 1);
        dice->Initialize();
        // Registration comes before Instantiate, which finds the template by its address.
        RegisterDiceWidgetTemplates(engine::AssetStore::Main());
        canvas = ui::Build(ui::Canvas("Screen", 0));
        engine::GameObject* object =
            engine::AssetStore::Main().Instantiate(widget_address::kIconDice, canvas->GetTransform());
        // A fatal failure in SetUp keeps the test body from running, so the tests use the icon
        // without checking it again.
        ASSERT_NE(object, nullptr);
        icon = object->GetComponent<UiIconDice>();
        ASSERT_NE(icon, nullptr);
    }

    void TearDown() override
    {
        // The fixture's members outlive TearDown, so the dice is dropped by hand before the base
        // takes its tables down.
        dice.reset();
        DiceTablesFixture::TearDown();
    }

    std::unique_ptr<DiceClass> dice;
    engine::GameObject* canvas = nullptr;
    UiIconDice* icon = nullptr;
};

TEST_F(UiIconDiceTest, ShowsTheBodyAndTheDotsOfTheDicesLevel)
{
    // Set before the refresh, because the refresh is what gives the dots their size.
    icon->DotsScale = {24.0f, 18.0f};
    icon->RefreshUi(dice.get());
    EXPECT_EQ(icon->imgBody.Get()->Sprite(), "Sprite/dice_epic_icon");
    engine::Image* dots = icon->imgDots.Get();
    EXPECT_EQ(dots->Sprite(), "Atlas/dice_common.spriteatlas[dots_3]");
    EXPECT_EQ(engine::RectTransform::Of(dots->GetGameObject())->SizeDelta(), (engine::Vector2{24.0f, 18.0f}));

    // A null dice is accepted and changes nothing, so the sprite from the first refresh must still
    // be there.
    icon->RefreshUi(nullptr);
    EXPECT_EQ(icon->imgBody.Get()->Sprite(), "Sprite/dice_epic_icon") << "none leaves the icon as it is";
}

TEST_F(UiIconDiceTest, TheNextShowingAfterARefreshSoundsOnceWhenAGradeSoundIsSet)
{
    icon->RefreshUi(dice.get());
    // Hiding first makes the next call a real change from hidden to shown, which is what counts as
    // a showing.
    icon->GetGameObject()->SetActive(false);
    icon->GetGameObject()->SetActive(true);
    EXPECT_NE(icon->HeldDice(), nullptr) << "without grade sounds the dice stays held";

    // The entry's grade matches the one SetUp gives the row. The dice is still held from the
    // refresh above, so this showing is the first to find a sound entry for it.
    icon->sfxDiceGrade = {{EDiceGrade::EPIC, ""}};
    icon->GetGameObject()->SetActive(false);
    icon->GetGameObject()->SetActive(true);
    EXPECT_EQ(icon->HeldDice(), nullptr) << "dropped once it sounded";
}

TEST(ConstStrTest, GradeTextsAreEmptyForAValueThatIsNoGrade)
{
    EXPECT_EQ(ConstStr::LK_GradeTextColored(EDiceGrade::LEGEND), "RICH_TEXT_TIER_LEGEND");
    // LEGEND is 2, so 3 is the first value past the grades and -1 the first below them.
    EXPECT_EQ(ConstStr::LK_GradeTextColored(static_cast<EDiceGrade>(3)), "");
    EXPECT_EQ(ConstStr::LK_GradeTextColored(static_cast<EDiceGrade>(-1)), "");
    EXPECT_EQ(ConstStr::GradeTextColored(static_cast<EDiceGrade>(3)), "");
    EXPECT_EQ(ConstStr::GradeTextColored(EDiceGrade::RARE).rfind("<color=#29C5FF>", 0), 0u);
}

} // namespace
} // namespace korvane
