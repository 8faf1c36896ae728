// The shop tab, its product groups and the purchase result popup.
#include "game/screens/lobby/shop/ui_shop.h"

#include <algorithm>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/codec/enum_names.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/online/platform/iap_manager.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_product.h"
#include "game/ui/kit/ui_currency.h"

namespace korvane {

namespace {

// Looked up again at each use and not kept; callers test the result for null before taking or
// releasing a card.
ResourceController* Pools() { return ResourceController::instance(); }

} // namespace

// Rounds the product count up to whole rows. With 3 per row, a title height of 110 and a cell size
// of 395, 7 products give 6 / 3 + 1 = 3 rows and 220 + 1185 = 1405, while 6 products give 5 / 3 +
// 1 = 2 rows.
float ProductGroupCellSize(int productCount, int countPerRow, float titleHeight, float cellSize)
{
    // Keeps the division below from dividing by zero; a count under 1 means one card per row.
    const int perRow = std::max(countPerRow, 1);
    // The inner max matters for an empty group with one card per row, where (0 - 1) / 1 is -1 and
    // would give no rows.
    const int rows = std::max((productCount - 1) / perRow, 0) + 1;
    return 2.0f * titleHeight + cellSize * static_cast<float>(rows);
}

std::string_view ProductGroupAddress(EProductCategory category)
{
    switch (category) {
    case EProductCategory::DICE:
        return shop_address::kGroupDice;
    case EProductCategory::DICE_LEGEND:
        return shop_address::kGroupDiceLegend;
    case EProductCategory::PACKAGE_NEWBIE:
        return shop_address::kGroupNewbie;
    case EProductCategory::RANDOM_DAILY:
        return shop_address::kGroupRandomDaily;
    case EProductCategory::PACKAGE_DIA:
        return shop_address::kGroupPackageDia;
    case EProductCategory::PACKAGE_WEEKLY:
        return shop_address::kGroupPackageWeekly;
    case EProductCategory::PACKAGE_MONTHLY:
        return shop_address::kGroupPackageMonthly;
    // A category without a case here gets no template: GetPrefab returns null for it, its cell has
    // height 0 and GetCellView logs an error. A new category shown in the tab needs its own case.
    default:
        return {};
    }
}

// ---- UiBasicProductGroup ----

float UiBasicProductGroup::SizeFor(int productCount) const
{
    return ProductGroupCellSize(productCount, CountPerRow, TitleHeight, CellSize);
}

// One-time setup of the cell: hides the grid children that are not bound cards and subscribes to
// the reroll button. The subscription belongs to the cell and not to a group, so it outlasts Clear
// and rebinding.
void UiBasicProductGroup::OnAwakeInit()
{
    // A cell may be bound before it first wakes: the cards it already shows stay.
    if (engine::GameObject* grid = Grid.Get())
        for (std::size_t i = 0; i < grid->GetTransform()->ChildCount(); ++i) {
            engine::GameObject* child = grid->GetTransform()->GetChild(i)->GetGameObject();
            const bool shown = std::any_of(_uiProducts.begin(), _uiProducts.end(), [child](const ShownProduct& p) {
                return p.view.Get() && p.view.Get()->GetGameObject() == child;
            });
            if (!shown)
                child->SetActive(false);
        }
    if (UiButton* button = BtnChangeDisplay.Get()) {
        _subscriber = std::make_unique<Subscriber>();
        // The handler captures this, so Dispose has to clear the subscriber before the cell goes
        // away.
        _subscriber->Add(button->OnClickAsObservable().Subscribe([this](UiButton*) { OnClickChangeDisplay(); }));
    }
}

// Rebuilds the whole cell for a group. It is reached from UpdateUi, from RefreshCellView and from
// the group's own update signal, so it clears the old cards and connections itself and does not
// rely on the caller. A null group leaves the cell empty.
void UiBasicProductGroup::OnUpdateUi(ProductGroup* group)
{
    Clear();
    // Must follow Clear, which resets _productGroup to null.
    _productGroup = group;
    _data = group;
    if (!group)
        return;
    _updated = group->onUpdated.Connect(engine::BindLive(
        this, [](UiBasicProductGroup& cell, ProductGroup& updated) { cell.OnProductGroupUpdated(updated); }));
    _displayChanged = group->onDisplayChanged.Connect(engine::BindLive(
        this, [](UiBasicProductGroup& cell, ProductGroup& changed) { cell.OnDisplayChanged(changed); }));
    int index = 0;
    for (KorvaneShopProduct* product : group->Products()) {
        // Products without an address, or for which GetUiProduct finds no fitting card, are
        // skipped without using up an index, so the indices of the shown cards have no gaps.
        UiProduct* view = product && !product->PrefabAddr().empty() ? GetUiProduct(product) : nullptr;
        if (!view)
            continue;
        view->UpdateUi(index, product);
        if (engine::GameObject* grid = Grid.Get())
            view->GetTransform()->SetParent(grid->GetTransform(), false);
        _uiProducts.push_back({product, engine::Ref<UiProduct>(view)});
        ++index;
    }
    RefreshBtnState();
}

// Takes a card from the pool by the product's address and checks that its class is the one the row
// asks for. The caller gets null when there is no pool, no card class or no match.
UiProduct* UiBasicProductGroup::GetUiProduct(KorvaneShopProduct* product)
{
    ResourceController* pools = Pools();
    const EProductView kind = product ? ProductViewOf(product->Row) : EProductView::NONE;
    if (!pools || kind == EProductView::NONE)
        return nullptr;
    UiProduct* view = pools->Get<UiProduct>(product->PrefabAddr(), nullptr, false);
    // The pool is asked for the base class, so any kind of card can come back. A wrong one is
    // released before returning, because nothing else would hold it.
    if (view && view->ViewKind() != kind) {
        engine::Log::Error("The card at " + product->PrefabAddr() + " does not show products like " + product->Key);
        pools->Release(view);
        return nullptr;
    }
    return view;
}

// Sets the reroll button and chooses which text is live: on SUCCESS the cost and remaining count
// are drawn once, otherwise _waitChargeChangeDisplay makes Update rewrite the recharge time each
// frame. A cell without the button leaves the flag as it was.
void UiBasicProductGroup::RefreshBtnState()
{
    UiButton* button = BtnChangeDisplay.Get();
    if (!button || !_productGroup)
        return;
    const EResult result = _productGroup->CanChangeDisplay();
    button->SetActivate(result == EResult::SUCCESS);
    if (result == EResult::SUCCESS) {
        if (UiCurrencyCost* cost = CostChangeDisplay.Get())
            cost->RefreshUi(_productGroup->GetCostKeyChangeDisplay(), _productGroup->GetCostChangeDisplay());
        if (UiText* remain = TxtRemainChange.Get())
            remain->Set(std::to_string(_productGroup->CountChangeDisplay));
        _waitChargeChangeDisplay = false;
    } else {
        _waitChargeChangeDisplay = true;
    }
}

void UiBasicProductGroup::Update()
{
    if (_productGroup && _waitChargeChangeDisplay)
        if (UiText* next = TxtRemainNextCharge.Get())
            next->Set(_productGroup->RemainTimeCharge());
}

void UiBasicProductGroup::OnProductGroupUpdated(ProductGroup& group) { OnUpdateUi(&group); }

void UiBasicProductGroup::OnDisplayChanged(ProductGroup& group)
{
    _productGroup = &group;
    // Each card turns to the product now standing in its product's place; a product without a
    // card (or one the reroll did not replace) has nothing to turn.
    const std::vector<KorvaneShopProduct*>& products = group.Products();
    // The lookup compares pointers only, so a product that has left the group is not dereferenced
    // here. The card keeps its index and its place in the grid.
    for (ShownProduct& shown : _uiProducts)
        if (std::find(products.begin(), products.end(), shown.product) != products.end())
            if (UiProduct* view = shown.view.Get())
                view->OnChangProduct(view->Index, shown.product);
    RefreshBtnState();
}

void UiBasicProductGroup::ClearListener()
{
    _updated.Disconnect();
    _displayChanged.Disconnect();
}

// The result is dropped because the cell does not redraw here; that happens in OnDisplayChanged
// when the group signals the change.
void UiBasicProductGroup::OnClickChangeDisplay()
{
    if (_productGroup)
        (void)_productGroup->TryChangeDisplay();
}

// Unbinds the cell from its group so that it can be bound to another. It can run twice in a row,
// as when UpdateUi and then OnUpdateUi call it: the second pass finds no cards and no group.
void UiBasicProductGroup::Clear()
{
    // Disconnected first, so that no group signal reaches the cell while its cards are being
    // handed back.
    ClearListener();
    ResourceController* pools = Pools();
    for (ShownProduct& shown : _uiProducts)
        if (UiProduct* view = shown.view.Get()) {
            // The card drops its product before it returns to the pool, where another cell may
            // take it.
            view->Clear();
            if (pools)
                pools->Release(view);
            else
                view->GetGameObject()->SetActive(false);
        }
    _uiProducts.clear();
    _productGroup = nullptr;
}

void UiBasicProductGroup::Dispose()
{
    ClearListener();
    if (_subscriber)
        _subscriber->Clear();
    _uiProducts.clear();
}

// ---- UiTabViewShop ----

void UiTabViewShop::OnInitialize()
{
    if (engine::ListView* list = Scroller.Get())
        list->SetDataSource(this);
    _cellViewInfos.clear();
    _prefabs.clear();
    _loaded = false;
}

void UiTabViewShop::RefreshUi()
{
    // Until the list has been filled there are no cells to redraw. Afterwards only the active
    // cells are touched; the rest are bound when the list asks for them in GetCellView.
    if (!_loaded)
        return;
    if (engine::ListView* list = Scroller.Get())
        for (engine::ListCellView* cell : list->ActiveCellViews())
            if (auto* group = dynamic_cast<UiBasicProductGroup*>(cell))
                group->RefreshCellView();
}

// Polls until both the shop data and the purchase service are there, then builds the list once.
// After that _loaded ends the polling until OnInitialize resets it.
void UiTabViewShop::Update()
{
    if (_loaded || !m_data)
        return;
    // A purchaseReady function, when set, replaces the check of IAPManager altogether.
    const bool ready =
        purchaseReady ? purchaseReady() : IAPManager::HasInstance() && IAPManager::instance()->IsInitialized();
    if (!ready)
        return;
    // Has to come before RefreshUi, which does nothing until InternalReload has set _loaded.
    InternalReload();
    RefreshUi();
}

void UiTabViewShop::InternalReload()
{
    _cellViewInfos.clear();
    if (m_data)
        for (const auto& [category, group] : m_data->Categories())
            if (category != EProductCategory::HOME_PRODUCT_REMOVE_ADS && group)
                _cellViewInfos.push_back(group.get());
    // The list view is reloaded the first time only; later calls just rebuild _cellViewInfos.
    if (!_loaded) {
        if (engine::ListView* list = Scroller.Get())
            list->ReloadData(0.0f);
        _loaded = true;
    }
}

// Finds the template of a category and remembers it. The result is the shared template, used for
// measuring and as the source of cells, and is not itself shown.
const UiBasicProductGroup* UiTabViewShop::GetPrefab(EProductCategory category)
{
    if (const auto found = _prefabs.find(category); found != _prefabs.end())
        return found->second;
    const std::string_view address = ProductGroupAddress(category);
    engine::GameObject* stored = address.empty() ? nullptr : engine::AssetStore::Main().LoadTemplate(address);
    const UiBasicProductGroup* prefab = stored ? stored->GetComponent<UiBasicProductGroup>() : nullptr;
    // A null result is stored too, so a missing template is looked up once and not at every size
    // query.
    _prefabs.emplace(category, prefab);
    return prefab;
}

int UiTabViewShop::GetNumberOfCells(engine::ListView&) { return static_cast<int>(_cellViewInfos.size()); }

float UiTabViewShop::GetCellViewSize(engine::ListView&, int dataIndex)
{
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_cellViewInfos.size()))
        return 0.0f;
    ProductGroup* group = _cellViewInfos[static_cast<std::size_t>(dataIndex)];
    // The height comes from the template's own sizes, because the list can ask for it before a
    // cell for the group exists.
    const UiBasicProductGroup* prefab = GetPrefab(group->Category);
    return prefab ? prefab->SizeFor(static_cast<int>(group->Products().size())) : 0.0f;
}

