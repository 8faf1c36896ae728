/*
 * Fills the shop's templates with sample data so that they show a typical state. ShopSamples pairs
 * template addresses with functions; a function gets the root of a shown template, looks up the
 * view component on it or below it and hands it data. Products and groups come from one shop that
 * SampleShop builds on first use and keeps for the run, so the samples share its state. A sample
 * that does not find its component leaves the template as it stands.
 */
#include "tests/support/ui_gallery/shop_samples.h"

#include <memory>
#include <string>

#include "engine/anim/timeline_director.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/timer.h"
#include "game/progression/features/feature.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/shop/shop_system.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/lobby/lobby_templates.h"
#include "game/screens/lobby/shop/shop_templates.h"
#include "game/screens/lobby/shop/ui_gacha.h"
#include "game/screens/lobby/shop/ui_remove_ads.h"
#include "game/screens/lobby/shop/ui_shop.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/tables/tables.h"

namespace korvane::testing {
namespace {

// A shop over the game's tables, with the player's items at their defaults.
ShopSystem* SampleShop()
{
    // The lambda runs once, at the first call, and later calls return the same shop. Tables and
    // inventory are put in place before the shop's Initialize.
    static ShopSystem* shop = [] {
        // A product table that already has rows is left alone, so rows loaded earlier in the run
        // stay in use.
        if (Vessa::Tables::Product().Count() == 0)
            (void)Vessa::Tables::LoadFromResources();
        // Static because Bind is given its address, which has to stay valid after the lambda
        // returns. An inventory bound earlier is not replaced.
        static InventorySystem inventory;
        if (!InventorySystem::instance())
            InventorySystem::Bind(&inventory);
        std::string error;
        (void)inventory.LoadJson("", &error);
        // An existing shop is reused and initialized again. One made here is not deleted, so
        // product pointers handed to the views hold until the program ends.
        auto* made = ShopSystem::HasInstance() ? ShopSystem::instance() : new ShopSystem();
        made->Initialize(ShopServices{});
        return made;
    }();
    return shop;
}

KorvaneShopProduct* SampleProduct(const char* key) { return SampleShop()->Product(key); }

void CardSample(engine::GameObject* root, const char* key)
{
    if (auto* card = root->GetComponent<UiProduct>())
        card->UpdateUi(0, SampleProduct(key));
}

void GroupSample(engine::GameObject* root, EProductCategory category)
{
    if (auto* group = root->GetComponent<UiBasicProductGroup>())
        group->UpdateUi(SampleShop()->Group(category));
}

std::shared_ptr<RewardDice> SampleDice(const char* key)
{
    // The cast gives null when Create returns nothing or a reward of another class, so callers
    // test the result before adding it to a list.
    return std::dynamic_pointer_cast<RewardDice>(RewardContainer::Create(EItemType::DICE, key, 1, false));
}

// The results popup with one drawn dice; revealed: the reveal played to its end.
void ResultsSample(engine::GameObject* root, bool revealed)
{
    auto* popup = root->GetComponent<UiGachaDiceResultsPopup>();
    if (!popup)
        return;
    auto data = std::make_shared<GachaDiceResultsData>();
    // The two variants draw different dice. Should none be made, the popup is still shown, with an
    // empty result list.
    if (auto dice = SampleDice(revealed ? "gd_frost_plus" : "gd_ember"))
        data->results.push_back(std::move(dice));
    // The data goes in before PlayFxTimeLine, so that the reveal runs over a popup that already
    // holds its dice.
    popup->ShowWithData(ViewData(std::move(data)), false);
    if (revealed)
        popup->PlayFxTimeLine(5.9f);
}

void PurchaseResultSample(engine::GameObject* root)
{
    auto* popup = root->GetComponent<UiPurchaseResultPopup>();
    if (!popup)
        return;
    auto rewards = std::make_shared<RewardList>();
    rewards->push_back(RewardContainer::Create(EItemType::CURRENCY, "dia", 1200, false));
    rewards->push_back(RewardContainer::Create(EItemType::CURRENCY, "gold", 50000, true));
    if (auto dice = SampleDice("gd_spark"))
        rewards->push_back(std::move(dice));
    popup->ShowWithData(ViewData(std::move(rewards)), false);
    // Switches the cells on directly once the popup is shown, whatever active state ShowWithData
    // left them in. A cell reference that yields null is skipped.
    for (const auto& cell : popup->Cells())
        if (auto* live = cell.Get())
            live->GetGameObject()->SetActive(true);
}

void ProbabilitySample(engine::GameObject* root)
{
    KorvaneShopProduct* product = SampleProduct("gacha_dice_normal");
    // A missing product is treated like one without gacha contents: the list is empty and the
    // popup is not shown.
    const auto contents = product ? product->GachaContents() : std::vector<ProductContentGachaDice*>{};
    // The content is passed without ownership. That holds because the shop behind it is kept for
    // the run; the local vector carries just pointers.
    if (auto* popup = root->GetComponent<UiProbabilityInfoPopup>(); popup && !contents.empty())
        popup->ShowWithData(ViewData(Unowned(contents.front())), false);
}

// The shop tab with every group, once the purchase service is ready.
void ShopTabSample(engine::GameObject* root)
{
    auto* view = root->GetComponentInChildren<UiTabViewShop>(true);
    if (!view)
        return;
    // A static hook, set before the view is initialized and loaded so that those steps find the
    // service ready. It is not put back afterwards, so shop tabs shown later see it too.
    UiTabViewShop::purchaseReady = [] { return true; };
    view->Initialize();
    view->UpdateUi(ViewData(Unowned(SampleShop())), true);
    view->InternalReload();
    view->RefreshUi();
    // The list keeps a cell ready below its viewport: the picture shows what the viewport shows.
    engine::ListView* list = view->Scroller.Get();
    engine::RectTransform* viewport = list && list->GetScrollRect() ? list->GetScrollRect()->Viewport() : nullptr;
    if (!viewport)
        return;
    const float height = viewport->Rect().height;
    // A cell is hidden when its far edge, offset plus size, passes the viewport's height. With a
    // height of 1000, a cell at 700 of size 300 ends at 1000 and stays; one at 800 of the same
    // size ends at 1100 and is hidden, though its top would be in view.
    for (engine::ListCellView* cell : list->ActiveCellViews())
        if (list->GetCellOffset(cell->DataIndex()) + view->GetCellViewSize(*list, cell->DataIndex()) > height)
            cell->GetGameObject()->SetActive(false);
}

// The remove-ads offer with 3 days and 5 hours of ad-free time left.
void RemoveAdsSample(engine::GameObject* root)
{
    auto* popup = root->GetComponent<UiRemoveAdsPopup>();
    if (!popup)
        return;
    auto data = std::make_shared<RemoveAdsData>();
    // The products stay owned by the shop. Without this group the offer is shown with an empty
    // product list.
    if (const ProductGroup* group = SampleShop()->Group(EProductCategory::HOME_PRODUCT_REMOVE_ADS))
        for (KorvaneShopProduct* product : group->Products())
            data->products.push_back(Unowned<korvane::ShopProduct>(product));
    // 3 * 24 + 5.5 is 77.5 hours, or 3 days, 5 hours and 30 minutes. The spare half hour keeps the
    // whole hours at 5 while the template is drawn; with exactly 77 hours the time left would drop
    // below 5 hours at once.
    data->timer = Timer::CreateEndTimeReserve(TimeManager::Now() + engine::TimeSpan::FromHours(3 * 24 + 5.5), {});
    popup->ShowWithData(ViewData(std::move(data)), false);
}

void RewardCellSample(engine::GameObject* root)
{
    if (auto* cell = root->GetComponent<reward_views::UiRewardCell>())
        if (auto reward = RewardContainer::Create(EItemType::CURRENCY, "gold", 12345, true))
            cell->RefreshUi(*reward);
}

} // namespace

std::vector<TemplateSample> ShopSamples()
{
    // Captureless lambdas fix the key, category or variant for the shared functions, while samples
    // that need no such argument are listed directly. The reward cell's function serves two
    // addresses.
    return {
        {lobby_address::kTabShop, ShopTabSample},
        {shop_address::kGroupDice, [](engine::GameObject* r) { GroupSample(r, EProductCategory::DICE); }},
        {shop_address::kGroupDiceLegend, [](engine::GameObject* r) { GroupSample(r, EProductCategory::DICE_LEGEND); }},
        {shop_address::kGroupNewbie, [](engine::GameObject* r) { GroupSample(r, EProductCategory::PACKAGE_NEWBIE); }},
        {shop_address::kGroupRandomDaily,
         [](engine::GameObject* r) { GroupSample(r, EProductCategory::RANDOM_DAILY); }},
        {shop_address::kGroupPackageDia, [](engine::GameObject* r) { GroupSample(r, EProductCategory::PACKAGE_DIA); }},
        {shop_address::kGroupPackageWeekly,
         [](engine::GameObject* r) { GroupSample(r, EProductCategory::PACKAGE_WEEKLY); }},
        {shop_address::kGroupPackageMonthly,
         [](engine::GameObject* r) { GroupSample(r, EProductCategory::PACKAGE_MONTHLY); }},
        {shop_address::kCardDice, [](engine::GameObject* r) { CardSample(r, "gacha_dice_normal"); }},
        {shop_address::kCardDiceLegend, [](engine::GameObject* r) { CardSample(r, "gacha_dice_legend"); }},
        {shop_address::kCardNewbie, [](engine::GameObject* r) { CardSample(r, "package_newbie"); }},
        {shop_address::kCardPackageDia, [](engine::GameObject* r) { CardSample(r, "dia_pack_large"); }},
        {shop_address::kCardWeekly, [](engine::GameObject* r) { CardSample(r, "package_weekly"); }},
        {shop_address::kCardMonthly, [](engine::GameObject* r) { CardSample(r, "package_monthly"); }},
        {shop_address::kCardRandomDaily, [](engine::GameObject* r) { CardSample(r, "daily_random_1"); }},
        {shop_address::kResultsNormal, [](engine::GameObject* r) { ResultsSample(r, false); }},
        {shop_address::kResultsEpic, [](engine::GameObject* r) { ResultsSample(r, true); }},
        {shop_address::kProbabilityPopup, ProbabilitySample},
        {shop_address::kPurchaseResultPopup, PurchaseResultSample},
        {widget_address::kRewardFullCell, RewardCellSample},
        {FeatureRemoveAds::kPopupAddress, RemoveAdsSample},
        {shop_address::kCardRemoveAds,
         [](engine::GameObject* r) {
             // Not done through CardSample, because that looks for a UiProduct component and this
             // card is looked up as UiProductRemoveAds.
             if (auto* card = r->GetComponent<UiProductRemoveAds>())
                 card->UpdateUi(0, SampleProduct("remove_ads_30"));
         }},
        {widget_address::kRewardSimpleCell, RewardCellSample},
    };
}

} // namespace korvane::testing
