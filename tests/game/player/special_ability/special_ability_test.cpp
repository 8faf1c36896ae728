// The special-ability tree: activation by level and link, mastering once for its cost, each
// effect on its system, the gacha level modifier's chance and the greater step among two, and a
// restart that applies every mastered effect once more (the dungeons' tickets are not topped up).
#include "game/player/special_ability/special_ability_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "game/core/time/time_manager.h"
#include "game/player/condition/player_level_require_condition.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/formation/formation_system.h"
#include "game/progression/boosts/boost_system.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/shop/shop_system.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono;

// The tests run a real ability tree against the real dice, formation, boost, dungeon and shop
// systems, over small tables loaded in SetUp. Start builds and loads the systems, applies the
// mastered effects and then the due dungeon refills. A test masters abilities through TryMaster
// and reads the result on the system affected. Handing the texts from Saved back to Start plays a
// restart. The player level is a reactive property of the fixture, shared by the tree and the
// level condition.
constexpr std::int64_t kTicksPerHour = 36'000'000'000;

// The order of arguments differs from the row's: here the locate comes before the tier, while the
// row's constructor takes the tier first. Every ability made here costs 100 gold.
Vessa::RowSpecialAbility AbilityRow(std::string key, int level, int locate, int tier, std::string linked,
                                    EAbilityTable effect, std::string value)
{
    return Vessa::RowSpecialAbility(std::move(key), "", "", level, tier, locate, std::move(linked), effect,
                                    std::move(value), "gold", 100, "");
}

class SpecialAbilityTest : public testing::DiceTablesFixture {
protected:
    void SetUp() override
    {
        DiceTablesFixture::SetUp();
        TimeManager::ResetForTests();
        NetworkManager::Reset();
        store.Seed({});
        engine::RunnerOptions options;
        // The clock stays at the time set below while frames run, so stepping cannot make a refill
        // due.
        options.clockFollowsFrames = false;
        runner = std::make_unique<engine::HeadlessRunner>(options);
        runner->Clock().SetUtcNow(engine::UtcTime(sys_days(year(2026) / 6 / 1) + hours(10)));
        const auto ns = runner->Clock().UtcNow().time_since_epoch().count();
        // DateTime counts in ticks of 100 nanoseconds, so the nanoseconds since the Unix epoch are
        // divided by 100 and added to the ticks of that epoch.
        TimeManager::Initialize(
            engine::DateTime(engine::DateTime::UnixEpochTicks + ns / 100, engine::EDateTimeKind::UTC));
        engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
        runner->Step();
        // The condition holds a pointer to this fixture's level in static state; TearDown binds
        // null again so that it does not outlive the fixture.
        PlayerLevelRequireCondition::BindLevel(&level);
        GiveStock("gold", 100000);

        Vessa::RowStatAbility stat;
        stat.Key = "stat_power";
        stat.StatType = EStat::POWER;
        stat.StatOp = EStatOperate::ABSOLUTE;
        stat.Value = 7;
        ASSERT_TRUE(Vessa::Tables::StatAbility().Load({stat}).ok);
        ASSERT_TRUE(Vessa::Tables::Boost()
                        .Load({Vessa::RowBoost("gold_per_kill", "", "", "", EBoostType::GOLD_PER_KILL, 50, 0,
                                               EChargeType::INTERVAL_SECOND, "60", 5, 100, 200, 0,
                                               EModifyOperate::ADDRESS, ERewardType::ITEM, "gold", 10)})
                        .ok);
        ASSERT_TRUE(Vessa::Tables::Dungeon()
                        .Load({Vessa::RowDungeon("vault", "", "", "", ERequireCondition::PLAYERLEVEL, 1, "", "dg",
                                                 15 * kTicksPerHour, 2, 5, "dia", {50}, 2)})
                        .ok);
        // The stat row stands before royal although its tier is higher, so the order of steps has
        // to come from the tier. The gacha values hold a level and a percentage parted by one
        // backslash, and gacha_b adds spaces that must be ignored.
        UseAbilities({
            AbilityRow("stat", 3, 1, 2, "", EAbilityTable::STAT, "stat_power"),
            AbilityRow("royal", 1, 1, 1, "", EAbilityTable::INCREASE_MAX_ROYAL_DICE_COUNT, "2"),
            AbilityRow("gold_max", 1, 2, 1, "royal", EAbilityTable::INCREASE_MAX_GOLD_BONUS, "30"),
            AbilityRow("dungeon", 1, 2, 2, "missing", EAbilityTable::INCREASE_DUNGEON_ENTER_COUNT, "1"),
            AbilityRow("gold_get", 1, 3, 1, "", EAbilityTable::INCREASE_GOLD_BOOST_GET_GOLD, "0.5"),
            AbilityRow("gacha_a", 1, 3, 2, "", EAbilityTable::UPGRADE_GACHA_NORMAL_DICE_LEVEL, "5\\30"),
            AbilityRow("gacha_b", 1, 4, 1, "", EAbilityTable::UPGRADE_GACHA_NORMAL_DICE_LEVEL, " 8 \\ 100 "),
            AbilityRow("gacha_c", 1, 3, 3, "", EAbilityTable::UPGRADE_GACHA_NORMAL_DICE_LEVEL, "6\\100"),
        });
        Vessa::RowProduct box;
        box.Key = "box";
        box.Attribute = EProductAttribute::GACHA;
        box.Tag = "p";
        ASSERT_TRUE(Vessa::Tables::Product().Load({box}).ok);
        // Comes last because the systems are built from the tables filled above.
        Start({});
    }
    void TearDown() override
    {
        // The tree goes first: it is built on the level, and its targets are the systems released
        // after it.
        tree.reset();
        dungeons.reset();
        formation.reset();
        infos.reset();
        ShopSystem::instance()->Dispose();
        BoostSystem::instance()->Dispose();
        runner.reset();
        TimeManager::ResetForTests();
        NetworkManager::Reset();
        PlayerLevelRequireCondition::BindLevel(nullptr);
        // The list empties all five tables before any result is checked, so one failure does not
        // leave the others filled for later tests.
        for (bool ok : {Vessa::Tables::SpecialAbility().Load({}).ok, Vessa::Tables::StatAbility().Load({}).ok,
                        Vessa::Tables::Boost().Load({}).ok, Vessa::Tables::Dungeon().Load({}).ok,
                        Vessa::Tables::Product().Load({}).ok})
            EXPECT_TRUE(ok);
        DiceTablesFixture::TearDown();
    }

