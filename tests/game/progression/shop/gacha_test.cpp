// The dice gacha: weights and the probability list, the draw's odds, locked kinds left out, and
// the pity counters that complete, restart on their target grade, and share a draw.
#include "game/progression/shop/gacha.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/game/progression/shop/shop_fixture.h"

namespace korvane {
namespace {

using testing::Entry;
using testing::kTicksPerHour;
using testing::ProductRow;

// Drives the gacha in two ways: the first tests build a ProductContentGachaDice directly to look
// at weights and entries, the pity tests open a shop and draw through a product. Locked kinds come
// from the fixture's list, which the content asks about again between draws, so a test can change
// the lock midway.
class GachaTest : public testing::ShopFixture {
protected:
    // The key of the dice each draw of one purchase gives.
    std::string DrawOne(KorvaneShopProduct& product)
    {
        // ProcessRewards hands out the rewards without a payment, so the number of draws is not
        // limited by the player's dia.
        product.ProcessRewards(1);
        // ASSERT cannot be used in a function that returns a value, so the check does not stop
        // here and the next line has to guard against an empty list.
        EXPECT_EQ(product.Rewards.size(), 1u);
        return product.Rewards.empty() ? std::string() : product.Rewards.front()->Key();
    }
};

TEST_F(GachaTest, WeightsAndTheProbabilityList)
{
    struct Case {
        const char* name;
        std::vector<Vessa::RowGacha> entries;
        std::vector<int> weights;
        // The total that percentages are taken from, which need not be the sum of the weights. In
        // the fixed case it is 9000 + 100 = 9100, and the fixed entry weighs 9100 * 100 / 10000 =
        // 91.
        float basisTotal;
        // Percentages to one decimal: 9000 of 9100 is 98.901, listed as 98.9, and 91 of 9100 is
        // 1.0.
        std::vector<float> percents;
    };
    const Case cases[] = {
        {"plain weights",
         {Entry("a", "p", 6000, "gd_rare"), Entry("b", "p", 4000, "gd_epic")},
         {6000, 4000},
         10000,
         {60.0f, 40.0f}},
        // The fixed entry takes its Rate as basis points of the plain total.
        {"a fixed share",
         {Entry("a", "p", 9000, "gd_rare"), Entry("b", "p", 100, "gd_epic", /*fixed=*/true)},
         {9000, 91},
         9100,
         {98.9f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseGacha(c.entries);
        ProductContentGachaDice content("p", false);
        // Fetched before Weights and BasisTotal are read; the lock test makes the same call just
        // to have the entries worked out.
        const auto infos = content.ProbabilityInfos();
        EXPECT_EQ(content.Weights(), c.weights);
        EXPECT_FLOAT_EQ(content.BasisTotal, c.basisTotal);
        ASSERT_EQ(infos.size(), c.percents.size());
        for (std::size_t i = 0; i < infos.size(); ++i)
            EXPECT_FLOAT_EQ(infos[i].Probability, c.percents[i]) << i;
        // The list shows the dice that the result row leads to, not the result key "gd_rare" of
        // the entry.
        EXPECT_EQ(infos[0].Dice.DiceKey, "d_rare");
        EXPECT_EQ(infos[0].Dice.Level, 1);
    }
}

TEST_F(GachaTest, DrawsFollowTheWeights)
{
    UseGacha({Entry("a", "p", 6000, "gd_rare"), Entry("b", "p", 4000, "gd_epic")});
    ProductContentGachaDice content("p", false);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 10000; ++i) {
        const RewardList rewards = content.GetRewards();
        ASSERT_EQ(rewards.size(), 1u);
        ++drawn[rewards.front()->Key()];
    }
    // With 10000 draws at 60 percent the standard deviation is about 49, so 200 leaves roughly
    // four of them. The fixture seeds the generator, so the counts do not change from run to run.
    EXPECT_NEAR(drawn["d_rare"], 6000, 200);
    EXPECT_NEAR(drawn["d_epic"], 4000, 200);
    ASSERT_NE(content.Dice, nullptr);
}

TEST_F(GachaTest, ALockedKindLosesItsFirstEntryOnly)
{
    // Two entries lead to the same rare dice, and a third has another tag, which keeps it out of
    // the pool "p" from the start.
    UseGacha({Entry("rare_1", "p", 10, "gd_rare"), Entry("epic", "p", 10, "gd_epic"),
              Entry("rare_2", "p", 10, "gd_rare"), Entry("other", "q", 10, "gd_rare")});
    locked = {"d_rare"};
    ProductContentGachaDice content("p", false);
    content.ProbabilityInfos();
    std::vector<std::string> keys;
    for (const Vessa::RowGacha* entry : content.Entries())
        keys.push_back(entry->Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"epic", "rare_2"}));
    // Two entries of rate 10 are left. The removed one no longer counts in the total, so the odds
    // of the others rise.
    EXPECT_FLOAT_EQ(content.BasisTotal, 20);

