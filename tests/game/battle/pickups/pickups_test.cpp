// Pick-ups and drop pools: tiers by amount, the flight to the attractor and what a collected item
// does, the slots of a drop pool and the drop controller's pools per drop level.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "game/battle/actors/game_world.h"
#include "game/battle/pickups/drop_item_controller.h"
#include "game/battle/pickups/world_item.h"
#include "game/battle/presentation/anim/script_animation.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/tables.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

// Spawns pooled items, steps frames by hand and checks what an item shows, when it starts to fly
// and what it reports on arrival. The PickupTest cases share one pool controller, one attractor of
// radius 2 and a list that the items' onPostAttract callback fills. The DropPoolTest cases need no
// scene: they fill a pool from rows built in place and compare its entries by row address, so a
// row has to outlive its pool. The DropControllerTest cases load the drop tables before the
// controller is initialized and empty them again afterwards.
class TestAttractor final : public engine::Behaviour, public IAttractor {
public:
    engine::Transform* AttractTransform() override { return GetTransform(); }
    float AttractRadius() const override { return radius; }
    void OnPostAttract(EItemType, std::int64_t) override {}
    float radius = 2.0f;
};

class PickupTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        RegisterDropTemplates(Store());
        pools = ResourceController::instance();
        attractor = engine::GameObject::Create("Player")->AddComponent<TestAttractor>();
    }
    // Returns an item that already lies in the world with its amount set and its attractor
    // assigned. Its callback appends to reports, which is why a test that drops several items
    // clears the list between them.
    template <class T> T* Drop(std::int64_t amount, engine::Vector3 at)
    {
        T* item = pools->Get<T>(T::kAddress);
        item->RefreshAmount(amount);
        GameWorld::DropItem(item, at);
        item->Attractor(attractor);
        item->onPostAttract = [this](EItemType type, std::int64_t value) { reports.emplace_back(type, value); };
        return item;
    }

    ResourceController* pools = nullptr;
    TestAttractor* attractor = nullptr;
    std::vector<std::pair<EItemType, std::int64_t>> reports;
};

TEST_F(PickupTest, TheIconIsTheTierOfTheAmount)
{
    struct Case {
        std::int64_t amount;
        int tier;
    };
    // The templates' tiers start at 0, 100 and 1000.
    const Case cases[] = {{50, 0}, {100, 0}, {101, 1}, {1000, 1}, {5000, 2}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        auto* item = pools->Get<GoldItem>(GoldItem::kAddress);
        item->RefreshAmount(c.amount);
        // An amount equal to a tier's start still belongs to the tier below: 100 shows tier 0 and
        // 101 tier 1. Zero has no tier below it and stays at 0.
        EXPECT_EQ(item->ShownTier(), c.tier);
        EXPECT_EQ(item->GoldAmount(), c.amount);
        const ItemAmountInfo& tier = item->AmountInfo[static_cast<std::size_t>(c.tier)];
        EXPECT_EQ(item->GetComponent<engine::SpriteRenderer>()->SpriteAddress(), tier.iconRefer.RuntimeKey());
        // Handing the item back lets the next case get the same instance, so a tier left over from
        // this amount would show up there.
        pools->Release(item);
    }
}

TEST_F(PickupTest, AnItemWithinReachFliesOnceAndReportsOnArrival)
{
    struct Case {
        const char* name;
        EItemType type;
    };
    for (const Case& c : {Case{"exp", EItemType::EXP}, Case{"gold", EItemType::CURRENCY}}) {
        SCOPED_TRACE(c.name);
        reports.clear();
        // The casts give both branches of the conditional one pointer type.
        TieredItem* item = c.type == EItemType::EXP ? static_cast<TieredItem*>(Drop<ExpItem>(120, {5.0f, 0.0f, 0.0f}))
                                                    : static_cast<TieredItem*>(Drop<GoldItem>(120, {5.0f, 0.0f, 0.0f}));
        ScriptAnim_AttractCurve* pull = item->AttractAnim();
        ASSERT_NE(pull, nullptr);
        runner->Step(3);
        EXPECT_FALSE(pull->Enabled()); // out of reach: 5 units away, radius 2

        // 1.5 units from the attractor at the origin is inside its radius of 2, so the next step
        // starts the flight.
        item->SetW_Pos({1.5f, 0.0f, 0.0f});
        runner->Step(1);
        EXPECT_TRUE(pull->Enabled());
        // The start of the flight adds one completion handler. A second one, added while the item
        // is still in reach, would report the same pick-up twice.
        EXPECT_EQ(pull->OnComplete.HandlerCount(), 1u);
        runner->Step(1);
        EXPECT_EQ(pull->OnComplete.HandlerCount(), 1u); // in flight: not triggered again
        EXPECT_TRUE(reports.empty());

        StepSeconds(1.0);
        // Comparing the whole list checks the type, the amount and that there was just one report.
        EXPECT_EQ(reports, (std::vector<std::pair<EItemType, std::int64_t>>{{c.type, 120}}));
        EXPECT_FALSE(pools->IsSpawned(item->GetGameObject()));
        EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
        // The handler has to go with the arrival, as the pooled instance would otherwise carry it
        // into its next flight.
        EXPECT_EQ(pull->OnComplete.HandlerCount(), 0u);
        EXPECT_FALSE(pull->Enabled());
        EXPECT_EQ(item->Amount(), c.type == EItemType::CURRENCY ? 0 : 120); // gold leaves its amount behind
    }
}