    void UseAbilities(std::vector<Vessa::RowSpecialAbility> rows)
    {
        ASSERT_TRUE(Vessa::Tables::SpecialAbility().Load(std::move(rows)).ok);
    }

    // One JSON text for each system that saves a record; an empty text means nothing was stored.
    struct Stored {
        std::string tree, boosts, dungeons;
    };
    // A start over stored records: the systems are made and loaded as the load steps do, then the
    // mastered effects are applied as after a load.
    void Start(const Stored& stored)
    {
        // The old tree is dropped before the systems its effects act on are replaced.
        tree.reset();
        dungeons.reset();
        infos = std::make_unique<DiceInfoSystem>(std::vector<DiceClass*>{});
        formation = std::make_unique<FormationSystem>(GridInfo(7, 3));
        ShopSystem::instance()->Initialize();
        BoostSystem::instance()->Initialize();
        std::string error;
        ASSERT_TRUE(BoostSystem::instance()->LoadJson(stored.boosts, &error)) << error;
        dungeons = std::make_unique<DungeonSystem>();
        ASSERT_TRUE(dungeons->LoadJson(stored.dungeons, &error)) << error;
        // The targets come from a callback that reads the fixture's members when called, so it
        // gives the systems of the current start.
        tree = std::make_unique<SpecialAbilitySystem>(level, [this] {
            return SpecialAbilityTargets{infos.get(), formation.get(), BoostSystem::instance(), dungeons.get(),
                                         ShopSystem::instance()};
        });
        ASSERT_TRUE(tree->LoadJson(stored.tree, &error)) << error;
        // Effects are applied here, after every record is loaded. The dice infos and the formation
        // were made anew above, so an effect lands on unmodified values.
        tree->ApplyAbilityEffects();
        // Runs after the effects, so a refill that is due finds the ticket maximum already raised
        // by the abilities.
        dungeons->ApplyDueRefills();
    }
    Stored Saved() const { return {tree->SaveJson(), BoostSystem::instance()->SaveJson(), dungeons->SaveJson()}; }
    // The reference belongs to the current tree and must be fetched again after Start. The key has
    // to exist, as the result of Find is dereferenced unchecked.
    SpecialAbility& Ability(const char* key) const { return *tree->Find(key); }
    GoldPerKillBoost& Boost() const { return *BoostSystem::instance()->GoldPerKill(); }
    Dungeon& Vault() const { return *dungeons->Dungeons().front(); }
    ProductContentGachaDice& Gacha() const { return *ShopSystem::instance()->Product("box")->GachaContents().front(); }
    std::size_t StatOps(const char* kind) const { return infos->Item(kind)->CollectStatOperations().size(); }

