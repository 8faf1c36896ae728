// The player's dice units in a whole stage: built from the active formation when play starts,
// tweened into place, followed by the cameras through the master; the slot effect of a unit's
// cell reaches its skills of the effect's tag; the master's death loses the stage and a retry
// builds fresh units; a formation without a master cannot start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/battle/dice/dice_controller.h"
#include "game/battle/dice/dice_templates.h"
#include "game/battle/stage/stage_player.h"
#include "game/battle_events/battle_events.h"
#include "game/player/formation/slot_effect_gacha.h"
#include "game/player/korvane_player.h"
#include "game/skills/active_skill.h"
#include "game/skills/skill_modifier.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/rows/row_skill_ability.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/tables/rows/row_slot_gacha.h"
#include "tests/game/battle/stage/stage_mode_fixture.h"

namespace korvane {
namespace {

using S = EGameState;
// Units exist as soon as Start() returns, but take over their bodies only when this tween has
// ended; checks on bodies therefore wait for it.
constexpr double kTween = StagePlayer::tweenFormationDur;

// Tests first fill any tables they need, then call Deploy(), Enter() and Start() in that order.
// The unit on the centre cell (3, 1) becomes the master, and without one there the stage does not
// start.
class StageDiceUnitsTest : public testing::StageModeFixture {
protected:
    void SetUp() override
    {
        StageModeFixture::SetUp();
        std::ifstream in(std::filesystem::path(KORVANE_SOURCE_CONTENT) / "Animator" / "dice.controller");
        std::stringstream table;
        table << in.rdbuf();
        Write(std::string(kDiceStateTableAddress), table.str());
        Vessa::RowDice row;
        row.Key = "dice_test";
        row.PrefabAddr = "Dice/dice_test.prefab";
        row.DiceType = EDiceType::ROYAL;
        row.LevelMax = 7;
        // Well below the 1000 damage dealt later, even with the armour of 10, so a single hit is
        // fatal.
        row.Hp = 100;
        row.Armor = 10;
        ASSERT_TRUE(Vessa::Tables::Dice().Load({row}).ok);
        // The player is made here but loaded in Deploy(), so a test can choose the cells and
        // change the tables before its dice are built.
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
    }
    void TearDown() override
    {
        // These tables are shared between tests. All five are emptied whichever test ran, and
        // EXPECT lets the rest go on if one fails.
        EXPECT_TRUE(Vessa::Tables::Dice().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Skill().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::SkillAbility().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::SlotEffect().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::SlotGacha().Load({}).ok);
        StageModeFixture::TearDown();
    }

    // Two owned dice on the given cells of the first formation (the centre is (3, 1)).
    void Deploy(GridCoordinate first, GridCoordinate second)
    {
        std::string error;
        ASSERT_TRUE(player->MakeDiceSys().LoadJson(
            R"({"DiceData":[{"Key":"dice_test","Uid":0,"Level":1},{"Key":"dice_test","Uid":1,"Level":1}]})", &error))
            << error;
        // Writes a coordinate as JSON: {3, 1} becomes {"h":3,"v":1}.
        const auto cell = [](GridCoordinate c) {
            return R"({"h":)" + std::to_string(c.h) + R"(,"v":)" + std::to_string(c.v) + "}";
        };
        // Dice are named by Uid, so they must be loaded before this: Uid 0 goes to the first cell
        // and Uid 1 to the second.
        ASSERT_TRUE(player->MakeFormationSys().LoadJson(R"({"activeIndex":0,"list":[{"Index":0,"DeployedDatas":[)"
                                                        R"({"Uid":0,"Coord":)" +
                                                            cell(first) + R"(},{"Uid":1,"Coord":)" + cell(second) +
                                                            "}]}]}",
                                                        &error))
            << error;
        player->OnPostLoad();
    }

    // The stage's adapter of the player object (attached once the stage scene is built).
    StagePlayer* Units() const { return StagePlayer::Of(*player); }

