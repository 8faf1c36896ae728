// Slot-effect tables over the formation fixture: three NORMAL gachas (tier 1 from level 1, tier 1
// from level 10, tier 2 alone) and an EVENT one, tier-1 effects of one, two and three cells, a
// tier-2 effect, their stat and skill abilities, and a ticket the rolls pay with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "game/player/formation/slot_effect_gacha.h"
#include "game/tables/tables.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane::testing {

// SetUp fills the tables and the wallet, but no gacha exists until a test calls MakeSystem. That
// gap lets a test change the tables, the level or the formation index first.
class SlotEffectFixture : public FormationFixture {
protected:
    static constexpr const char* kTicket = "slot_ticket";

    void SetUp() override
    {
        FormationFixture::SetUp();
        std::vector<Vessa::RowItem> items;
        for (const char* key : {"gold", "dia", "cube_coin", kTicket})
            items.emplace_back(key, "", "", EItemType::CURRENCY, true, 0, 0, 1'000'000'000LL, "");
        ASSERT_TRUE(Vessa::Tables::Item().Load(std::move(items)).ok);
        inventory = std::make_unique<InventorySystem>();
        inventory->Load(nullptr);
        // The wallet is read through the bound inventory, so it has to be bound before stock is
        // given. GiveStock sets the amount and does not add to it.
        InventorySystem::Bind(inventory.get());
        GiveStock(kTicket, 1'000'000);

        // The arguments after the key are the required level, the lowest and highest tier, and the
        // weights for one, two and three cells. With {70, 20, 10}, one cell comes up in 70 of 100
        // rolls.
        ASSERT_TRUE(Vessa::Tables::SlotGacha()
                        .Load({Gacha("gacha_first", 1, 1, 1, {70, 20, 10}), Gacha("gacha_tenth", 10, 1, 1, {100}),
                               Gacha("gacha_tier2", 1, 2, 2, {100}),
                               Gacha("gacha_event", 1, 1, 1, {100}, ESlotGachaType::EVENT)})
                        .ok);
        // Tier 1 has three effects, so a re-roll there always finds another one. Tier 2 has a
        // single effect, which is what lets a test run a gacha out of candidates.
        ASSERT_TRUE(
            Vessa::Tables::SlotEffect()
                .Load({Effect("se_one", 1, 1, ESkillAttributeTag::PIERCING, EAbilityTable::STAT, "stat_mid"),
                       Effect("se_two", 1, 2, ESkillAttributeTag::SCATTER, EAbilityTable::SKILL, "sa_three"),
                       Effect("se_three", 1, 3, ESkillAttributeTag::PIERCING, EAbilityTable::UPGRADE_GACHA_TAG, ""),
                       Effect("se_tier2", 2, 3, ESkillAttributeTag::SCATTER, EAbilityTable::STAT, "stat_mid")})
                .ok);
        // Lowest and highest rate are equal, so the roll has no spread and the tests can expect
        // exact values.
        ASSERT_TRUE(Vessa::Tables::StatAbility()
                        .Load({StatAbility("stat_mid", 0.5f, 0.5f), StatAbility("stat_low", 0.29f, 0.29f)})
                        .ok);
        ASSERT_TRUE(Vessa::Tables::SkillAbility()
                        .Load({SkillAbility("sa_three", EModifyOperate::ABSOLUTE, "3"),
                               SkillAbility("sa_address", EModifyOperate::ADDRESS, "7"),
                               SkillAbility("sa_text", EModifyOperate::PERCENTAGE, "0.25")})
                        .ok);
        SetPresetCount("5");
    }

    void TearDown() override
    {
        // The system goes before the tables its gachas were made from are emptied.
        system.reset();
        EXPECT_TRUE(Vessa::Tables::SlotGacha().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::SlotEffect().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::StatAbility().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Option().Load({}).ok);
        FormationFixture::TearDown();
    }

    // The count is passed as text because the option table stores text, which also allows a value
    // that is no number.
    static void SetPresetCount(const std::string& count)
    {
        ASSERT_TRUE(Vessa::Tables::Option().Load({Vessa::RowOption("effect_preset_count", count)}).ok);
    }

    static Vessa::RowSlotGacha Gacha(std::string key, int requireLevel, int minTier, int maxTier,
                                     std::vector<std::int32_t> slotCountRate,
                                     ESlotGachaType type = ESlotGachaType::NORMAL)
    {
        Vessa::RowSlotGacha row;
        row.Key = std::move(key);
        row.Type = type;
        row.RequireLevel = requireLevel;
        row.MinTier = minTier;
        row.MaxTier = maxTier;
        row.SlotCountRate = std::move(slotCountRate);
        row.GachaCurrencyType = kTicket;
        // A roll costs 2 tickets, so the 1,000,000 given in SetUp pay for 500,000 rolls.
        row.DefaultPrice = 2;
        return row;
    }

    static Vessa::RowSlotEffect Effect(std::string key, int tier, int maxSlotCount, ESkillAttributeTag tag,
                                       EAbilityTable table, std::string ability)
    {
        Vessa::RowSlotEffect row;
        row.Key = std::move(key);
        row.Tier = tier;
        // Equal rates make the effects of a tier equally likely.
        row.Rate = 100;
        // Upper limit on the cells of one roll, whatever the gacha's weights would allow.
        row.MaxSlotCount = maxSlotCount;
        row.DiceTag = tag;
        row.AbilityTable = table;
        row.Ability = std::move(ability);
        return row;
    }

    static Vessa::RowStatAbility StatAbility(std::string key, float bandMin, float bandMax)
    {
        Vessa::RowStatAbility row;
        row.Key = std::move(key);
        // A single band with the whole weight. The rate runs between the default and the maximum
        // value: 0.5 gives 10 + 0.5 * 10 = 15.
        row.ValueRate = {100};
        row.ValueRangeMin = {bandMin};
        row.ValueRangeMax = {bandMax};
        row.DefaultValue = 10;
        row.MaxValue = 20;
        return row;
    }

    static Vessa::RowSkillAbility SkillAbility(std::string key, EModifyOperate op, std::string value)
    {
        Vessa::RowSkillAbility row;
        row.Key = std::move(key);
        // The operation and the value are lists read side by side; these rows have one entry in
        // each.
        row.ModifyOp = {op};
        row.Value = {std::move(value)};
        return row;
    }

    SlotEffectGachaSystem& MakeSystem()
    {
        // A new call destroys the earlier system, so references taken from GachaAt before it must
        // not be used afterwards. The table rows and the two properties have to be set by then if
        // the gachas are to start from them.
        system = std::make_unique<SlotEffectGachaSystem>();
        system->Initialize(level, formationIndex, GridInfo());
        return *system;
    }
    // Counts within the active preset in table order: 0 is gacha_first, 1 gacha_tenth, 2
    // gacha_tier2. The same index names another gacha once the formation index changes.
    SlotEffectGacha& GachaAt(std::size_t index) const { return *system->ActivePreset()->List()[index]; }

    // The system follows these two properties. They are declared before it, so they are destroyed
    // after it.
    engine::ReactiveProperty<int> level{1};
    engine::ReactiveProperty<int> formationIndex{0};
    std::unique_ptr<SlotEffectGachaSystem> system;
};

} // namespace korvane::testing
