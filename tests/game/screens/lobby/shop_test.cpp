// The shop tab over the game's tables: the group cells' sizes, the card class a product asks for,
// the cards of each group with their indices (a product without a card takes none), the reveal's
// clicks, the probability list's order and the purchase result's pace.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/timeline_director.h"
#include "engine/core/game_object.h"
#include "engine/reactive/reactive_property.h"
#include "engine/render/particle_system.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "game/player/condition/player_level_require_condition.h"
#include "game/player/game_config_controller.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/shop/shop_system.h"
#include "game/screens/lobby/shop/ui_bonus_gauge_part.h"
#include "game/screens/lobby/shop/ui_gacha.h"
#include "game/screens/lobby/shop/ui_remove_ads.h"
#include "game/screens/lobby/shop/ui_shop.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_gacha_dice.h"
#include "game/tables/rows/row_product.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_controller.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

// One sizing case: size is the whole cell height expected for the product count and the cards per
// row.
struct SizeCase {
    int products;
    int perRow;
    float size;
};

TEST(ProductGroupSize, TwoTitlesAndOneCardHeightPerRow)
{
    // The height is two titles of 110 plus 395 for each started row: 4 products at 3 a row need 2
    // rows, so 220 + 790 = 1010. No products still take one row (615), and a row count of 0 is
    // counted as one card a row, so 2 products give 1010 as well.
    for (const SizeCase& c :
         {SizeCase{3, 3, 615.0f}, SizeCase{4, 3, 1010.0f}, SizeCase{0, 3, 615.0f}, SizeCase{1, 3, 615.0f},
          SizeCase{6, 3, 1010.0f}, SizeCase{7, 3, 1405.0f}, SizeCase{2, 0, 1010.0f}})
        EXPECT_FLOAT_EQ(ProductGroupCellSize(c.products, c.perRow, 110.0f, 395.0f), c.size)
            << c.products << " products, " << c.perRow << " a row";
}

TEST(ProductView, TheRowsAttributeCategoryStockAndResetChooseTheCard)
{
    // The four row fields the choice reads, and the card class expected from them.
    struct Case {
        EProductAttribute attribute;
        EProductCategory category;
        int stock;
        EResetType reset;
        EProductView view;
    };
    // Among packages, a stock or a reset is each enough for the limited card: the newbie pack has
    // stock 1 and no reset, the weekly one stock 0 and a weekly reset, while the dia pack has
    // neither. For gacha products the category decides, and a daily reset changes nothing.
    for (const Case& c : {
             Case{EProductAttribute::GACHA, EProductCategory::DICE_LEGEND, 0, EResetType::NONE,
                  EProductView::GACHA_LEGEND},
             Case{EProductAttribute::GACHA, EProductCategory::DICE, 0, EResetType::DAILY, EProductView::GACHA_DICE},
             Case{EProductAttribute::PACKAGE, EProductCategory::PACKAGE_DIA, 0, EResetType::NONE,
                  EProductView::PACKAGE},
             Case{EProductAttribute::PACKAGE, EProductCategory::PACKAGE_NEWBIE, 1, EResetType::NONE,
                  EProductView::LIMIT_PACKAGE},
             Case{EProductAttribute::PACKAGE, EProductCategory::PACKAGE_WEEKLY, 0, EResetType::WEEKLY,
                  EProductView::LIMIT_PACKAGE},
             Case{EProductAttribute::PRODUCT_RANDOM, EProductCategory::RANDOM_DAILY, 1, EResetType::DAILY,
                  EProductView::DAILY},
             // A FIXED product has no card.
             Case{EProductAttribute::FIXED, EProductCategory::RANDOM_DAILY, 1, EResetType::DAILY, EProductView::NONE},
         }) {
        // A fresh row for each case, so no field carries over from the case before.
        Vessa::RowProduct row;
        row.Attribute = c.attribute;
        row.Category = c.category;
        row.Stock = c.stock;
        row.ResetType = c.reset;
        EXPECT_EQ(ProductViewOf(row), c.view) << engine::EnumName(c.attribute) << " " << engine::EnumName(c.category);
    }
}

