// Small dice tables for the dice tests: a royal and a normal kind of five ranks, a level chain that
// splits at step 10, a three-sided cube, three abilities weighted 1, 1 and 2, a unique ability that
// asks for POWER and HP, and two runes. Every draw is seeded; the wallet starts empty.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"
#include "engine/runtime/headless_runner.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/online/network_settings.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_wallet.h"
#include "game/player/korvane_player.h"
#include "game/player/records/game_player_pref.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/tables.h"
#include "tests/game/skills/stats/fake_stat_rows.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane::testing {

// The row names others by key: mod_low, cube, unique_power_hp, the two runes and skill_dice. SetUp
// loads a row for each of them, so renaming one here means renaming it there too.
inline Vessa::RowDice MakeDiceRow(std::string key, EDiceType type, int levelMax)
{
    Vessa::RowDice row;
    row.Key = std::move(key);
    row.DiceType = type;
    row.RequireCondition = type == EDiceType::ROYAL ? ERequireCondition::PLAYERLEVEL : ERequireCondition::PLAYERGRADE;
    // One text serves both conditions: it is read as player level 2 for a royal kind and as grade
    // 2 for the others.
    row.RequireValue = "2";
    row.RankMax = 5;
    row.LevelMax = levelMax;
    row.Hp = 1000;
    row.Power = 100;
    row.Armor = 10;
    row.StatModifier = "mod_low";
    row.RankCube = "cube";
    row.UniqueAbility = "unique_power_hp";
    row.Rune = {"rune_a_0", "rune_b_0"};
    row.ActiveAbilityConditionValues = {1, 3, 5, 7};
    row.ActiveSkills = {"skill_dice"};
    return row;
}

// Ranks count from 1, and the scales start at 0: rank 3 has an HpScale of 0.1 × 2 = 0.2. Test
// results are worked out from these formulas, so a change here moves many expected numbers.
inline Vessa::RowDiceRank MakeRankRow(const std::string& prefix, int rank, int rankMax)
{
    Vessa::RowDiceRank row;
    row.Key = prefix + std::to_string(rank);
    row.HpScale = 0.1f * static_cast<float>(rank - 1);
    row.PowerScale = 0.05f * static_cast<float>(rank - 1);
    row.ArmorScale = 0.02f * static_cast<float>(rank - 1);
    // Gauge and cost are those for leaving this rank: rank 2 needs 4 and 200 gold to become rank
    // 3. The top rank has no next one and holds 0 for both.
    row.RequireGauge = rank < rankMax ? 2 * rank : 0;
    row.CurrencyType = "gold";
    row.RankUpCost = rank < rankMax ? 100 * rank : 0;
    // Gives 3, 7, 11, 15 and 19 for ranks 1 to 5.
    row.ProvideRankCube = 3 + 4 * (rank - 1);
    row.ResetCurrencyType = "dia";
    row.ResetCostValue = 50;
    row.UserExpValue = 10;
    return row;
}

// The weight goes into RateValue, the share an ability has in a draw. Values lie between 0.1 and
// 0.2 for all of them.
inline Vessa::RowDiceAbility MakeAbilityRow(std::string key, EStat stat, EStatOperate op, int weight, int lockCost)
{
    Vessa::RowDiceAbility row;
    row.Key = std::move(key);
    row.StatType = stat;
    row.StatOp = op;
    row.MinValue = 0.1f;
    row.MaxValue = 0.2f;
    row.RateValue = weight;
    row.LockCost = lockCost;
    return row;
}

inline Vessa::RowDiceRune MakeRuneRow(std::string key, bool upgradeCheck, std::vector<std::string> abilities = {})
{
    Vessa::RowDiceRune row;
    row.Key = std::move(key);
    row.UpgradeCheck = upgradeCheck;
    row.SkillAbility = std::move(abilities);
    return row;
}

// The tables and the wallet are global, so they outlive a test: SetUp fills them and TearDown
// empties them, and no test finds rows or stock of the one before. The seed and the stat table are
// members, in place before SetUp runs.
class DiceTablesFixture : public ::testing::Test {
protected:
    static constexpr const char* kRoyal = "dice_royal";
    static constexpr const char* kNormal = "dice_normal";