TEST_F(PickupTest, AnItemReleasedInFlightComesBackStill)
{
    // At distance 1 the item is within reach from the start, so a single step sets it flying.
    auto* item = Drop<ExpItem>(3, {1.0f, 0.0f, 0.0f});
    runner->Step(1);
    ASSERT_TRUE(item->AttractAnim()->Enabled());
    pools->Release(item);
    auto* again = pools->Get<ExpItem>(ExpItem::kAddress);
    // Only the same instance can show leftovers of the broken-off flight; a fresh one would pass
    // the checks below without proving anything.
    ASSERT_EQ(again, item);
    EXPECT_FALSE(again->AttractAnim()->Enabled());
    EXPECT_EQ(again->AttractAnim()->OnComplete.HandlerCount(), 0u);
}

TEST_F(PickupTest, AnAttractorThatIsGoneIsNoLongerFollowed)
{
    auto* item = Drop<ExpItem>(3, {1.0f, 0.0f, 0.0f});
    engine::Object::Destroy(attractor->GetGameObject());
    // The item lies within the old radius, so it stays still only because its attractor no longer
    // exists.
    runner->Step(2);
    EXPECT_EQ(item->GetAttractor(), nullptr);
    EXPECT_FALSE(item->AttractAnim()->Enabled());
}

// Builds a gold row in which just the key, the drop level and the probability vary. Pools hold row
// addresses, so their tests keep the result in a named local.
Vessa::RowDropItem Item(std::string key, int level, int probability)
{
    return Vessa::RowDropItem(std::move(key), "", "CURRENCY", "", "DropObj/drop_gold.prefab", "gold", level, 1,
                              probability, 1);
}

TEST(DropPoolTest, EachRowFillsABlockOfTenThousandSlots)
{
    struct Case {
        int probability;
        std::size_t filled;
    };
    // The probability is the number of slots out of 10000, held within the block: 12000 fills all
    // 10000 and -5 fills none. The remaining slots are null and stand for no drop.
    const Case cases[] = {{10000, 10000}, {0, 0}, {2500, 2500}, {12000, 10000}, {-5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probability);
        const Vessa::RowDropItem row = Item("r", 1, c.probability);
        DropPool pool;
        pool.Add(&row);
        ASSERT_EQ(pool.Entries().size(), 10000u);
        EXPECT_EQ(static_cast<std::size_t>(std::count(pool.Entries().begin(), pool.Entries().end(), &row)), c.filled);
        EXPECT_EQ(pool.Entries().front(), c.filled ? &row : nullptr); // the row's slots come first
    }
}

TEST(DropPoolTest, CachingShufflesAndAppendsAndAnEmptyPoolGivesNoDrop)
{
    // The fixed seed makes the shuffle the same on each run.
    engine::ScopedRandomSeed seed(5);
    const Vessa::RowDropItem a = Item("a", 1, 10000);
    const Vessa::RowDropItem b = Item("b", 1, 0);
    DropPool pool;
    pool.Add(&a);
    pool.Add(&b);
    pool.Caching(2);
    // Two rows give a block of 20000 slots, and caching it twice gives 40000. Row b has
    // probability 0 and adds only null slots, so a holds 20000 of them.
    ASSERT_EQ(pool.Pool.size(), 40000u);
    EXPECT_EQ(std::count(pool.Pool.begin(), pool.Pool.end(), &a), 20000);
    // Shuffled: the first block no longer holds every slot of a.
    EXPECT_LT(std::count(pool.Pool.begin(), pool.Pool.begin() + 10000, &a), 10000);
    int drawn = 0;
    // A draw removes one slot and may return null for a slot without a drop, so the loop ends on
    // the empty pool and not on a null result.
    while (!pool.Pool.empty()) {
        pool.Get();
        ++drawn;
    }
    EXPECT_EQ(drawn, 40000);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.Get(), nullptr);
}

class DropControllerTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        ASSERT_TRUE(
            Vessa::Tables::DropItem().Load({Item("g1", 1, 3000), Item("e1", 1, 2000), Item("g2", 2, 10000)}).ok);
        // The key "missing" has no row among the loaded items. The controller has to pass over it
        // and still take "g2", which follows it.
        ASSERT_TRUE(Vessa::Tables::Drop().Load({Vessa::RowDrop("default", {"g1", "e1", "missing", "g2"})}).ok);
    }
    // The tables are reached through static accessors and outlive the test, so they are emptied
    // here to keep these rows out of later tests.
    void TearDown() override
    {
        Vessa::Tables::Drop().Load({});
        Vessa::Tables::DropItem().Load({});
        BattleFixture::TearDown();
    }
};

TEST_F(DropControllerTest, OnePoolPerDropLevelPreCachedTwice)
{
    TestAttractor* player = engine::GameObject::Create("Player")->AddComponent<TestAttractor>();
    DropItemController* drops = DropItemController::instance();
    drops->Initialize(player);
    EXPECT_EQ(drops->Attractor(), player);
    ASSERT_NE(drops->Row(), nullptr);
    EXPECT_EQ(drops->Entries().size(), 2u);
    // The sum of the probabilities over both levels: 3000 + 2000 + 10000.
    EXPECT_EQ(drops->Denominator(), 15000);
    ASSERT_NE(drops->PoolOf(1), nullptr);
    // Level 1 has two rows, level 2 has one, and each block of 10000 slots is cached twice: 40000
    // and 20000.
    EXPECT_EQ(drops->PoolOf(1)->Pool.size(), 2u * 2u * 10000u);
    EXPECT_EQ(drops->PoolOf(2)->Pool.size(), 2u * 10000u);
    EXPECT_EQ(drops->PoolOf(3), nullptr);
    // A probability of 10000 leaves no null slot, so this draw gives g2 however the pool was
    // shuffled.
    const Vessa::RowDropItem* sure = drops->PoolOf(2)->Get();
    ASSERT_NE(sure, nullptr);
    EXPECT_EQ(sure->Key, "g2");
}

} // namespace
} // namespace korvane