TEST(GachaClick, TheHandleStartsTheRevealAClickJumpsToTheDiceTheNextCloses)
{
    // Skip off: nothing before the handle; during the reveal a jump; after the jump, or once the
    // reveal has ended, a close.
    EXPECT_EQ(GachaClickAction(0, false, false, false), EGachaClick::NOTHING);
    // The arguments are the reveal's step, the skip toggle, whether the reveal has started and
    // whether it is playing.
    EXPECT_EQ(GachaClickAction(1, false, true, true), EGachaClick::JUMP_TO_REVEAL);
    // The handle is pulled but the timeline has not started. Not playing must not be read as ended
    // here, or this click would close the popup before the dice was seen; the third argument tells
    // the two apart.
    EXPECT_EQ(GachaClickAction(1, false, false, false), EGachaClick::JUMP_TO_REVEAL);
    EXPECT_EQ(GachaClickAction(1, false, true, false), EGachaClick::CLOSE);
    // After the jump the step is 2, and a click closes even while the timeline still plays.
    EXPECT_EQ(GachaClickAction(2, false, true, true), EGachaClick::CLOSE);
    // Skip on: a close only once the started reveal has ended.
    EXPECT_EQ(GachaClickAction(0, true, false, false), EGachaClick::NOTHING);
    // When skipping, the step stays 0 because no handle is pulled, so the two timeline flags alone
    // decide.
    EXPECT_EQ(GachaClickAction(0, true, true, true), EGachaClick::NOTHING);
    EXPECT_EQ(GachaClickAction(0, true, true, false), EGachaClick::CLOSE);
}

TEST(RemoveAdsRemain, WholeDaysAndTheHoursWithinTheDay)
{
    using engine::TimeSpan;
    // 77 hours are 3 whole days and 5 hours over.
    EXPECT_EQ(RemainDaysHours(TimeSpan::FromHours(3 * 24 + 5)), std::make_pair(3, 5));
    // Parts of an hour are dropped, not rounded: 5.99 hours still read as 5.
    EXPECT_EQ(RemainDaysHours(TimeSpan::FromHours(3 * 24 + 5.99)), std::make_pair(3, 5));
    EXPECT_EQ(RemainDaysHours(TimeSpan::FromMinutes(59)), std::make_pair(0, 0));
    EXPECT_EQ(RemainDaysHours(TimeSpan::FromHours(23)), std::make_pair(0, 23));
    // A span already past its end reads as zero days and hours, not as negative numbers.
    EXPECT_EQ(RemainDaysHours(TimeSpan::FromMinutes(-5)), std::make_pair(0, 0));
}

// Opens the lobby on the shop tab before each test and gives the helpers that find a group's cell
// and list its cards. The tests work on the player's own shop data, so those that change a product
// put it back.
class ShopTabTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        // The hook is static and is set before the tab is tapped, so the shop finds purchases
        // ready from the moment it opens.
        UiTabViewShop::purchaseReady = [] { return true; };
        ASSERT_TRUE(ui->Tap("tabSHOP"));
        StepSeconds(0.5);
        shop = Find<UiTabViewShop>("viewSHOP");
        // A fatal failure in SetUp keeps the test body from running, so the tests use shop without
        // checking it again.
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override
    {
        // Being static, the hook would outlast this fixture and reach tests that did not set it.
        UiTabViewShop::purchaseReady = nullptr;
        LobbyFixture::TearDown();
    }

    // Looks only through the cells the list has active now, so a null result may mean that the
    // group is scrolled out of view, not that it is missing. Cells of another type or without data
    // are passed over.
    UiBasicProductGroup* GroupCell(EProductCategory category) const
    {
        for (engine::ListCellView* cell : shop->Scroller.Get()->ActiveCellViews())
            if (auto* group = dynamic_cast<UiBasicProductGroup*>(cell);
                group && group->Data() && group->Data()->Category == category)
                return group;
        return nullptr;
    }
    // Pairs each shown product's key with its card's index, in shown order; an entry whose view is
    // gone gets -1, which no expected list contains.
    static std::vector<std::pair<std::string, int>> Cards(const UiBasicProductGroup& group)
    {
        std::vector<std::pair<std::string, int>> cards;
        for (const auto& shown : group.Shown())
            cards.emplace_back(shown.product->Key, shown.view.Get() ? shown.view.Get()->Index : -1);
        return cards;
    }

    // Borrowed from the lobby's object tree and looked up anew for each test.
    UiTabViewShop* shop = nullptr;
};

