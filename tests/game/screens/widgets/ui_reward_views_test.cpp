// The reward cell built from its template: the amount, the bonus mark, the one panel of the
// reward's type (the item's icon, the dice with its rank experience, none for a type without a
// panel) and its pop-in; a panel given a reward of another class draws nothing.
#include "game/screens/widgets/ui_reward_views.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/image.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/tables/rows/row_item.h"
#include "game/ui/build/ui_widgets.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

using reward_views::UiRewardCell;
using reward_views::UiRewardPanelDice;

// A reward of an item type no panel draws.
class RewardOfType final : public RewardContainer {
public:
    // Value belongs to the base class, so it is assigned in the body and cannot stand in the
    // initialiser list.
    RewardOfType(EItemType type, std::int64_t value) : m_type(type) { Value = value; }
    // Returns a reference, so the key has to live in a member and not in a temporary.
    const std::string& Key() const override { return m_key; }
    EItemType Type() const override { return m_type; }
    EResult Receive(bool) override { return EResult::SUCCESS; }
    bool IsReceived() const override { return false; }

private:
    EItemType m_type;
    std::string m_key = "user_exp";
};

// Holds one cell instantiated from its template, with a currency row and a dice row loaded so that
// both panels have an icon to show. The helpers look parts up by their path below the cell.
class RewardCellTest : public testing::DiceTablesFixture {
protected:
    void SetUp() override
    {
        // The runner is made before the base fixture is set up and reset after it is torn down, so
        // it spans everything the fixture creates.
        runner = std::make_unique<engine::HeadlessRunner>();
        DiceTablesFixture::SetUp();
        ASSERT_TRUE(Vessa::Tables::Item()
                        .Load({Vessa::RowItem("gold", "", "", EItemType::CURRENCY, true, 0, 0, 1'000'000,
                                              "Atlas/item.spriteatlas[gold]")})
                        .ok);
        auto row = testing::MakeDiceRow("dice_epic", EDiceType::NORMAL, 5);
        row.IconAddr = "Sprite/dice_epic_icon";
        ASSERT_TRUE(Vessa::Tables::Dice().Load({row}).ok);
        // Both sets are needed: the reward cell's dice panel contains a dice icon, iconDice, whose
        // sprite the tests read.
        RegisterDiceWidgetTemplates(engine::AssetStore::Main());
        RegisterRewardViewTemplates(engine::AssetStore::Main());
        canvas = ui::Build(ui::Canvas("Screen", 0));
        engine::GameObject* object =
            engine::AssetStore::Main().Instantiate(widget_address::kRewardFullCell, canvas->GetTransform());
        ASSERT_NE(object, nullptr);
        cell = object->GetComponent<UiRewardCell>();
        ASSERT_NE(cell, nullptr);
    }
    void TearDown() override
    {
        DiceTablesFixture::TearDown();
        runner.reset();
    }

