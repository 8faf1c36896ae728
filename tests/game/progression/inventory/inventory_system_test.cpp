// The player's inventory: the first run, paying and adding by key, overflow stacks, the observable
// stocks, and the saved record (bad entries included).
#include "game/progression/inventory/inventory_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/progression/inventory/item_object.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

class InventoryTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        // gold: 1000 of at most 1000; dia: 10 of at most 99999; capped: default 120 above its Max
        // of 100 (clamped); full: its default is its Max; none: nothing fits.
        UseItems({testing::ItemRow("gold", 1000, 1000), testing::ItemRow("dia", 10, 99999),
                  testing::ItemRow("capped", 120, 100), testing::ItemRow("full", 10, 10),
                  testing::ItemRow("none", 0, 0)});
    }
    void TearDown() override
    {
        inventory.reset();
        ProgressionFixture::TearDown();
    }

    // A new inventory, bound as the player's, loaded from stored (empty: a first run).
    InventorySystem& Load(const std::string& stored)
    {
        // Replaces the inventory of an earlier Load, so the reference returned then no longer
        // holds. EXPECT is used below since an ASSERT cannot stand in a function that returns a
        // value.
        inventory = std::make_unique<InventorySystem>();
        InventorySystem::Bind(inventory.get());
        std::string error;
        EXPECT_TRUE(inventory->LoadJson(stored, &error)) << error;
        return *inventory;
    }

    std::vector<std::int64_t> Amounts(std::string_view key) const
    {
        std::vector<std::int64_t> amounts;
        for (const Item* item : inventory->Stacks(key))
            amounts.push_back(item->Amount);
        return amounts;
    }

    std::unique_ptr<InventorySystem> inventory;
};

TEST_F(InventoryTest, AFirstRunHasOneStackPerRowAtItsDefault)
{
    Load("");
    const std::vector<Item*> items = inventory->Items();
    ASSERT_EQ(items.size(), 5u);
    // In the order of the rows. The default of capped, 120, is cut to its Max of 100, and none
    // still gets a stack, with 0 in it.
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"gold", 1000}, {"dia", 10}, {"capped", 100}, {"full", 10}, {"none", 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(items[i]->Key, expected[i].first);
        EXPECT_EQ(items[i]->Guid.size(), 36u);
        EXPECT_EQ(items[i]->Amount, expected[i].second);
        ASSERT_NE(InventorySystem::ReactiveProp(expected[i].first), nullptr);
        EXPECT_EQ(InventorySystem::ReactiveProp(expected[i].first)->Value(), expected[i].second);
    }
    EXPECT_NE(items[0]->Guid, items[1]->Guid);
    EXPECT_EQ(InventorySystem::ReactiveProp("ruby"), nullptr);
}