    KorvanePlayer* player = nullptr;
};

TEST_F(StageDiceUnitsTest, TheMastersDeathLosesTheStageAndARetryBuildsFreshUnits)
{
    // The first dice takes the centre and so becomes the master; the second stands one cell to its
    // left.
    Deploy({3, 1}, {2, 1});
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 30)});
    ASSERT_NE(Units(), nullptr) << "the stage scene plays the player object through its adapter";
    EXPECT_EQ(GamePlayer::Active(), Units());
    EXPECT_EQ(Units()->GetTransform(), player->GetTransform()) << "no master before play";
    std::vector<std::string> falls;
    // The handler writes to falls by reference. Declared after it, the connection is destroyed
    // first, so no late event can reach a dead vector.
    engine::ScopedConnection fell =
        BattleEvents::onPlayerDeath().Connect([&](const DeathRecord& death) { falls.push_back(death.DiceKey); });
    Start();
    ASSERT_EQ(Units()->DiceControllers().size(), 2u);
    auto* master = dynamic_cast<DiceController*>(Units()->MasterController());
    ASSERT_NE(master, nullptr);
    // Kept for the end of the test, where it must read as empty once this unit is gone.
    const engine::Ref<DiceController> firstMaster(master);
    EXPECT_EQ(master->OriginCoord(), (GridCoordinate{3, 1}));
    EXPECT_EQ(master->ActorTransform(), nullptr) << "possessed once the tween ends";
    StepSeconds(kTween + 0.1);
    ASSERT_NE(master->ActorTransform(), nullptr);
    EXPECT_EQ(Units()->GetTransform(), master->ActorTransform()) << "the cameras follow the master";
    EXPECT_EQ(Units()->diceHp(), 100.0);
    EXPECT_NE(master->Gauge(), nullptr);
    auto* follower = dynamic_cast<DiceController*>(Units()->DiceControllers()[1]);
    // One column to the left is -0.6 world units: (2 - 3) * 0.6.
    EXPECT_NEAR(follower->GetTransform()->Position().x - master->GetTransform()->Position().x, -0.6f, 1e-4f);

    master->OwnActor()->TakeDamage([] {
        SDamageInfo hit;
        hit.SetDamage(1000, false);
        return hit;
    }());
    // Short enough to catch the death state before the result appears; with the 1 s step below the
    // wait comes to 1.1 s.
    StepSeconds(0.1);
    EXPECT_EQ(LastState(), S::ON_PLAYER_DEATH);
    // Comparing the whole list also shows that the follower's survival brought no announcement of
    // its own.
    EXPECT_EQ(falls, std::vector<std::string>{"dice_test"}) << "the master's fall is announced once";
    EXPECT_TRUE(follower->Invincible());
    StepSeconds(1.0);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->clearType, EGameClearType::DEATH);
    EXPECT_TRUE(Units()->DiceControllers().empty()) << "the units are cleared away with the stage";
    EXPECT_EQ(Units()->MasterController(), nullptr);
    // With the units gone, the adapter falls back to the player's own transform, as before play.
    EXPECT_EQ(Units()->GetTransform(), player->GetTransform());

    ASSERT_TRUE(ui->Tap("popupResult/btnRetry"));
    // Covers the change of state from the tap on retry to the ready state.
    StepSeconds(1.2);
    EXPECT_EQ(LastState(), S::ON_READY_FOR_PLAY);
    EXPECT_EQ(player->KillCount().Value(), 0);
    Start();
    StepSeconds(kTween + 0.1);
    ASSERT_NE(Units()->MasterController(), nullptr);
    // A new unit may take the old one's memory: its handle tells them apart.
    EXPECT_FALSE(firstMaster) << "the first attempt's master is gone";
    EXPECT_EQ(Units()->diceHp(), 100.0) << "the dice start the new attempt whole";
}