    void SetUp() override
    {
        // Stock left by any earlier code in the same process would spoil the payment checks.
        ClearStock();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs over
        // tables that are only partly loaded.
        ASSERT_TRUE(Vessa::Tables::Dice()
                        .Load({MakeDiceRow(kRoyal, EDiceType::ROYAL, 20), MakeDiceRow(kNormal, EDiceType::NORMAL, 3)})
                        .ok);
        std::vector<Vessa::RowDiceRank> ranks;
        // The prefixes belong to the dice types: "roy_" for ROYAL, "nor_" for NORMAL. With five
        // ranks each this makes ten rows.
        for (const char* prefix : {"roy_", "nor_"})
            for (int rank = 1; rank <= 5; ++rank)
                ranks.push_back(MakeRankRow(prefix, rank, 5));
        ASSERT_TRUE(Vessa::Tables::DiceRank().Load(std::move(ranks)).ok);
        // Each row holds the HP, POWER and ARMOR step values, the last step it covers, and the key
        // of the row that follows.
        ASSERT_TRUE(Vessa::Tables::DiceStatModifier()
                        .Load({Vessa::RowDiceStatModifier("mod_low", 0.1, 0.05, 0.02, 10, "mod_high"),
                               Vessa::RowDiceStatModifier("mod_high", 0.2, 0.1, 0.04, 15, "")})
                        .ok);
        using Op = EStatOperate;
        // The lists run in parallel, one entry per side. Index 1 is the HP side: 0.02 a step, and
        // a bonus of 0.2 from the threshold of 10, which all sides share.
        ASSERT_TRUE(
            Vessa::Tables::DiceCube()
                .Load({Vessa::RowDiceCube("cube", {Op::PERCENTAGE, Op::PERCENTAGE, Op::ABSOLUTE},
                                          {EStat::POWER, EStat::HP, EStat::ARMOR}, {0.01f, 0.02f, 1.0f},
                                          {Op::PERCENTAGE, Op::PERCENTAGE, Op::ABSOLUTE}, {0.1f, 0.2f, 5.0f}, 10)})
                .ok);
        // With weights 1, 1 and 2 the total is 4, so abil_crit comes up in half of the draws on
        // average.
        ASSERT_TRUE(Vessa::Tables::DiceAbility()
                        .Load({MakeAbilityRow("abil_power", EStat::POWER, Op::PERCENTAGE, 1, 20),
                               MakeAbilityRow("abil_hp", EStat::HP, Op::PERCENTAGE, 1, 30),
                               MakeAbilityRow("abil_crit", EStat::CRIRATE, Op::ABSOLUTE, 2, 40)})
                        .ok);
        ASSERT_TRUE(Vessa::Tables::DiceUniqueAbility()
                        .Load({Vessa::RowDiceUniqueAbility("unique_power_hp", {EStat::POWER, EStat::HP}, Op::ABSOLUTE,
                                                           EStat::ARMOR, 50.0f)})
                        .ok);
        // The rune_a keys form a chain of three that ends at rune_a_2, where the upgrade check is
        // off. rune_b_0 has the check on but no rune_b_1 row. The ability sa_missing has no
        // SkillAbility row either, since only sa_one is loaded.
        ASSERT_TRUE(Vessa::Tables::DiceRune()
                        .Load({MakeRuneRow("rune_a_0", true), MakeRuneRow("rune_a_1", true, {"sa_one", "sa_missing"}),
                               MakeRuneRow("rune_a_2", false), MakeRuneRow("rune_b_0", true)})
                        .ok);
        Vessa::RowSkillAbility skillAbility;
        skillAbility.Key = "sa_one";
        ASSERT_TRUE(Vessa::Tables::SkillAbility().Load({skillAbility}).ok);
        Vessa::RowSkill skill;
        skill.Key = "skill_dice";
        // Matches the royal LevelMax of 20, so a dice's level stays within the skill's range.
        skill.MaxLevel = 20;
        ASSERT_TRUE(Vessa::Tables::Skill().Load({skill}).ok);
        ASSERT_TRUE(Vessa::Tables::Config().Load({Vessa::RowConfig("ability_default_cost", "100")}).ok);
    }

    // EXPECT, not ASSERT: a table that fails to empty must not keep the ones after it from being
    // emptied.
    void TearDown() override
    {
        ClearStock();
        EXPECT_TRUE(Vessa::Tables::Dice().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::DiceRank().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::DiceStatModifier().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::DiceCube().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::DiceAbility().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::DiceUniqueAbility().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::DiceRune().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::SkillAbility().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Skill().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Config().Load({}).ok);
    }

    // The stock the growth pays with (the wallet the dice code pays through).
    static void GiveStock(std::string_view key, std::int64_t amount) { DiceWallet::SetStock(key, amount); }
    static void ClearStock() { DiceWallet::Reset(); }