TEST_F(InventoryTest, Payments)
{
    struct Case {
        const char* name;
        const char* key;
        std::vector<std::int64_t> pays;
        EResult last;
        std::int64_t stock;
        std::size_t stacks;
    };
    // Every case starts from 10 dia. Paying 10 leaves one stack of 0, and a further 1 is refused
    // as not enough rather than not existing, because that stack is still there. Only ruby, which
    // has no stack, gives FAIL_NOT_EXIST.
    const Case cases[] = {
        {"exactly the stock leaves an empty stack", "dia", {10}, EResult::SUCCESS, 0, 1},
        {"one more than the stock is refused", "dia", {10, 1}, EResult::FAIL_NOT_ENOUGH, 0, 1},
        {"more than the stock changes nothing", "dia", {11}, EResult::FAIL_NOT_ENOUGH, 10, 1},
        {"0 succeeds and changes nothing", "dia", {0}, EResult::SUCCESS, 10, 1},
        {"a key never seen", "ruby", {1}, EResult::FAIL_NOT_EXIST, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("");
        EResult result = EResult::NONE;
        for (const std::int64_t pay : c.pays)
            result = InventorySystem::Pay(c.key, pay);
        EXPECT_EQ(result, c.last);
        EXPECT_EQ(InventorySystem::Stock(c.key), c.stock);
        EXPECT_EQ(inventory->Stacks(c.key).size(), c.stacks);
    }
    // An amount of 0 is enough even for a key without a stack. dia is back at 10 here, since the
    // last case loaded anew and paid only ruby.
    EXPECT_TRUE(InventorySystem::Enough("ruby", 0));
    EXPECT_FALSE(InventorySystem::Enough("ruby", 1));
    EXPECT_TRUE(InventorySystem::Enough("dia", 10));
}

TEST_F(InventoryTest, AddsFillStacksThenOverflowIntoStacksThatStartEmpty)
{
    struct Case {
        const char* name;
        const char* stored; // the "Inventory" record; empty: a first run
        const char* key;
        std::int64_t add;
        EResult result;
        std::vector<std::int64_t> amounts;
    };
    // The rest of an add goes into new stacks of at most Max: full holds 10 of 10, so 25 more
    // makes 10, 10 and 5. For none, Max is 0 and a new stack could take nothing, so the add has to
    // give up instead of opening stacks without end. A stored 150 with 30 added is 180, split as
    // 100 and 80.
    const Case cases[] = {
        {"within the bound", "", "dia", 5, EResult::SUCCESS, {15}},
        {"a stack at its Max opens one that holds exactly the rest", "", "gold", 300, EResult::SUCCESS, {1000, 300}},
        {"a default equal to Max", "", "full", 5, EResult::SUCCESS, {10, 5}},
        {"more than one overflow stack", "", "full", 25, EResult::SUCCESS, {10, 10, 10, 5}},
        {"nothing fits: the add ends without a new stack", "", "none", 5, EResult::FAIL_ADD_ITEM, {0}},
        {"a stored amount above Max stays; the next add fills to Max and carries the rest",
         R"({"ItemDatas":[{"Guid":"a","Key":"capped","Amount":150}]})",
         "capped",
         30,
         EResult::SUCCESS,
         {100, 80}},
        {"a key without an Item row", "", "ruby", 5, EResult::FAIL_ADD_ITEM, {}},
        {"a negative add", "", "dia", -5, EResult::FAIL_ADD_ITEM, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.stored);
        const std::int64_t before = InventorySystem::Stock(c.key);
        EXPECT_EQ(inventory->Increase(c.key, c.add, false), c.result);
        EXPECT_EQ(Amounts(c.key), c.amounts);
        // ruby has no observable, so ReactiveProp would give a null to dereference; these checks
        // run only after a successful add.
        if (c.result == EResult::SUCCESS) {
            EXPECT_EQ(InventorySystem::Stock(c.key), before + c.add);
            EXPECT_EQ(InventorySystem::ReactiveProp(c.key)->Value(), before + c.add);
        }
    }
}

TEST_F(InventoryTest, StoredAmountAboveMaxStaysAsStored)
{
    // The bound cuts a default on the first run but not a stored amount: 150 stays over the Max of
    // 100 until the next add.
    Load(R"({"ItemDatas":[{"Guid":"a","Key":"capped","Amount":150}]})");
    EXPECT_EQ(Amounts("capped"), (std::vector<std::int64_t>{150}));
    EXPECT_EQ(InventorySystem::ReactiveProp("capped")->Value(), 150);
}

TEST_F(InventoryTest, TheSimulateFlagStillAdds)
{
    Load("");
    EXPECT_TRUE(InventorySystem::Add("dia", 7, true));
    EXPECT_EQ(InventorySystem::Stock("dia"), 17);
    EXPECT_FALSE(InventorySystem::Add("none", 1));
}

TEST_F(InventoryTest, ATakeOutSkipsAndRemovesAnEmptyFirstStack)
{
    Load(R"({"ItemDatas":[{"Guid":"a","Key":"dia","Amount":0},{"Guid":"b","Key":"dia","Amount":50}]})");
    std::vector<std::int64_t> heard;
    // Subscribe calls back at once with the current stock, so heard starts with 50. The payment
    // then gives a single 30, as dropping the empty stack a does not change the total.
    auto subscription = InventorySystem::ReactiveProp("dia")->Subscribe([&](std::int64_t v) { heard.push_back(v); });
    EXPECT_EQ(InventorySystem::Pay("dia", 20), EResult::SUCCESS);
    EXPECT_EQ(Amounts("dia"), (std::vector<std::int64_t>{30}));
    EXPECT_EQ(inventory->Stacks("dia")[0]->Guid, "b");
    EXPECT_EQ(heard, (std::vector<std::int64_t>{50, 30}));
    subscription.Dispose();
}

// The observable is the key's stock after every change, also for a key loaded with two stacks.
TEST_F(InventoryTest, ObservableStockFollowsEveryChange)
{
    Load(R"({"ItemDatas":[{"Guid":"a","Key":"gold","Amount":1000},{"Guid":"b","Key":"gold","Amount":40}]})");
    std::vector<std::int64_t> heard;
    auto subscription = InventorySystem::ReactiveProp("gold")->Subscribe([&](std::int64_t v) { heard.push_back(v); });
    // The stock starts at 1000 + 40 = 1040. The first gold stack is at its Max, so these 10 go to
    // the second and the stock becomes 1050.
    InventorySystem::Add("gold", 10);
    InventorySystem::Pay("gold", 1050); // heard per stack it empties: 50 left after the first
    InventorySystem::Pay("gold", 1);    // refused: nothing heard
    EXPECT_EQ(heard, (std::vector<std::int64_t>{1040, 1050, 50, 0}));
    subscription.Dispose();
}

TEST_F(InventoryTest, BadSavedEntriesLoadWhatTheyCan)
{
    // Each entry but the first is bad in one way. A repeated or empty Guid costs only the Guid: a
    // new one is made and the amount is kept. ruby has no row and is dropped, and the negative
    // amount of full becomes 0.
    Load(R"({"ItemDatas":[
        {"Guid":"a","Key":"dia","Amount":5},
        {"Guid":"a","Key":"dia","Amount":7},
        {"Guid":"","Key":"gold","Amount":3},
        {"Guid":"c","Key":"ruby","Amount":9},
        {"Guid":"d","Key":"full","Amount":-4}]})");
    EXPECT_EQ(Amounts("dia"), (std::vector<std::int64_t>{5, 7}));
    EXPECT_EQ(inventory->Stacks("dia")[0]->Guid, "a");
    EXPECT_EQ(inventory->Stacks("dia")[1]->Guid.size(), 36u);
    EXPECT_EQ(InventorySystem::Stock("dia"), 12);
    EXPECT_EQ(Amounts("gold"), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(inventory->Stacks("gold")[0]->Guid.size(), 36u);
    EXPECT_EQ(inventory->Stacks("ruby").size(), 0u);
    EXPECT_EQ(Amounts("full"), (std::vector<std::int64_t>{0}));
    // Rows without a saved stack get one at their default, after the saved ones.
    const std::vector<Item*> items = inventory->Items();
    // Four saved stacks were kept and two rows had none. gold stays at 3 and is not raised to its
    // default, because a saved stack stands in for the default one.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[4]->Key, "capped");
    EXPECT_EQ(items[5]->Key, "none");
    EXPECT_EQ(inventory->Save().ItemDatas.size(), 6u);
}