    // Gives null when no child has that path, so a caller that dereferences the result relies on
    // the template's names.
    engine::GameObject* Part(const char* path) const
    {
        engine::Transform* found = cell->GetTransform()->Find(path);
        return found ? found->GetGameObject() : nullptr;
    }
    // Reads the part's own active flag, not that of its parents. A path that finds nothing also
    // counts as hidden, so a false result says something only because the same path is seen shown
    // in another case.
    bool Shown(const char* path) const
    {
        engine::GameObject* part = Part(path);
        return part && part->ActiveSelf();
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    engine::GameObject* canvas = nullptr;
    UiRewardCell* cell = nullptr;
};

TEST_F(RewardCellTest, ShowsTheAmountTheBonusMarkAndOnlyThePanelOfTheRewardsType)
{
    const auto gold = RewardContainer::Create(EItemType::CURRENCY, "gold", 150, true);
    // The 7 is the rank experience that the panel prints as "Exp +7", and the 1 after the
    // generated dice is the amount printed as "x1".
    const auto dice = std::make_shared<RewardDice>(
        std::make_shared<const Vessa::GeneratedDice>(Vessa::GeneratedDice::Make("dice_epic", 3, 7, 1)), 1, false);
    const RewardOfType exp(EItemType::EXP, 40);
    struct Case {
        const RewardContainer* reward;
        const char* value;
        bool bonus, currency, dice;
    };
    // One cell reused for each in turn, as a pool hands it out.
    for (const Case& c : {Case{gold.get(), "x150", true, true, false}, Case{dice.get(), "x1", false, false, true},
                          Case{&exp, "x40", false, false, false}}) {
        SCOPED_TRACE(c.value);
        // The order matters: the dice case must hide the currency panel and the bonus mark left by
        // the gold case, and the last case must hide the dice panel without showing another.
        cell->RefreshUi(*c.reward);
        EXPECT_EQ(cell->TxtValue->ParsedText(), c.value);
        EXPECT_EQ(cell->goBonus->ActiveSelf(), c.bonus);
        EXPECT_EQ(Shown("PanelBody/panelCurrency"), c.currency);
        EXPECT_EQ(Shown("PanelBody/panelDice"), c.dice);
    }
    // The case before this one left no panel shown, so the currency panel has to come back as well
    // as draw its icon.
    cell->RefreshUi(*gold);
    EXPECT_EQ(Part("PanelBody/panelCurrency/IconCurrency")->GetComponent<engine::Image>()->Sprite(),
              "Atlas/item.spriteatlas[gold]");
    cell->RefreshUi(*dice);
    EXPECT_EQ(Part("PanelBody/panelDice/iconDice/imgBody")->GetComponent<engine::Image>()->Sprite(),
              "Sprite/dice_epic_icon");
    EXPECT_EQ(Part("PanelBody/panelDice/goRankExp/txtRankExp")->GetComponent<UiText>()->ParsedText(), "Exp +7");

    // Handed a reward of another class, the dice panel keeps what it drew.
    auto* panel = Part("PanelBody/panelDice")->GetComponent<UiRewardPanelDice>();
    // Calls the panel directly, past the cell's choice by type, which would not send a currency
    // reward here.
    panel->RefreshUi(*gold);
    EXPECT_EQ(Part("PanelBody/panelDice/iconDice/imgBody")->GetComponent<engine::Image>()->Sprite(),
              "Sprite/dice_epic_icon");
    // Null stands for no panel. The dice panel was shown by the last cell refresh, so this has to
    // hide it.
    cell->RefreshPanel(nullptr);
    EXPECT_FALSE(Shown("PanelBody/panelCurrency"));
    EXPECT_FALSE(Shown("PanelBody/panelDice"));
}

TEST_F(RewardCellTest, PopsInFromHalfSizeWithAnOvershootEachTimeItIsShown)
{
    engine::Transform* body = Part("PanelBody")->GetTransform();
    // The second round starts from a body already at full scale, so it proves that the start scale
    // is set again at each showing.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        cell->GetGameObject()->SetActive(false);
        cell->GetGameObject()->SetActive(true);
        // Checked before a frame has run: the start scale is set by the activation itself, so the
        // body is never drawn at full size first.
        EXPECT_FLOAT_EQ(body->LocalScale().x, UiRewardCell::kTweenStartScale);
        float largest = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            // The tween is cut into 30 slices and the scale read after each one, because the
            // overshoot has settled by the end and a single long step would miss it.
            runner->StepSeconds(cell->TweenTime / 30.0f);
            largest = std::max(largest, body->LocalScale().x);
        }
        EXPECT_GT(largest, 1.0f) << "the elastic ease overshoots";
        // A little extra time covers rounding in the sum of the slices, so that the tween has
        // surely ended when the final scale is read.
        runner->StepSeconds(0.1);
        EXPECT_NEAR(body->LocalScale().x, 1.0f, 1e-4f);
    }
}

} // namespace
} // namespace korvane
