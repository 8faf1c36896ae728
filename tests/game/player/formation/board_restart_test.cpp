// The formation board through the player object's load steps and a restart over the saved store.
#include <gtest/gtest.h>

#include "game/player/korvane_player.h"
#include "game/player/records/game_player_pref.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

// Runs the board over the fixture's store, which outlives the player object. A test changes
// something, steps the runner so that it is written, and calls StartWithBoard again to see what a
// new player reads back.
class BoardRestartTest : public testing::DicePlayerFixture {
protected:
    void SetUp() override
    {
        DicePlayerFixture::SetUp();
        Vessa::RowSlotGacha gacha;
        gacha.Key = "gacha";
        gacha.MinTier = gacha.MaxTier = 1;
        gacha.SlotCountRate = {100};
        gacha.GachaCurrencyType = "dia";
        gacha.DefaultPrice = 1;
        ASSERT_TRUE(Vessa::Tables::SlotGacha().Load({gacha}).ok);
        // Two effects with the same rate, so the test can't know which one a roll gives. It has to
        // remember the key that was rolled and compare with that after the restart.
        std::vector<Vessa::RowSlotEffect> effects(2);
        effects[0].Key = "se_a";
        effects[1].Key = "se_b";
        for (auto& effect : effects) {
            effect.Tier = 1;
            effect.Rate = 1;
            effect.MaxSlotCount = 1;
        }
        ASSERT_TRUE(Vessa::Tables::SlotEffect().Load(std::move(effects)).ok);
        // Five presets serve the indices 0 to 4, and 4 is the highest formation selected below.
        ASSERT_TRUE(Vessa::Tables::Option().Load({Vessa::RowOption("effect_preset_count", "5")}).ok);
        StartWithBoard();
    }
    // The tables are static and shared by the tests of the process, so rows left here would reach
    // tests that expect none.
    void TearDown() override
    {
        EXPECT_TRUE(Vessa::Tables::SlotGacha().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::SlotEffect().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Option().Load({}).ok);
        DicePlayerFixture::TearDown();
    }

    // A fresh run whose load steps reach the formations and the slot effects.
    void StartWithBoard()
    {
        // The old run has to go before the store is opened again and the new one is built. Player
        // and network pointers are replaced here as well, so anything a test took from the earlier
        // player is stale afterwards.
        runner.reset();
        NetworkManager::Reset();
        store.Open();
        runner = std::make_unique<engine::HeadlessRunner>();
        network = engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        runner->Step();
        // The steps are run by hand in this order, with formations ahead of slot effects and
        // OnPostLoad only after the last one. A step that can't read its text stops the start and
        // prints its error.
        for (const ETableName table : {ETableName::KorvanePlayer, ETableName::Dice, ETableName::DiceInfo,
                                       ETableName::Formation, ETableName::SlotEffectGacha}) {
            std::string error;
            IJsonSerializable<>& system = FindLoadStep(table)->make(*player);
            ASSERT_TRUE(system.LoadJson(GamePlayerPref::LoadText(system.tableName()), &error)) << error;
        }
        player->OnPostLoad();
        GiveStock("dia", 10);
    }
};

TEST_F(BoardRestartTest, ARestartKeepsTheSelectedFormationWithItsPreset)
{
    FormationSystem& formations = *player->FormationSys();
    SlotEffectGachaSystem& slots = *player->SlotEffectGachaSys();
    // Selecting a formation also switches the active preset to the same index, with no separate
    // call on the slots.
    formations.SelectFormation(2);
    EXPECT_EQ(slots.ActiveIndex(), 2);
    const std::vector<GridCoordinate> cell = {{5, 2}};
    // Passing the cell pins the roll to {5, 2}, so the test knows where to look for the effect
    // later.
    ASSERT_TRUE(slots.ActivePreset()->List()[0]->TryRefresh(&cell));
    // Copied as a string, since the effect itself belongs to the player that the restart replaces.
    const std::string effect = slots.ActivePreset()->List()[0]->Effect()->Row().Key;
    runner->Step();
    ASSERT_TRUE(store.OnDisk("Formation").has_value());
    ASSERT_TRUE(store.OnDisk("SlotEffectGacha").has_value());

    // The references formations and slots end with the old player, so the checks from here on go
    // through player again.
    StartWithBoard();
    EXPECT_EQ(player->FormationSys()->ActiveIndexRP().Value(), 2);
    ASSERT_EQ(player->SlotEffectGachaSys()->ActiveIndex(), 2);
    const SlotEffect* restored = player->SlotEffectGachaSys()->GetSlotEffect({5, 2});
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Row().Key, effect);

    // Another formation selected, and saved, without a roll: its own preset after the next start.
    player->FormationSys()->SelectFormation(4);
    runner->Step();
    StartWithBoard();
    EXPECT_EQ(player->SlotEffectGachaSys()->ActiveIndex(), 4);
    // Preset 4 was never rolled. The effect on {5, 2} belongs to preset 2 and must not show
    // through.
    EXPECT_EQ(player->SlotEffectGachaSys()->GetSlotEffect({5, 2}), nullptr);
}

TEST_F(BoardRestartTest, AutoDeployPutsADiceOnTheActivePresetsEffect)
{
    const std::vector<GridCoordinate> cell = {{5, 2}};
    ASSERT_TRUE(player->SlotEffectGachaSys()->ActivePreset()->List()[0]->TryRefresh(&cell));
    // The start-up's royal as master; its normal dice suits the effect (no tag asked).
    const std::vector<DiceDeployedData> deployed = player->AutoDeployFormation();
    ASSERT_EQ(deployed.size(), 2u);
    EXPECT_EQ(deployed[0].Coord, GridCoordinate(3, 1));
    EXPECT_EQ(deployed[1].Coord, GridCoordinate(5, 2)) << "not the free cell nearest the master";
}

} // namespace
} // namespace korvane