TEST_F(ShopTabTest, EveryGroupButTheRemoveAdsOneIsListedInCategoryOrder)
{
    ASSERT_TRUE(shop->Loaded());
    std::vector<EProductCategory> categories;
    for (const ProductGroup* group : shop->Groups())
        categories.push_back(group->Category);
    // ElementsAre checks the count as well as the order, so a remove-ads group slipping into the
    // list would fail here.
    EXPECT_THAT(categories,
                ElementsAre(EProductCategory::DICE, EProductCategory::DICE_LEGEND, EProductCategory::PACKAGE_NEWBIE,
                            EProductCategory::RANDOM_DAILY, EProductCategory::PACKAGE_DIA,
                            EProductCategory::PACKAGE_WEEKLY, EProductCategory::PACKAGE_MONTHLY));
}

TEST_F(ShopTabTest, AProductWithoutACardTakesNoIndexAndARerollTurnsTheCardsOfTheirOwnProducts)
{
    UiBasicProductGroup* daily = GroupCell(EProductCategory::RANDOM_DAILY);
    if (!daily) {
        // The daily group stands below the first screen: the list shows it once scrolled there.
        shop->Scroller.Get()->SetScrollPosition(1200.0f);
        // The list needs a frame after the scroll before its active cells are looked up again.
        Step();
        daily = GroupCell(EProductCategory::RANDOM_DAILY);
    }
    ASSERT_NE(daily, nullptr);
    // The free gold is a FIXED product: no card, and the three deals keep consecutive indices.
    EXPECT_THAT(Cards(*daily),
                ElementsAre(std::pair<std::string, int>{"daily_random_1", 0},
                            std::pair<std::string, int>{"daily_random_2", 1},
                            std::pair<std::string, int>{"daily_random_3", 2}));
    // Without a template address the second deal gets no card: the third takes index 1.
    KorvaneShopProduct* second = Player().ShopSys()->Product("daily_random_2");
    // A copy, because the address on the product is about to be overwritten and is needed again at
    // the end.
    const std::string address = second->PrefabAddr();
    second->SetPrefabAddr("");
    // The cell builds its cards from the products' addresses, so the changed address is checked
    // after a refresh.
    daily->RefreshCellView();
    EXPECT_THAT(Cards(*daily),
                ElementsAre(std::pair<std::string, int>{"daily_random_1", 0},
                            std::pair<std::string, int>{"daily_random_3", 1}));
    // A reroll turns the card of each product shown, by its own index.
    ProductGroup* group = Player().ShopSys()->Group(EProductCategory::RANDOM_DAILY);
    // Raised by hand: the signal alone must start the turn, without a paid reroll.
    group->onDisplayChanged.Emit(*group);
    // The second deal still has no card, so daily_random_3 is third among the products but holds
    // card index 1. Matching cards by a product's place in the group would turn the wrong one; the
    // check on ShopProduct pins each card to its own product.
    for (const auto& shown : daily->Shown()) {
        auto* card = dynamic_cast<UiProductDaily*>(shown.view.Get());
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->Changing());
        EXPECT_EQ(card->ShopProduct(), shown.product);
    }
    // Long enough for the turn to end, so that every card must have stopped changing.
    StepSeconds(1.5);
    for (const auto& shown : daily->Shown())
        EXPECT_FALSE(dynamic_cast<UiProductDaily*>(shown.view.Get())->Changing());
    // The product belongs to the player's shop and not to the cell, so its address is put back.
    second->SetPrefabAddr(address);
}

TEST_F(ShopTabTest, TheProbabilityListPutsLegendsFirstThenEpicsThenRaresEachInTableOrder)
{
    std::vector<const Vessa::RowDice*> legend, epic, rare;
    // Walking the table in order keeps each list in table order, which is the order expected
    // within a grade. Whatever is neither legend nor epic lands in rare.
    for (const Vessa::RowDice& row : Vessa::Tables::Dice())
        (row.Grade == EDiceGrade::LEGEND ? legend : row.Grade == EDiceGrade::EPIC ? epic : rare).push_back(&row);
    // These minimums cover the highest index used below in each list: legend[0], epic[1] and
    // rare[2].
    ASSERT_GE(legend.size(), 1u);
    ASSERT_GE(epic.size(), 2u);
    ASSERT_GE(rare.size(), 3u);
    // Only the key is filled in, so the sort has to find the grade and the table position through
    // the dice table.
    const auto info = [](const Vessa::RowDice* row) {
        DiceGachaProbabilityInfo entry;
        entry.Dice.DiceKey = row->Key;
        return entry;
    };
    // The input is shuffled within the grades too. A stable sort by grade alone would leave
    // epic[1] before epic[0] and rare[2] before rare[0], and so fail.
    std::vector<DiceGachaProbabilityInfo> infos = {info(rare[2]),   info(epic[1]), info(rare[0]),
                                                   info(legend[0]), info(rare[1]), info(epic[0])};
    SortProbabilityInfos(infos);
    std::vector<std::string> keys;
    for (const auto& entry : infos)
        keys.push_back(entry.Dice.DiceKey);
    EXPECT_THAT(keys,
                ElementsAre(legend[0]->Key, epic[0]->Key, epic[1]->Key, rare[0]->Key, rare[1]->Key, rare[2]->Key));
}