    // Declared before the tree, which is built on it, and so destroyed after it.
    engine::ReactiveProperty<int> level{1};
    testing::SavedStore store;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<DiceInfoSystem> infos;
    std::unique_ptr<FormationSystem> formation;
    std::unique_ptr<DungeonSystem> dungeons;
    std::unique_ptr<SpecialAbilitySystem> tree;
};

TEST_F(SpecialAbilityTest, ActivationFollowsTheLevelAndTheLink)
{
    EXPECT_EQ(tree->Item(1, 0), &Ability("royal")); // steps in tier order
    EXPECT_EQ(tree->Item(1, 1), &Ability("stat"));
    EXPECT_FALSE(Ability("stat").IsActivated);
    EXPECT_TRUE(Ability("royal").IsActivated);
    // Its level of 1 is reached, but the linked royal is not mastered yet.
    EXPECT_FALSE(Ability("gold_max").IsActivated);
    EXPECT_TRUE(Ability("dungeon").IsActivated); // a link to no ability is none
    EXPECT_EQ(Ability("gold_max").AbilityLinked, &Ability("royal"));

    int statUpdates = 0;
    int linkedUpdates = 0;
    engine::ScopedConnection a = Ability("stat").onUpdated.Connect([&](SpecialAbility&) { ++statUpdates; });
    engine::ScopedConnection b = Ability("gold_max").onUpdated.Connect([&](SpecialAbility&) { ++linkedUpdates; });
    level.SetValue(2);
    // Level 2 is still below the required 3, so the activation does not change and no update is
    // sent.
    EXPECT_EQ(statUpdates, 0);
    level.SetValue(3);
    EXPECT_TRUE(Ability("stat").IsActivated);
    EXPECT_EQ(statUpdates, 1);

    // Refused while the link is unmet, although the gold would suffice; mastering royal on the
    // next line is what opens it.
    EXPECT_FALSE(Ability("gold_max").TryMaster());
    EXPECT_TRUE(Ability("royal").TryMaster());
    EXPECT_TRUE(Ability("gold_max").IsActivated); // at once
    EXPECT_EQ(linkedUpdates, 1);
    EXPECT_TRUE(Ability("gold_max").StrRequireForMaster().empty());
}

TEST_F(SpecialAbilityTest, MasteringPaysOnceAndIsSaved)
{
    EXPECT_TRUE(Ability("royal").TryMaster());
    EXPECT_EQ(DiceWallet::Stock("gold"), 99900);
    EXPECT_FALSE(Ability("royal").TryMaster()); // mastered: refused, nothing paid or applied again
    EXPECT_EQ(DiceWallet::Stock("gold"), 99900);
    // The ability adds 2 to a limit of 1; a second application would show as 5.
    EXPECT_EQ(formation->ActiveFormation().LimitRoyal, 3);

    // GiveStock sets the amount and does not add to it. 99 is one short of the price, and the
    // dungeon ability is already activated, so only the gold can stop it.
    GiveStock("gold", 99);
    EXPECT_FALSE(Ability("dungeon").CanMaster());
    EXPECT_FALSE(Ability("dungeon").TryMaster());
    EXPECT_EQ(DiceWallet::Stock("gold"), 99);
    runner->Step();
    EXPECT_NE(store.OnDisk("SpecialAbility").value_or("").find(R"({"Key":"royal","IsMastered":true})"),
              std::string::npos);
}

TEST_F(SpecialAbilityTest, EveryEffectReachesItsSystem)
{
    // Level 3 is what the stat ability requires; the others need only level 1.
    level.SetValue(3);
    const std::size_t before = StatOps(kNormal);
    const double power = infos->Item(kRoyal)->GetStatValue(EStat::POWER);
    for (const char* key : {"stat", "royal", "gold_max", "dungeon", "gold_get"})
        ASSERT_TRUE(Ability(key).TryMaster()) << key;
    EXPECT_EQ(StatOps(kNormal), before + 1); // every kind, owned or not
    EXPECT_EQ(StatOps(kRoyal), before + 1);
    EXPECT_GT(infos->Item(kRoyal)->GetStatValue(EStat::POWER), power + 7 - 1e-9); // 7 more, before the percentages
    EXPECT_EQ(formation->ActiveFormation().LimitRoyal, 3);
    // 100 from the boost's row plus the ability's 30.
    EXPECT_EQ(Boost().ChargeMax, 130);
    // The row's reward of 10 gold raised by 0.5 of itself: 10 × 1.5 = 15.
    EXPECT_EQ(Boost().OnGetReward(1)->Value, 15);
    EXPECT_EQ(Vault().ResetMax, 3);
    EXPECT_EQ(Vault().RemainTicket, 3); // mastering tops the tickets up
}