engine::ListCellView* UiTabViewShop::GetCellView(engine::ListView&, int dataIndex, int)
{
    UiBasicProductGroup* cell = dataIndex >= 0 && dataIndex < static_cast<int>(_cellViewInfos.size())
        ? GetCellViewUpdated(_cellViewInfos[static_cast<std::size_t>(dataIndex)])
        : nullptr;
    if (!cell)
        engine::Log::Error("Fail Get CellView  " + GetGameObject()->Name() + " : " + std::to_string(dataIndex));
    return cell;
}

// Gets a cell for the category's template from the list and binds it. A recycled cell may still
// hold another group, which UpdateUi clears first.
UiBasicProductGroup* UiTabViewShop::GetCellViewUpdated(ProductGroup* group)
{
    engine::ListView* list = Scroller.Get();
    const UiBasicProductGroup* prefab = group ? GetPrefab(group->Category) : nullptr;
    if (!list || !prefab)
        return nullptr;
    auto* cell = dynamic_cast<UiBasicProductGroup*>(list->GetCellView(prefab));
    if (cell)
        cell->UpdateUi(group);
    return cell;
}

// ---- UiPurchaseResultPopup ----

void UiPurchaseResultPopup::OnAwakeInit() { _uiRewardCells.clear(); }

// Starts the reveal from the beginning, with the cells of an earlier run handed back first.
void UiPurchaseResultPopup::RefreshUi()
{
    ReleaseCells();
    // The running routine walks _uiRewardCells across its waits, so it must be stopped before a
    // new one fills that list again.
    StopAllRoutines();
    StartRoutine(IntervalReward());
}