TEST_F(ShopTabTest, APurchaseResultRevealsTwoRewardsATenthApartAndTenSixHundredthsApart)
{
    // The number of rewards in the list and the seconds expected between two of them.
    struct Case {
        int rewards;
        float pause;
    };
    for (const Case& c : {Case{2, 0.1f}, Case{10, 0.06f}}) {
        auto list = std::make_shared<RewardList>();
        // Only the first reward is a bonus; the amounts differ from 100 upwards.
        for (int i = 0; i < c.rewards; ++i)
            list->push_back(RewardContainer::Create(EItemType::CURRENCY, "gold", 100 + i, i == 0));
        auto* popup = UiController::instance()->ShowPopup<UiPurchaseResultPopup>(shop_address::kPurchaseResultPopup,
                                                                                 EPopupViewType::FULL, list);
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->DelayFor(list->size()), c.pause);
        // Counts the cells that are visible, not those that exist: the popup makes all of them at
        // once and then activates them one after another.
        const auto shown = [popup] {
            int count = 0;
            for (const auto& cell : popup->Cells())
                count += cell.Get() && cell.Get()->GetGameObject()->ActiveSelf() ? 1 : 0;
            return count;
        };
        ASSERT_EQ(static_cast<int>(popup->Cells().size()), c.rewards) << "every cell is made before the first shows";
        // The first reward shows on opening, before any time has passed.
        EXPECT_EQ(shown(), 1);
        // One and a half pauses land between two reveals. With ten rewards that is 0.09 s: the
        // second came at 0.06 s and the third is due at 0.12 s.
        StepSeconds(c.pause * 1.5);
        EXPECT_EQ(shown(), 2);
        // Together with the time already run this passes the last reveal: for ten rewards 0.69 s,
        // with the tenth due at 0.54 s.
        StepSeconds(c.pause * c.rewards);
        EXPECT_EQ(shown(), c.rewards);
        // The bonus reward shows its mark.
        EXPECT_TRUE(popup->Cells().front().Get()->goBonus.Get()->ActiveSelf());
        EXPECT_FALSE(popup->Cells().back().Get()->goBonus.Get()->ActiveSelf());
        // Hidden during a reveal, the popup stops it; shown again it starts from the first reward.
        UiController::instance()->ShowPopup<UiPurchaseResultPopup>(shop_address::kPurchaseResultPopup,
                                                                   EPopupViewType::FULL, list);
        // With ten rewards this stops in the middle of the reveal, two shown and eight to come, so
        // the hide below has a running reveal to stop.
        StepSeconds(c.pause * 1.5);
        UiPopup::HidePopup(popup);
        Step();
        EXPECT_TRUE(popup->Cells().empty()) << "hiding returns the cells";
        UiController::instance()->ShowPopup<UiPurchaseResultPopup>(shop_address::kPurchaseResultPopup,
                                                                   EPopupViewType::FULL, list);
        // The pointer from the first show is read again: the popup at one address is kept and
        // shown anew, not built a second time.
        ASSERT_EQ(static_cast<int>(popup->Cells().size()), c.rewards);
        // A count of 1 proves the restart, since two rewards were visible when the popup was
        // hidden.
        EXPECT_EQ(shown(), 1);
        // Leaves the popup hidden, so the next case opens it afresh.
        UiPopup::HidePopup(popup);
        Step();
    }
}