    // The key must be loaded, since the result of Get is dereferenced unchecked.
    static const Vessa::RowDice& Row(const char* key) { return *Vessa::Tables::Dice().Get(key); }
    static double Final(const StatSystem& stats, EStat stat) { return stats[stat].Final(); }

    // installedStats refers to statTable, so statTable comes first: it is built before and
    // destroyed after it.
    test::FakeStatTable statTable;
    test::ScopedStatTable installedStats{statTable};
    engine::ScopedRandomSeed seed{21};
};

// The same tables under a player object whose saves reach a store file of the test's own, with
// the start-up asset in a content folder of its own.
class DicePlayerFixture : public DiceTablesFixture {
protected:
    void SetUp() override
    {
        // The base tables come first, because Start at the end builds the player's kinds from
        // them.
        DiceTablesFixture::SetUp();
        std::vector<Vessa::RowAccountLevel> levels(3);
        // Levels 1 and 2 need 100 experience each. The last level has nothing to reach and holds
        // 0.
        for (std::size_t i = 0; i < levels.size(); ++i) {
            levels[i].Key = std::to_string(i + 1);
            levels[i].RequireExp = i + 1 < levels.size() ? 100 : 0;
        }
        ASSERT_TRUE(Vessa::Tables::AccountLevel().Load(std::move(levels)).ok);
        // Named after the store's folder and placed beside it, so the content does not mix with
        // the saved files.
        contentRoot = store.Folder().parent_path() / (store.Folder().filename().string() + "-content");
        WriteStartUp(R"({"Dices":[{"Key":"dice_royal","Uid":0,"Level":1},{"Key":"dice_normal","Uid":1,"Level":1}]})");
        engine::AssetStore::Main().SetContentRoot(contentRoot);
        store.Seed({});
        Start();
    }
    void TearDown() override
    {
        // The run ends before its content folder and tables are taken away, the reverse of SetUp.
        runner.reset();
        NetworkManager::Reset();
        std::filesystem::remove_all(contentRoot);
        EXPECT_TRUE(Vessa::Tables::AccountLevel().Load({}).ok);
        DiceTablesFixture::TearDown();
    }

    void WriteStartUp(const std::string& text)
    {
        Write(StartUpDiceData::kAddress, text);
        // The network settings choose local data and are written with the dice, so both are there
        // before a run reads them.
        Write(NetworkSettings::kAddress, R"({"isLocalData":true})");
    }
    void Write(std::string_view address, const std::string& text)
    {
        const auto file = contentRoot / std::string(address);
        // An ofstream does not create folders, so an address with a path in it needs them made
        // first.
        std::filesystem::create_directories(file.parent_path());
        // Binary mode writes the text unchanged, and the temporary stream closes at the end of the
        // statement, so the file is complete on return.
        std::ofstream(file, std::ios::binary) << text;
    }

    // A fresh run over the store as it is on disk: a new player that loads the dice records.
    void Start()
    {
        // The old run ends before the store is opened again and before a new runner exists, so two
        // runs never overlap. References taken from the old player, such as those from Kind, must
        // not be used afterwards.
        runner.reset();
        NetworkManager::Reset();
        store.Open();
        runner = std::make_unique<engine::HeadlessRunner>();
        // The controller is made before the player, and one step runs before any record is read.
        network = engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        runner->Step();
        // The player's own load steps, without the table load (the fixture's tables stay).
        std::string error;
        // The player's record loads first, then the owned dice, then the kinds, and OnPostLoad
        // runs once all three are in. A failed ASSERT here returns from Start only.
        ASSERT_TRUE(player->LoadJson(GamePlayerPref::LoadText("KorvanePlayer"), &error)) << error;
        ASSERT_TRUE(player->MakeDiceSys().LoadJson(GamePlayerPref::LoadText("Dice"), &error)) << error;
        ASSERT_TRUE(player->MakeDiceInfoSys().LoadJson(GamePlayerPref::LoadText("DiceInfo"), &error)) << error;
        player->OnPostLoad();
    }

    // The key must name a loaded kind, and the reference is good only until the next Start.
    DiceInfo& Kind(const char* key) { return *player->DiceInfoSys()->Item(key); }

    SavedStore store;
    std::filesystem::path contentRoot;
    std::unique_ptr<engine::HeadlessRunner> runner;
    NetworkController* network = nullptr;
    KorvanePlayer* player = nullptr;
};

} // namespace korvane::testing