TEST_F(InventoryTest, EveryChangeIsWrittenAtTheFrameEndAndReadsBack)
{
    Load("");
    InventorySystem::Add("full", 5);
    InventorySystem::Pay("dia", 3);
    InventorySystem::Pay("dia", 100); // a failed payment is saved too
    // Still empty, because the changes wait for the end of the frame; a single step then writes
    // the state after all three calls.
    EXPECT_EQ(OnDisk("Inventory"), "");
    runner->Step();
    const std::string written = OnDisk("Inventory");
    ASSERT_FALSE(written.empty());
    const std::vector<ItemData> before = inventory->Save().ItemDatas;
    // Five rows give five stacks, and the 5 added to full, already at its Max of 10, opened a
    // sixth.
    ASSERT_EQ(before.size(), 6u);

    store.Open(); // a fresh store on the same folder
    Load(engine::Prefs::GetString("Inventory"));
    const std::vector<ItemData> after = inventory->Save().ItemDatas;
    ASSERT_EQ(after.size(), before.size());
    // Compared by index, so the order of the stacks has to survive the trip as well.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].Guid, before[i].Guid);
        EXPECT_EQ(after[i].Key, before[i].Key);
        EXPECT_EQ(after[i].Amount, before[i].Amount);
    }
    EXPECT_EQ(InventorySystem::Stock("full"), 15);
    EXPECT_EQ(InventorySystem::Stock("dia"), 7);
}

TEST(InventoryWithoutPlayer, StaticsAnswerNothing)
{
    // The binding is static and outlives a single test, so it is cleared here. With no inventory
    // bound, a payment gets the same FAIL_NOT_EXIST as an unknown key.
    InventorySystem::Bind(nullptr);
    EXPECT_EQ(InventorySystem::Stock("gold"), 0);
    EXPECT_EQ(InventorySystem::Pay("gold", 1), EResult::FAIL_NOT_EXIST);
    EXPECT_FALSE(InventorySystem::Add("gold", 1));
    EXPECT_EQ(InventorySystem::ReactiveProp("gold"), nullptr);
}

// A stack whose max lies below its min is a programming error: a debug build stops there, a release
// build logs it and keeps the stack at its min.
TEST(ItemStackTest, AMaxBelowTheMinIsAFailedCheck)
{
#ifdef NDEBUG
    const engine::ScopedLogCapture capture;
    // The arguments end with amount 50, min 10 and max 5. The max is raised to the min, so the
    // amount is held to 10 as well.
    const Mirel::Inventory::ItemObjectStacked stack("guid", "gold", 50, 10, 5);
    EXPECT_TRUE(capture.Contains("check failed: max >= min"));
    EXPECT_EQ(stack.AmountMax(), 10);
    EXPECT_EQ(stack.Amount, 10);
#else
    // The death test runs the statement in a child process, so the failed check ends that process
    // and not the test run, and its message is matched against the error output.
    EXPECT_DEATH((void)Mirel::Inventory::ItemObjectStacked("guid", "gold", 50, 10, 5), "check failed: max >= min");
#endif
}

} // namespace
} // namespace korvane