TEST_F(SpecialAbilityTest, ARestartAppliesEveryMasteredEffectOnce)
{
    level.SetValue(3);
    for (const char* key : {"stat", "royal", "gold_max", "dungeon", "gold_get", "gacha_b"})
        ASSERT_TRUE(Ability(key).TryMaster()) << key;
    // Uses up the three tickets, so that a restart which topped them up again would show.
    ASSERT_EQ(Vault().TrySweep(), EResult::SUCCESS);
    // One is taken off for the stat ability mastered above, which gives the count without any
    // ability.
    const std::size_t opsBefore = StatOps(kNormal) - 1;
    const Stored stored = Saved();

    // The second pass starts from the same texts over the same boost and shop singletons. An
    // effect that piled up there would show, for example as a ChargeMax of 160 in place of 130.
    for (int restart = 0; restart < 2; ++restart) {
        Start(stored);
        EXPECT_TRUE(Ability("royal").IsMastered);
        EXPECT_EQ(StatOps(kNormal), opsBefore + 1);
        EXPECT_EQ(formation->ActiveFormation().LimitRoyal, 3);
        EXPECT_EQ(Boost().ChargeMax, 130);
        EXPECT_EQ(Boost().OnGetReward(1)->Value, 15);
        EXPECT_EQ(Vault().ResetMax, 3);
        EXPECT_EQ(Vault().RemainTicket, 0); // the swept tickets stay spent
        ASSERT_NE(Gacha().LevelModifier, nullptr);
        // Locate 4 is that of gacha_b, so the modifier comes from the right ability.
        EXPECT_EQ(Gacha().LevelModifier->Locate(), 4);
    }
}

TEST_F(SpecialAbilityTest, OfTwoGachaModifiersTheGreaterStepStays)
{
    struct Case {
        std::vector<const char*> order;
        int level;
    };
    // The greater step means the greater Locate, not the greater level. gacha_b at 4 wins over
    // gacha_a at 3 in either order, while gacha_c shares Locate 3 with gacha_a and does not
    // replace it, although its level is 6 against 5.
    for (const Case& c :
         {Case{{"gacha_a", "gacha_b"}, 8}, Case{{"gacha_b", "gacha_a"}, 8}, Case{{"gacha_a", "gacha_c"}, 5}}) {
        // A new start for each case, so that no modifier from the case before takes part in the
        // comparison.
        Start({});
        for (const char* key : c.order)
            ASSERT_TRUE(Ability(key).TryMaster()) << key;
        const auto* held = dynamic_cast<const GachaNormalDiceLevelModifier*>(Gacha().LevelModifier.get());
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->Level, c.level) << c.order.front();
    }
}

TEST_F(SpecialAbilityTest, TheGachaModifierRaisesNormalDiceAtOrBelowItsLevelByItsChance)
{
    struct Case {
        const char* value;
        const char* dice;
        int level;
        int expectedOf10000;
    };
    // "5\\30" means level 5 at 30 percent, so about 3000 of 10000 tries succeed. A die above level
    // 5 or of the royal kind is never raised, and a value without a percentage gives no chance at
    // all.
    const Case cases[] = {
        {"5\\30", kNormal, 5, 3000}, {"5\\30", kNormal, 1, 3000},   {"5\\30", kNormal, 6, 0},
        {"5\\30", kRoyal, 1, 0},     {"5\\100", kNormal, 2, 10000}, {"5", kNormal, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.dice + " " + std::to_string(c.level));
        const Vessa::RowSpecialAbility row =
            AbilityRow("g", 1, 1, 1, "", EAbilityTable::UPGRADE_GACHA_NORMAL_DICE_LEVEL, c.value);
        const GachaNormalDiceLevelModifier modifier(row);
        int raised = 0;
        for (int i = 0; i < 10000; ++i) {
            // A new die for every try, since a successful Apply changes its level.
            Vessa::GeneratedDice dice{c.dice, c.level, 0, 0};
            if (modifier.Apply(dice)) {
                ++raised;
                // The die is set to the modifier's level, not moved up by one. A die already at 5
                // counts as raised although its level stays the same.
                EXPECT_EQ(dice.Level, 5);
            }
        }
        // At 30 percent the standard deviation over 10000 tries is about 46, so a margin of 200 is
        // more than four of them and chance failures are rare.
        EXPECT_NEAR(raised, c.expectedOf10000, 200);
    }
}

} // namespace
} // namespace korvane