    // Unlocked, the next draw has it again.
    locked.clear();
    // CanDraw works out the entries again with the current lock, which is why the list below has
    // three.
    EXPECT_TRUE(content.CanDraw());
    EXPECT_EQ(content.Entries().size(), 3u);
}

// The pool gives rare dice unless rare is locked (then legend); the pity pool gives epic.
TEST_F(GachaTest, APityCompletesOnItsCountAndRestartsOnItsTargetGrade)
{
    // Rare and legend have equal rates, but each draw below has one of them locked. That leaves a
    // single entry in the pool and makes every result certain.
    UseGacha({Entry("rare", "p", 50, "gd_rare"), Entry("legend", "p", 50, "gd_legend"),
              Entry("pity", "pity_pool", 1, "gd_epic")});
    UsePities({Vessa::RowGachaPity("pity_l", "", 10, "pity_pool", EDiceGrade::LEGEND)});
    Vessa::RowProduct row = ProductRow("box", EProductAttribute::GACHA, "p");
    row.PityKeys = {"pity_l"};
    ShopSystem& shop = Open({row});
    KorvaneShopProduct& box = *shop.Product("box");
    Pity& pity = *box.Pities.front();

    // With legend locked the target grade cannot turn up, so the counter runs down undisturbed
    // from 10 to 1 in nine draws.
    locked = {"d_legend"};
    for (int draw = 1; draw <= 9; ++draw)
        EXPECT_EQ(DrawOne(box), "d_rare") << draw;
    EXPECT_EQ(pity.RemainToPity, 1);
    EXPECT_EQ(DrawOne(box), "d_epic"); // the tenth is the pity's
    // The pity gave an epic while its target is LEGEND, so this restart comes from completing the
    // count and not from the grade drawn.
    EXPECT_EQ(pity.RemainToPity, 10);

    // Four draws take the counter from 10 to 6. Without the restart on the target grade, the fifth
    // would leave it at 5.
    for (int draw = 1; draw <= 4; ++draw)
        DrawOne(box);
    locked = {"d_rare"};
    EXPECT_EQ(DrawOne(box), "d_legend"); // the fifth: the target grade starts the count over
    EXPECT_EQ(pity.RemainToPity, 10);
    // Nine rares and then the epic show that the early legend gave the counter its full length
    // back.
    locked = {"d_legend"};
    for (int draw = 1; draw <= 9; ++draw)
        EXPECT_EQ(DrawOne(box), "d_rare") << draw;
    EXPECT_EQ(DrawOne(box), "d_epic");
}

TEST_F(GachaTest, TwoCountersDueTogetherGiveInTwoDraws)
{
    UseGacha({Entry("rare", "p", 1, "gd_rare"), Entry("e", "epic_pool", 1, "gd_epic"),
              Entry("l", "legend_pool", 1, "gd_legend")});
    UsePities({Vessa::RowGachaPity("first", "", 3, "epic_pool", EDiceGrade::EPIC),
               Vessa::RowGachaPity("second", "", 5, "legend_pool", EDiceGrade::LEGEND)});
    Vessa::RowProduct row = ProductRow("box", EProductAttribute::GACHA, "p");
    row.PityKeys = {"first", "second"};
    // The saved counters are in the opposite order to PityKeys and include one without a row. The
    // checks below find first at index 0 and second at index 1, so records are matched by key and
    // the extra one takes no place.
    ShopSystem& shop = Open({row},
                            R"({"ProductDatas":[{"Key":"box","Pities":[{"Key":"second","RemainToPity":1},)"
                            R"({"Key":"first","RemainToPity":1},{"Key":"gone","RemainToPity":4}]}]})");
    KorvaneShopProduct& box = *shop.Product("box");

    EXPECT_EQ(DrawOne(box), "d_epic");
    EXPECT_EQ(box.Pities[0]->RemainToPity, 3);
    // Second was due as well but had to wait. It holds at 1 instead of counting down further, so
    // it is served by the next draw.
    EXPECT_EQ(box.Pities[1]->RemainToPity, 1);
    EXPECT_EQ(DrawOne(box), "d_legend");
    // First had restarted at 3 and counts the draw that second's pity gave, which takes it to 2.
    EXPECT_EQ(box.Pities[0]->RemainToPity, 2);
    EXPECT_EQ(box.Pities[1]->RemainToPity, 5);
    EXPECT_EQ(receiver.dices, (std::vector<std::string>{"d_epic", "d_legend"}));
}

} // namespace
} // namespace korvane