TEST_F(ShopTabTest, TheBonusPanelShowsWhileTheProductKeepsItsBonus)
{
    KorvaneShopProduct* pack = Player().ShopSys()->Product("dia_pack_large");
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->BonusContent, nullptr) << "the large pack has a bonus before its first purchase";
    // Taken straight from the resource controller, without the list or a group cell, so the test
    // has to release it at the end.
    auto* card = ResourceController::instance()->Get<UiProduct>(pack->PrefabAddr(), nullptr, false);
    // Two views of one object: card for the calls that draw it, common for the bonus widgets.
    auto* common = dynamic_cast<UiKorvaneShopProduct*>(card);
    ASSERT_NE(common, nullptr);
    card->UpdateUi(0, pack);
    EXPECT_TRUE(common->goBunus.Get()->ActiveSelf());
    EXPECT_EQ(common->txtBonusAmount.Get()->Text(), "+" + std::to_string(pack->BonusContent->Amount));
    // Once the bonus purchases are used up the product drops its bonus: the panel hides.
    std::unique_ptr<KorvaneProductContent> bonus = std::move(pack->BonusContent);
    // Moving the bonus out left the product's pointer null. The card still holds the product from
    // UpdateUi and reads it again here.
    card->RefreshUi();
    EXPECT_FALSE(common->goBunus.Get()->ActiveSelf());
    // The product owns its bonus, so ownership goes back before the card is released.
    pack->BonusContent = std::move(bonus);
    ResourceController::instance()->Release(card);
}

TEST_F(ShopTabTest, TheNormalGachaCardCountsItsAdsDownAndDeactivatesItsAdButtonAtZero)
{
    KorvaneShopProduct* gacha = Player().ShopSys()->Product("gacha_dice_normal");
    auto* card = Find<UiDiceGachaDiceProduct>("product_dice");
    ASSERT_NE(card, nullptr);
    // The same object, not merely an equal one: what is consumed on the product below is what this
    // card draws.
    ASSERT_EQ(card->ShopProduct(), gacha);
    EXPECT_EQ(card->txtAdRemain.Get()->Text(), " X " + std::to_string(gacha->Row.MaxAD));
    // Uses up the whole allowance on the product itself, without going through the ad button.
    for (int i = 0; i < gacha->Row.MaxAD; ++i)
        gacha->ConsumeAds();
    // The card redraws on this signal. The checks below follow without a step, so the handler
    // itself must write the count, the button's state and the time.
    gacha->onUpdated.Emit(*gacha);
    EXPECT_EQ(card->txtAdRemain.Get()->Text(), " X 0");
    EXPECT_FALSE(card->btnAd.Get()->isActivate);
    EXPECT_EQ(card->txtRemainTimeResetAd.Get()->Text(), gacha->RemainTimeReset()) << "the refill time shows at once";
}

TEST_F(ShopTabTest, TheResultsPopupWaitsForTheHandleJumpsToTheDiceThenClosesOrStartsThereWhenSkipping)
{
    engine::GameObject* gacha = engine::GameObject::Find("btnBuy_gacha_dice_normal");
    ASSERT_NE(gacha, nullptr);
    // Shows the popup directly with one drawn dice, so no purchase is needed. Each call makes new
    // data, which lets the second half of the test start a fresh reveal.
    const auto show = [] {
        auto data = std::make_shared<GachaDiceResultsData>();
        // Create returns the general reward type while the results hold dice rewards, hence the
        // cast.
        data->results.push_back(
            std::dynamic_pointer_cast<RewardDice>(RewardContainer::Create(EItemType::DICE, "gd_ember", 1, false)));
        return UiController::instance()->ShowPopup<UiGachaDiceResultsPopup>(shop_address::kResultsNormal,
                                                                            EPopupViewType::FULL, data);
    };
    UiGachaDiceResultsPopup* popup = show();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->DiceViews().size(), 1u);
    // The capsule bursts its particles as it comes into view, scaled by the drawn dice's grade.
    const UiGachaCapsule* capsule = popup->gachaCapsule.Get();
    ASSERT_NE(capsule, nullptr);
    ASSERT_EQ(capsule->particle.size(), 1u);
    const engine::GameObject* burst = capsule->particle.front().Get();
    // Read before any step, so the burst must be emitted while the popup is being shown.
    EXPECT_EQ(burst->GetComponent<engine::ParticleSystem>()->ParticleCount(), UiGachaCapsule::kBurst);
    const Vessa::RowDice* drawn = Vessa::Tables::Dice().Get(popup->Data()->results.front()->Dice->DiceKey);
    ASSERT_NE(drawn, nullptr);
    // The scale entries are searched by grade and not indexed by it, so their order does not
    // matter; the check after it guards against a grade without an entry.
    const auto scale = std::find_if(capsule->scaleParticle.begin(), capsule->scaleParticle.end(),
                                    [drawn](const ScaleByGrade& entry) { return entry.Grade == drawn->Grade; });
    ASSERT_NE(scale, capsule->scaleParticle.end());
    EXPECT_FLOAT_EQ(burst->GetTransform()->LocalScale().x, scale->Scale.x);
    // Kept for the skip half further down, where the popup is shown again and the same timeline is
    // expected to run.
    engine::TimelineDirector* fx = popup->FxTimeline.Get();
    ASSERT_NE(fx, nullptr);
    popup->OnPointerClickProcess();
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf()) << "a click before the handle does nothing";
    EXPECT_FALSE(fx->IsPlaying());
    popup->OnClickHandle();
    EXPECT_EQ(popup->FxStep(), 1);
    // One second is still short of the reveal's moment, so the timeline plays and the dice stays
    // hidden.
    StepSeconds(1.0);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_FALSE(popup->rootContent.Get()->ActiveSelf()) << "the dice shows at the reveal's moment";
    popup->OnPointerClickProcess();
    EXPECT_EQ(popup->FxStep(), 2);
    // The jump takes effect on the timeline by the next frame, so the time and the content are
    // checked after a step.
    Step();
    EXPECT_GE(fx->Time(), UiGachaDiceResultsPopup::kRevealMoment);
    EXPECT_TRUE(popup->rootContent.Get()->ActiveSelf());
    popup->OnPointerClickProcess();
    Step();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf()) << "the next click closes";

    // With the skip toggle on the next popup starts at the dice and closes once the reveal ended.
    GameConfigController::ConfigAsset()->SkipGachaFx = true;
    // The toggle is set before the show because it decides where the reveal starts; no handle is
    // pulled this time.
    popup = show();
    ASSERT_NE(popup, nullptr);
    Step();
    EXPECT_GE(fx->Time(), UiGachaDiceResultsPopup::kRevealMoment);
    popup->OnPointerClickProcess();
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf()) << "a click while the reveal plays does nothing";
    // Runs the rest of the timeline out. The same click that did nothing a moment ago now closes.
    StepSeconds(1.5);
    popup->OnPointerClickProcess();
    Step();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    // The config asset is shared, so the toggle must not stay on for later tests.
    GameConfigController::ConfigAsset()->SkipGachaFx = false;
}

