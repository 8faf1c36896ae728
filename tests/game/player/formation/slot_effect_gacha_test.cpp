/*
 * Tests the gachas that put skill effects on board cells, from the single roll up to the saved
 * record of the whole system. The system keeps one preset per formation, and the formation index
 * chooses which one is active. A roll picks an effect other than the present one, then a number of
 * cells, and pays for it; when a step is refused, effect, cells and stock stay as they were.
 * Gachas of one preset must not share a cell, so a roll depends on what its neighbours hold. Tests
 * take a snapshot before a refused roll or a reload and compare afterwards.
 */
#include "game/player/formation/slot_effect_gacha.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "game/player/records/json_record_io.h"
#include "tests/game/player/formation/slot_effect_fixture.h"

namespace korvane {
namespace {

class SlotEffectGachaTest : public testing::SlotEffectFixture {
protected:
    static std::vector<GridCoordinate> Cells(const SlotEffectGacha& gacha)
    {
        std::vector<GridCoordinate> cells;
        for (const SlotEffectWithCoord& cell : gacha.EffectCoords())
            cells.push_back(cell.Coord);
        return cells;
    }
    static std::string EffectKey(const SlotEffectGacha& gacha)
    {
        // A gacha that has not rolled has no effect, and "none" stands in for its key so that
        // comparisons need no null check.
        return gacha.Effect() ? gacha.Effect()->Row().Key : std::string("none");
    }
};

TEST_F(SlotEffectGachaTest, PresetsHoldTheNormalGachasAndAtLeastOnePerFormation)
{
    struct Case {
        const char* option;
        std::size_t presets;
    };
    // The option can raise the number of presets but not lower it below the five formations: "3"
    // gives 5, a text that is no number also gives 5, and "7" gives 7.
    for (const Case c : {Case{"5", 5}, Case{"3", 5}, Case{"seven", 5}, Case{"7", 7}}) {
        SCOPED_TRACE(c.option);
        SetPresetCount(c.option);
        MakeSystem();
        ASSERT_EQ(system->List().size(), c.presets);
        for (const auto& preset : system->List()) {
            ASSERT_EQ(preset->List().size(), 3u) << "the EVENT row makes no gacha";
            // The order of the table is kept, and Index is the place within the preset.
            EXPECT_EQ(preset->List()[1]->Row().Key, "gacha_tenth");
            EXPECT_EQ(preset->List()[1]->Index(), 1);
            EXPECT_EQ(preset->List()[0]->Effect(), nullptr);
        }
    }
}

TEST_F(SlotEffectGachaTest, TheCellCountFollowsTheWeightsWithinTheEffectsMaximum)
{
    // Two effects, so that every re-roll has a candidate; the first gacha weighs [70, 20, 10].
    auto rollCounts = [&](int maxSlotCount, int rolls) {
        const auto tag = ESkillAttributeTag::PIERCING;
        // Both effects have the same cell limit, so the counts do not depend on which of the two a
        // roll picks. The system is made after the load and so starts from these rows.
        EXPECT_TRUE(Vessa::Tables::SlotEffect()
                        .Load({Effect("se_a", 1, maxSlotCount, tag, EAbilityTable::STAT, "stat_mid"),
                               Effect("se_b", 1, maxSlotCount, tag, EAbilityTable::STAT, "stat_mid")})
                        .ok);
        MakeSystem();
        std::array<int, 4> counts{};
        for (int i = 0; i < rolls; ++i) {
            EXPECT_TRUE(GachaAt(0).TryRefresh());
            // Index 0 would count rolls without a cell. The cut to 3 keeps the index inside the
            // array even if a roll gave more cells.
            ++counts[std::min<std::size_t>(GachaAt(0).EffectCoords().size(), 3)];
        }
        return counts;
    };
    constexpr int kRolls = 10'000;
    const std::array<int, 4> three = rollCounts(3, kRolls);
    EXPECT_EQ(three[0], 0);
    EXPECT_NEAR(three[1] / double(kRolls), 0.70, 0.01);
    EXPECT_NEAR(three[2] / double(kRolls), 0.20, 0.01);
    EXPECT_NEAR(three[3] / double(kRolls), 0.10, 0.01);
    // 10,000 rolls at 2 tickets leave 980,000. This must be read before the next rollCounts call,
    // which pays from the same stock.
    EXPECT_EQ(DiceWallet::Stock(kTicket), 1'000'000 - 2 * kRolls) << "each roll pays its price";

    // With a limit of one cell, the weights 20 and 10 for two and three cells no longer count.
    const std::array<int, 4> one = rollCounts(1, 1000);
    EXPECT_EQ(one[1], 1000) << "an effect of one cell always lands on one";
}

TEST_F(SlotEffectGachaTest, ARerollNeverGivesTheSameEffectAndWithoutAnotherOneNothingIsPaid)
{
    MakeSystem();
    SlotEffectGacha& first = GachaAt(0);
    std::string last = "none";
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(first.TryRefresh());
        // The first comparison is with "none"; from the second roll on, it is with the effect held
        // just before.
        EXPECT_NE(EffectKey(first), last);
        last = EffectKey(first);
    }
    // This gacha draws from tier 2 alone, where se_tier2 is the one effect. The first roll can
    // take it, and the second finds nothing else.
    SlotEffectGacha& tier2 = GachaAt(2);
    ASSERT_TRUE(tier2.TryRefresh());
    EXPECT_EQ(EffectKey(tier2), "se_tier2");
    const auto cells = Cells(tier2);
    const auto stock = DiceWallet::Stock(kTicket);
    int updates = 0;
    tier2.onUpdated.Add([&](SlotEffectGacha&, const SlotEffectGachaModifiedInfo&) { ++updates; });
    EXPECT_FALSE(tier2.TryRefresh()) << "its only candidate is its own effect";
    EXPECT_EQ(EffectKey(tier2), "se_tier2");
    EXPECT_EQ(Cells(tier2), cells);
    EXPECT_EQ(DiceWallet::Stock(kTicket), stock);
    // A refused roll is also silent, so a listener may take an update as a roll that happened.
    EXPECT_EQ(updates, 0);
}

TEST_F(SlotEffectGachaTest, GachasOfAPresetNeverShareACell)
{
    MakeSystem();
    ASSERT_TRUE(GachaAt(2).TryRefresh());
    for (int round = 0; round < 200; ++round) {
        // Gachas 0 and 1 roll in turn while gacha 2 keeps the cell from its single roll. At most 3
        // + 1 + 1 of the 21 cells are taken, so no roll lacks room. Gacha 1 asks for level 10 and
        // the level is 1: TryRefresh does not look at the lock.
        ASSERT_TRUE(GachaAt(static_cast<std::size_t>(round % 2)).TryRefresh());
        std::set<std::pair<int, int>> seen;
        // The insert fails on a cell already seen, whichever gacha holds it, so one set checks the
        // three against each other.
        for (std::size_t g = 0; g < 3; ++g)
            for (const GridCoordinate cell : Cells(GachaAt(g)))
                ASSERT_TRUE(seen.insert({cell.h, cell.v}).second) << "round " << round;
    }
}

TEST_F(SlotEffectGachaTest, OnlyFreeOpenCellsAreDrawnAndNoneLeftRefusesTheRoll)
{
    MakeSystem();
    // The cell {0, 0} is listed twice on purpose; the free cells below name it once.
    const std::vector<GridCoordinate> open = {{0, 0}, {1, 0}, {0, 0}};
    SlotEffectGacha& a = GachaAt(0);
    SlotEffectGacha& b = GachaAt(2);
    const std::vector<GridCoordinate> justFirst = {{0, 0}};
    ASSERT_TRUE(a.TryRefresh(&justFirst));
    EXPECT_EQ(Cells(a), justFirst) << "the count is cut to the one free cell";
    // The first gacha holds {0, 0}, which leaves {1, 0} of the open cells.
    EXPECT_EQ(b.GetEntrySlotCoords(&open), (std::vector<GridCoordinate>{{1, 0}}));
    ASSERT_TRUE(b.TryRefresh(&open));
    EXPECT_EQ(Cells(b), (std::vector<GridCoordinate>{{1, 0}}));
    // Its own old cell is free for a gacha's next roll.
    EXPECT_EQ(a.GetEntrySlotCoords(&open), justFirst);

    const auto stock = DiceWallet::Stock(kTicket);
    // {0, 0} and {1, 0} are both held now, so the roll ends without an effect and without taking
    // the price.
    EXPECT_FALSE(GachaAt(1).TryRefresh(&open)) << "every open cell is held by the other gachas";
    EXPECT_EQ(GachaAt(1).Effect(), nullptr);
    EXPECT_EQ(DiceWallet::Stock(kTicket), stock);
    // Without open cells given, every board cell column by column.
    const auto& all = GachaAt(1).GetEntrySlotCoords();
    // 21 cells less the two held ones. In column order the list starts {0, 1}, {0, 2}, {1, 1}, as
    // {0, 0} and {1, 0} are skipped.
    ASSERT_EQ(all.size(), 19u);
    EXPECT_EQ(all.front(), GridCoordinate(0, 1));
    EXPECT_EQ(all[2], GridCoordinate(1, 1));
}

TEST_F(SlotEffectGachaTest, AFailedPaymentOrAnEffectOfNoCellChangesNothing)
{
    MakeSystem();
    SlotEffectGacha& gacha = GachaAt(0);
    ASSERT_TRUE(gacha.TryRefresh());
    const std::string key = EffectKey(gacha);
    const auto cells = Cells(gacha);
    const auto value = gacha.Value();
    // One ticket against a price of 2.
    GiveStock(kTicket, 1);
    EXPECT_FALSE(gacha.TryRefresh());
    EXPECT_EQ(EffectKey(gacha), key);
    EXPECT_EQ(Cells(gacha), cells);
    EXPECT_EQ(gacha.Value(), value);
    EXPECT_EQ(DiceWallet::Stock(kTicket), 1);

    GiveStock(kTicket, 10);
    // The cell limit is 0 here. A second system is made after the load, and its tier-2 gacha finds
    // this effect as its one candidate; the 10 tickets would cover the price, so money is not what
    // stops the roll.
    auto broken = Effect("se_tier2", 2, 0, ESkillAttributeTag::SCATTER, EAbilityTable::STAT, "stat_mid");
    ASSERT_TRUE(Vessa::Tables::SlotEffect().Load({broken}).ok);
    SlotEffectGachaSystem fresh;
    fresh.Initialize(level, formationIndex, GridInfo());
    SlotEffectGacha& tier2 = *fresh.ActivePreset()->List()[2];
    EXPECT_FALSE(tier2.TryRefresh()) << "an effect that takes no cell is refused";
    EXPECT_EQ(tier2.Effect(), nullptr);
    EXPECT_EQ(DiceWallet::Stock(kTicket), 10);
}

TEST_F(SlotEffectGachaTest, TheValueRollOfEachAbilityKind)
{
    struct Case {
        const char* name;
        EAbilityTable table;
        const char* ability;
        std::int64_t value;
    };
    const Case cases[] = {
        {"a stat band at one half of 10..20", EAbilityTable::STAT, "stat_mid", 15},
        {"a stat roll of 12.9 is cut", EAbilityTable::STAT, "stat_low", 12},
        {"a missing stat ability", EAbilityTable::STAT, "stat_gone", 0},
        {"a skill ability's first whole number", EAbilityTable::SKILL, "sa_three", 3},
        {"a skill ability by address", EAbilityTable::SKILL, "sa_address", 0},
        {"a skill value that is no whole number", EAbilityTable::SKILL, "sa_text", 0},
        {"another ability table", EAbilityTable::UPGRADE_GACHA_TAG, "stat_mid", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RollValue needs the row alone, no system and no stock. The fraction is cut, not rounded:
        // 10 + 0.29 * 10 = 12.9 becomes 12. An ability that is missing, or can't be read as an
        // absolute whole number, gives 0 and not an error.
        EXPECT_EQ(SlotEffectGacha::RollValue(Effect("se", 1, 1, ESkillAttributeTag::PIERCING, c.table, c.ability)),
                  c.value);
    }
}

TEST_F(SlotEffectGachaTest, AGachaUnlocksOnceAtItsRequiredLevel)
{
    // Set before the system is made, so the gacha starts locked at one level below its
    // requirement.
    level.SetValue(9);
    MakeSystem();
    SlotEffectGacha& tenth = GachaAt(1);
    EXPECT_TRUE(tenth.Lock());
    EXPECT_FALSE(GachaAt(0).Lock());
    int events = 0;
    tenth.onLockUpdated.Add([&](SlotEffectGacha&) { ++events; });
    level.SetValue(10);
    level.SetValue(11);
    EXPECT_FALSE(tenth.Lock());
    // Level 10 opens the lock and raises the event; level 11 changes nothing, so no second event
    // follows.
    EXPECT_EQ(events, 1);
}

TEST_F(SlotEffectGachaTest, TheActivePresetFollowsTheFormationAndGivesTheEffectOfACell)
{
    formationIndex.SetValue(2);
    MakeSystem();
    EXPECT_EQ(system->ActiveIndex(), 2);
    // A single open cell fixes where the effect lands, whatever count the roll draws.
    const std::vector<GridCoordinate> cell = {{4, 2}};
    ASSERT_TRUE(GachaAt(0).TryRefresh(&cell));
    const SlotEffect* effect = system->GetSlotEffect({4, 2});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(system->GetSlotEffect({4, 1}), nullptr);

    // The least a unit needs for ApplySlotEffectTo: the cell it stands on and a way to receive an
    // effect. It shares no base class with the game's units, so the call has to work on any type
    // with these two methods.
    struct Unit {
        GridCoordinate origin;
        const SlotEffect* received = nullptr;
        GridCoordinate OriginCoord() const { return origin; }
        void ApplySlotEffect(const SlotEffect& e) { received = &e; }
    };
    Unit on{{4, 2}};
    Unit off{{0, 0}};
    EXPECT_TRUE(system->ApplySlotEffectTo(on));
    EXPECT_EQ(on.received, effect);
    // False means that no effect lies on the unit's cell, and the unit is then not called.
    EXPECT_FALSE(system->ApplySlotEffectTo(off));
    EXPECT_EQ(off.received, nullptr);

    const auto deploy = system->ActiveDeployEffects();
    // The other two gachas of the preset have not rolled and add no entry.
    ASSERT_EQ(deploy.size(), 1u);
    EXPECT_EQ(deploy[0].Coords, cell);
    EXPECT_EQ(deploy[0].DiceTag, static_cast<std::int32_t>(effect->Row().DiceTag));

    formationIndex.SetValue(3);
    EXPECT_EQ(system->ActiveIndex(), 3);
    EXPECT_EQ(system->GetSlotEffect({4, 2}), nullptr) << "another formation's preset";
}

TEST_F(SlotEffectGachaTest, ARecordRestoresTheRollsAndKeepsTheFormationsIndex)
{
    MakeSystem();
    // The preset in use is now 1, so the rolls below land in saved.List[1] while saved.List[0]
    // stays without an effect.
    formationIndex.SetValue(1);
    ASSERT_TRUE(GachaAt(0).TryRefresh());
    ASSERT_TRUE(GachaAt(2).TryRefresh());
    SlotEffectGachaSystemData saved = system->Save();
    ASSERT_EQ(saved.List.size(), 5u);
    EXPECT_EQ(saved.ActiveIndex, 1);
    const SlotEffectGachaData& first = saved.List[1].List[0];
    EXPECT_EQ(first.Key, "gacha_first");
    EXPECT_EQ(first.EffectKey, EffectKey(GachaAt(0)));
    EXPECT_EQ(first.SlotCount, static_cast<int>(first.Coords.size()));
    EXPECT_EQ(saved.List[0].List[0].EffectKey, "");

    // A gone effect keeps its cells, a cell off the board is dropped, extra entries are ignored.
    saved.List[1].List[2].EffectKey = "se_removed";
    // Column 9 is outside the 7 by 3 board, so loading has to drop this cell and keep the others.
    saved.List[1].List[2].Coords.push_back({9, 9});
    saved.List[1].List.push_back(saved.List[1].List[0]);
    saved.List.push_back(saved.List[1]);
    // Differs from the formation index 1 on purpose, so the check after loading can tell which of
    // the two was used.
    saved.ActiveIndex = 4;
    const std::string text = JsonRecordIoOf<SlotEffectGachaSystemData>().write(saved);

    // Taken before MakeSystem, which destroys the gachas they are read from.
    const std::vector<GridCoordinate> firstCells = Cells(GachaAt(0));
    const std::vector<GridCoordinate> tier2Cells = Cells(GachaAt(2));
    const std::int64_t value = GachaAt(0).Value();
    MakeSystem();
    std::string error;
    ASSERT_TRUE(system->LoadJson(text, &error)) << error;
    EXPECT_EQ(system->ActiveIndex(), 1) << "the formation's index, not the record's";
    EXPECT_EQ(EffectKey(GachaAt(0)), first.EffectKey);
    EXPECT_EQ(Cells(GachaAt(0)), firstCells);
    EXPECT_EQ(GachaAt(0).Value(), value);
    EXPECT_EQ(GachaAt(2).Effect(), nullptr);
    EXPECT_EQ(Cells(GachaAt(2)), tier2Cells);
    // The cells came back but their effect is gone, so a lookup on one of them has to cope with a
    // gacha that holds cells and no effect.
    EXPECT_EQ(system->GetSlotEffect(tier2Cells[0]), nullptr);
    EXPECT_EQ(system->List()[0]->List()[0]->Effect(), nullptr) << "an empty record entry stays empty";
}

} // namespace
} // namespace korvane