// Works in two passes: the first creates and fills all cells but keeps them hidden, the second
// shows them one at a time. Null rewards and cells the pool cannot give are left out.
engine::Routine UiPurchaseResultPopup::IntervalReward()
{
    const RewardList rewards = Data() ? *Data() : RewardList{};
    // Uses the full reward count: 2 rewards wait 0.1 s each, while 10 wait 0.06 s, so the last of
    // 10 cells appears after about 9 x 0.06 = 0.54 s.
    const float pause = DelayFor(rewards.size());
    ResourceController* pools = Pools();
    engine::ScrollRect* scroll = Scroll.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    for (const auto& reward : rewards) {
        auto* cell = reward && pools
            ? pools->Get<reward_views::UiRewardCell>(widget_address::kRewardFullCell, nullptr, false)
            : nullptr;
        if (!cell)
            continue;
        cell->RefreshUi(*reward);
        if (content)
            cell->GetTransform()->SetParent(content->GetTransform(), false);
        cell->GetGameObject()->SetActive(false);
        _uiRewardCells.emplace_back(cell);
    }
    for (const auto& ref : _uiRewardCells) {
        if (reward_views::UiRewardCell* cell = ref.Get())
            cell->GetGameObject()->SetActive(true);
        co_await engine::WaitForSeconds(pause);
    }
}

void UiPurchaseResultPopup::ReleaseCells()
{
    std::vector<engine::Ref<reward_views::UiRewardCell>> cells;
    // Emptying the member before the loop means a call made during the release finds nothing left
    // to release twice.
    cells.swap(_uiRewardCells);
    ResourceController* pools = Pools();
    for (const auto& cell : cells)
        if (reward_views::UiRewardCell* live = cell.Get()) {
            if (pools)
                pools->Release(live);
            else
                live->GetGameObject()->SetActive(false);
        }
}

// Hiding the popup is what returns its cells; Clear and ReloadData only stop the routine.
void UiPurchaseResultPopup::OnDisable()
{
    UiPopupDatabased<RewardList>::OnDisable();
    ReleaseCells();
}

void UiPurchaseResultPopup::CollectReferences(References& out) const { out.emplace_back("Scroll", Scroll.Get()); }

} // namespace korvane