TEST_F(ShopTabTest, TheLegendMultipleDrawPaysTheMultiplePriceAndRevealsEveryDiceInThePurchaseResult)
{
    KorvaneShopProduct* legend = Player().ShopSys()->Product("gacha_dice_legend");
    ASSERT_NE(legend, nullptr);
    // With an amount of 1 the multiple draw could not be told from the single one.
    ASSERT_GT(legend->Row.AmountMultiple, 1);
    auto* card = Find<UiDiceGachaLegend>("product_dice_legend");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->btnMultipleGacha.Get()->GetGameObject()->ActiveSelf());
    // Both costs are what the draws charge.
    EXPECT_EQ(card->currencyCost.Get()->Cost(), legend->Price());
    EXPECT_EQ(card->multipleCost.Get()->Cost(), legend->PriceMultiple());
    // Enough for both draws. The balance is read after this, so the amount added does not enter
    // the comparison.
    ASSERT_TRUE(InventorySystem::Add("dia", 10'000));
    const std::int64_t dia = InventorySystem::Stock("dia");

    card->OnBtnBuyMultipleClicked();
    Step();
    // One payment of the multiple price, not the single price once for each dice.
    EXPECT_EQ(InventorySystem::Stock("dia"), dia - legend->PriceMultiple());
    EXPECT_EQ(legend->Rewards.size(), static_cast<std::size_t>(legend->Row.AmountMultiple));
    // This check needs the multiple draw to come first: the single draw further down opens that
    // very popup.
    EXPECT_EQ(Find<UiGachaDiceResultsPopup>("gacha_dice_results_epic_popup"), nullptr)
        << "several dice skip the one-dice reveal";
    auto* result = Find<UiPurchaseResultPopup>("purchase_result_popup");
    ASSERT_NE(result, nullptr);
    // Gives the reveal time to finish. At the pace for ten rewards, 0.06 s, the last cell shows
    // after 0.54 s.
    StepSeconds(1.0);
    ASSERT_EQ(result->Cells().size(), legend->Rewards.size());
    for (const auto& ref : result->Cells()) {
        const reward_views::UiRewardCell* cell = ref.Get();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->GetGameObject()->ActiveSelf());
        // Each drawn dice has a cell of its own with amount one, also when the same dice is drawn
        // twice.
        EXPECT_EQ(cell->TxtValue.Get()->Text(), "x1");
        const engine::Transform* panel = cell->GetTransform()->Find("PanelBody/panelDice");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->GetGameObject()->ActiveSelf()) << "a dice reward draws the dice panel";
    }
    // Hidden before the single draw, so that the last check can tell that the draw did not open it
    // again.
    UiPopup::HidePopup(result);
    Step();

    // One draw reveals its dice in the epic results popup, whatever the dice.
    const std::int64_t before = InventorySystem::Stock("dia");
    // Read before the draw, so the payment is compared with the price shown when the button was
    // pressed.
    const int single = legend->Price();
    card->OnBtnBuyClicked();
    Step();
    EXPECT_EQ(InventorySystem::Stock("dia"), before - single);
    auto* reveal = Find<UiGachaDiceResultsPopup>("gacha_dice_results_epic_popup");
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->DiceViews().size(), 1u);
    EXPECT_FALSE(result->GetGameObject()->ActiveSelf());
}