TEST_F(StageDiceUnitsTest, TheSlotEffectOfAUnitsCellReachesItsSkillsOfTheEffectsTagWhenPlayStarts)
{
    // The effect adds a modifier to each skill it reaches; it lies on the master's cell only.
    Write("Skill/Modifier/mod_extra.asset", R"({"Key": "mod_extra", "Context": {"Identifier": "mod_extra"}})");
    ASSERT_TRUE(
        Vessa::Tables::SkillAbility()
            .Load({Vessa::RowSkillAbility("sa_extra", {EModifyType::ADD_MODIFIER}, {EModifyOperate::ADDRESS},
                                          {"Skill/Modifier/mod_extra.asset"}, "", "", "", EBodyPointType::NONE)})
            .ok);
    // The chain under test: the cell's gacha entry names se_extra, which names the ability
    // sa_extra, which adds the modifier mod_extra to skills tagged PIERCING.
    Vessa::RowSlotEffect effect;
    effect.Key = "se_extra";
    effect.Tier = 1;
    effect.DiceTag = ESkillAttributeTag::PIERCING;
    effect.AbilityTable = EAbilityTable::SKILL;
    effect.Ability = "sa_extra";
    ASSERT_TRUE(Vessa::Tables::SlotEffect().Load({effect}).ok);
    Vessa::RowSlotGacha gacha;
    gacha.Key = "gacha_a";
    gacha.RequireLevel = 1;
    gacha.MinTier = gacha.MaxTier = 1;
    ASSERT_TRUE(Vessa::Tables::SlotGacha().Load({gacha}).ok);
    Vessa::RowSkill piercing, scatter;
    piercing.Key = "sk_piercing";
    // Two tags, of which only PIERCING matches the effect: one match is enough.
    piercing.ActiveSkillTag = {ESkillAttributeTag::PIERCING, ESkillAttributeTag::BOUNCE};
    scatter.Key = "sk_scatter";
    scatter.ActiveSkillTag = {ESkillAttributeTag::SCATTER};
    ASSERT_TRUE(Vessa::Tables::Skill().Load({piercing, scatter}).ok);
    // The row is copied before Load() replaces the table's contents, and the new version must be
    // in place before Deploy() builds the dice from it.
    Vessa::RowDice row = *Vessa::Tables::Dice().Get("dice_test");
    row.ActiveSkills = {"sk_piercing"};
    ASSERT_TRUE(Vessa::Tables::Dice().Load({row}).ok);

    Deploy({3, 1}, {2, 1});
    std::string error;
    // The effect lies on (3, 1) alone, in a grid of the same 7 by 3 cells as the formation.
    ASSERT_TRUE(player->MakeSlotEffectGachaSys().LoadJson(
        R"({"ActiveIndex":0,"List":[{"GridInfo":{"horizontalCount":7,"verticalCount":3},)"
        R"("List":[{"Key":"gacha_a","EffectKey":"se_extra","Coords":[{"h":3,"v":1}]}]}]})",
        &error))
        << error;
    ASSERT_NE(player->SlotEffectGachaSys()->GetSlotEffect({3, 1}), nullptr);
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 30)});
    Start();
    ASSERT_EQ(Units()->DiceControllers().size(), 2u);
    auto* master = dynamic_cast<DiceController*>(Units()->MasterController());
    auto* follower = dynamic_cast<DiceController*>(Units()->DiceControllers()[1]);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(follower, nullptr);
    // Added to the master after Start() but before the tween has run, so it is already there when
    // the effect is handed out and can show that the tag is checked.
    master->ApplySkill(std::make_unique<ActiveSkill>(Vessa::Tables::Skill().Get("sk_scatter"), 1), false);
    ASSERT_EQ(master->Skills().size(), 2u);
    ASSERT_EQ(follower->Skills().size(), 1u);

    // Past the placement and into play: the units are bound and the effect was handed out.
    StepSeconds(kTween + 1.0);
    ASSERT_EQ(LastState(), S::ON_PLAY);
    ASSERT_NE(master->ActorTransform(), nullptr);
    // Counts the modifiers and does not just look for one, so an effect handed out twice would
    // give 2 and fail.
    const auto added = [](const Skill& skill) {
        int count = 0;
        for (const auto& modifier : skill.Modifiers())
            count += modifier->Identifier == "mod_extra";
        return count;
    };
    EXPECT_EQ(added(*master->Skills()[0]), 1) << "the master's skill of the effect's tag";
    EXPECT_EQ(added(*master->Skills()[1]), 0) << "a skill without the effect's tag";
    // One cell effect gives one ability, however many skills the master has.
    EXPECT_EQ(master->AbilitySys().Abilities().size(), 1u);
    EXPECT_EQ(added(*follower->Skills()[0]), 0) << "a unit on a cell without an effect";
    EXPECT_TRUE(follower->AbilitySys().Abilities().empty());
}

TEST_F(StageDiceUnitsTest, AFormationWithoutAMasterCannotStart)
{
    // Neither (2, 1) nor (4, 1) is the centre (3, 1), so this formation has two dice but no
    // master.
    Deploy({2, 1}, {4, 1});
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 30)});
    EXPECT_FALSE(player->IsFormationReady());
    Start();
    // Gives a start that was wrongly accepted time to show itself; the state must still be ready,
    // with no units built.
    StepSeconds(1.0);
    EXPECT_EQ(LastState(), S::ON_READY_FOR_PLAY);
    EXPECT_TRUE(Units()->DiceControllers().empty());
}

} // namespace
} // namespace korvane