TEST(BonusGaugePart, TurnsItsImageToTheNewColourOverSixTenthsOfASecond)
{
    // The part needs no lobby, only a running frame loop. The runner comes first and outlives the
    // object, which is destroyed at the end of the test.
    engine::HeadlessRunner runner;
    auto* part = engine::GameObject::Create("part")->AddComponent<UiBonusGaugePart>();
    part->ImgPart = part->GetGameObject()->AddComponent<engine::Image>();
    // Starting from black, any red in the image comes from the turn itself.
    part->ImgPart.Get()->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    part->RefreshUi({1.0f, 0.0f, 0.0f, 1.0f});
    // Half of the turn's time. The checks ask only for a value strictly between the ends, which
    // leaves the easing curve free.
    runner.StepSeconds(0.3f);
    const float half = part->ImgPart.Get()->GetColor().r;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    // A new colour given halfway takes over from where the image is.
    part->RefreshUi({0.0f, 0.0f, 1.0f, 1.0f});
    // A little more than a full turn, counted from the second colour. Had the first turn kept
    // running beside it, red would have been pushed back towards 1 instead of ending at 0.
    runner.StepSeconds(UiBonusGaugePart::kColorTime + 0.1f);
    EXPECT_FLOAT_EQ(part->ImgPart.Get()->GetColor().r, 0.0f);
    EXPECT_FLOAT_EQ(part->ImgPart.Get()->GetColor().b, 1.0f);
    engine::Object::DestroyImmediate(part->GetGameObject());
}

TEST_F(ShopTabTest, ALockedCardShowsItsConditionUntilTheLevelAndASoldOutDealShowsItsRefillTime)
{
    // The legend card asks for level 10 of a new player: the overlay stands over it with its text.
    auto* legend = Find<UiDiceGachaLegend>("product_dice_legend");
    ASSERT_NE(legend, nullptr);
    // Pins the table value that both the text check and the level bound below depend on; the row
    // holds it as text.
    ASSERT_EQ(legend->ShopProduct()->Row.ConditionValue, "10");
    UiProductDim* dim = legend->dimLock.Get();
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->GetGameObject()->ActiveSelf());
    const UiText* condition = dim->GetGameObject()->GetComponentInChildren<UiText>();
    ASSERT_NE(condition, nullptr);
    EXPECT_THAT(condition->ParsedText(), ::testing::HasSubstr("10"));
    engine::ReactiveProperty<int> level{10};
    // The condition reads the level through one static binding. The former one is remembered so
    // that it can be put back.
    const PlayerLevelRequireCondition::Level* bound = PlayerLevelRequireCondition::BoundLevel();
    PlayerLevelRequireCondition::BindLevel(&level);
    // The card is redrawn by hand, so the lock is judged against the level just bound.
    legend->RefreshUi();
    EXPECT_FALSE(dim->GetGameObject()->ActiveSelf()) << "level 10 lifts the lock";
    // The binding points at a local variable, so it must be undone before that variable goes out
    // of scope.
    PlayerLevelRequireCondition::BindLevel(bound);

    // A daily deal with a daily reset, sold out: the sold-out panel and the time to its refill.
    KorvaneShopProduct* deal = Player().ShopSys()->Product("daily_random_1");
    ASSERT_NE(deal, nullptr);
    // The refill time checked below needs a product that resets.
    ASSERT_NE(deal->Row.ResetType, EResetType::NONE);
    auto* card = dynamic_cast<UiProductDaily*>(
        ResourceController::instance()->Get<UiProduct>(deal->PrefabAddr(), shop->GetTransform(), false));
    ASSERT_NE(card, nullptr);
    card->UpdateUi(0, deal);
    EXPECT_FALSE(card->goSoldOut.Get()->ActiveSelf());
    const int stock = deal->StockCur;
    // Set directly, which empties the deal without paying for purchases; the old value goes back
    // before the card is released.
    deal->StockCur = 0;
    card->RefreshUi();
    EXPECT_TRUE(card->goSoldOut.Get()->ActiveSelf());
    ASSERT_TRUE(card->txtTimeFillStock.Get()->GetGameObject()->ActiveSelf());
    // The countdown text is read after a frame, once the card has had the chance to write it.
    Step();
    EXPECT_EQ(card->txtTimeFillStock.Get()->Text(), deal->RemainTimeReset());
    deal->StockCur = stock;
    ResourceController::instance()->Release(card);
}

TEST_F(ShopTabTest, EachRerollCountsDownAndRaisesTheCostAndAfterTheLastTheRechargeTimeRuns)
{
    UiBasicProductGroup* daily = GroupCell(EProductCategory::RANDOM_DAILY);
    if (!daily) {
        shop->Scroller.Get()->SetScrollPosition(1200.0f);
        Step();
        daily = GroupCell(EProductCategory::RANDOM_DAILY);
    }
    ASSERT_NE(daily, nullptr);
    ProductGroup* group = Player().ShopSys()->Group(EProductCategory::RANDOM_DAILY);
    // Paid in whatever currency the group names, with enough for all rerolls, so that the loop
    // ends for lack of rerolls and not of money.
    ASSERT_TRUE(InventorySystem::Add(group->GetCostKeyChangeDisplay(), 100'000));
    UiButton* reroll = daily->BtnChangeDisplay.Get();
    ASSERT_NE(reroll, nullptr);
    ASSERT_EQ(group->CanChangeDisplay(), EResult::SUCCESS) << "a new day's rerolls";
    // The widgets are checked before each click, so every pass after the first also proves that
    // the click before it updated the count and the cost. The loop must end, because a click that
    // does not lower the count by one fails the assertion and leaves the test.
    while (group->CanChangeDisplay() == EResult::SUCCESS) {
        SCOPED_TRACE(std::to_string(group->CountChangeDisplay) + " rerolls left");
        EXPECT_TRUE(reroll->isActivate);
        EXPECT_EQ(daily->TxtRemainChange.Get()->Text(), std::to_string(group->CountChangeDisplay));
        EXPECT_EQ(daily->CostChangeDisplay.Get()->Cost(), group->GetCostChangeDisplay());
        const int left = group->CountChangeDisplay;
        daily->OnClickChangeDisplay();
        ASSERT_EQ(group->CountChangeDisplay, left - 1);
    }
    // Reached with the count used up: the button turns inactive and the cell switches to waiting
    // for the recharge.
    EXPECT_FALSE(reroll->isActivate) << "none left";
    EXPECT_TRUE(daily->WaitingCharge());
    Step();
    EXPECT_EQ(daily->TxtRemainNextCharge.Get()->Text(), group->RemainTimeCharge());
}

using RemoveAdsPopupTest = LobbyFixture;

// Uses the lobby fixture directly, because the popup opens from the home tab and the shop tab is
// never shown.
TEST_F(RemoveAdsPopupTest, TheHomeTabsAdFreeButtonOpensItWithOneCardPerProductAtTheCardsOwnSize)
{
    ASSERT_TRUE(ui->Tap("btnRemoveAds"));
    Step();
    auto* popup = Find<UiRemoveAdsPopup>("popup_ad_remove");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
    const ProductGroup* group = Player().ShopSys()->Group(EProductCategory::HOME_PRODUCT_REMOVE_ADS);
    ASSERT_NE(group, nullptr);
    // One card per product of the group that the shop tab leaves out of its own list.
    ASSERT_EQ(popup->Cards().size(), group->Products().size());
    for (const auto& ref : popup->Cards()) {
        const UiProductRemoveAds* card = ref.Get();
        ASSERT_NE(card, nullptr);
        // The size after layout, not the one set on the template: a row that squeezed its children
        // would show up here as a small rectangle.
        const engine::Vector2 size = engine::RectTransform::Of(card->GetGameObject())->Rect().Size();
        EXPECT_GT(size.x, 100.0f) << "the row places its cards without squeezing them";
        EXPECT_GT(size.y, 100.0f);
        EXPECT_EQ(card->txtPrice.Get()->Text(), card->ShopProduct()->PriceStr());
    }
    EXPECT_FALSE(popup->goRemain.Get()->ActiveSelf()) << "ads are not removed yet";
}

} // namespace
} // namespace korvane::testing
