#pragma once
// The SHOP tab and its cards.
//
//   UiTabViewShop        the shop's product groups as cells of a recycling list, one per category
//                        (the remove-ads group is sold in its own popup, never here), built on the
//                        first frame in which the purchase service has finished setting up.
//   UiBasicProductGroup  one group: a pooled card per product in a grid; a group cell is two title
//                        heights and a card height per row of CountPerRow cards. A product without
//                        a card (no template address, or a FIXED product, which has no card class)
//                        takes no place; the cards keep the product they show, so a reroll turns
//                        the card of each product it changed. The reroll button (daily group) shows
//                        its cost and the rerolls left, or the time to the recharge once none is.
//   UiProduct            the card of one product; UiKorvaneShopProduct the common card: name,
//                        description, icon, price (the store's price text for store products, the
//                        currency cost otherwise), bonus while the product keeps one, lock overlay
//                        while its requirement does not hold, buy, buy-multiple and ad buttons. A
//                        click builds a purchase request and hands it to the shop; the card acts
//                        only on SUCCESS for its own product (the purchase result popup, redraw).
//   UiDiceProductPackage / UiDiceProductLimitPackage / UiProductDaily
//                        package cards (the limited one shows the stock and sold-out) and the daily
//                        random card (stock, cost, sold-out with its refill time, the turn after a
//                        reroll, DelayFactor seconds per index apart).
//   UiPurchaseResultPopup  reveals the rewards of a purchase one full reward cell after another.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "engine/ui/list_view/list_view_data_source.h"
#include "game/core/events/subscriber.h"
#include "game/core/results/e_result.h"
#include "game/progression/shop/shop_system.h"
#include "game/services/assets/i_pool_object.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class ListView;
class ScrollRect;
} // namespace engine

namespace Vessa {
struct RowProduct;
struct RowPackage;
} // namespace Vessa

namespace korvane {

class Localizer;
class UiCurrencyCost;

namespace reward_views {
class UiRewardCell;
} // namespace reward_views

namespace shop_address {
inline constexpr std::string_view kPurchaseResultPopup = "UiPrefab/purchase result_popup.prefab";
inline constexpr std::string_view kGroupDice = "UiPrefab/Shop/product_group_dice.prefab";
inline constexpr std::string_view kGroupDiceLegend = "UiPrefab/Shop/product_group_dice_legend.prefab";
inline constexpr std::string_view kGroupNewbie = "UiPrefab/Shop/product_group_newbie.prefab";
inline constexpr std::string_view kGroupRandomDaily = "UiPrefab/Shop/product_group_random_daily.prefab";
inline constexpr std::string_view kGroupPackageDia = "UiPrefab/Shop/product_group_package_dia.prefab";
inline constexpr std::string_view kGroupPackageWeekly = "UiPrefab/Shop/product_group_package_weekly.prefab";
inline constexpr std::string_view kGroupPackageMonthly = "UiPrefab/Shop/product_group_package_monthly.prefab";
} // namespace shop_address

// The card class a product row asks for.
// The remove-ads card is the remove-ads popup's, never a shop group's.
enum class EProductView { NONE, GACHA_LEGEND, GACHA_DICE, LIMIT_PACKAGE, PACKAGE, DAILY, REMOVE_ADS };
EProductView ProductViewOf(const Vessa::RowProduct& row);

// The height of a group cell: two title heights and a card height per row (a group without
// products still has one row; a CountPerRow of 0 counts as one row).
float ProductGroupCellSize(int productCount, int countPerRow, float titleHeight, float cellSize);

// The template address of a category's group; empty for the remove-ads group.
std::string_view ProductGroupAddress(EProductCategory category);

// ---- product cards ----

class UiProduct : public UiComponent, public IPoolObject {
public:
    engine::Ref<Localizer> localName; // optional
    engine::Ref<Localizer> localDesc; // optional
    engine::Ref<engine::GameObject> iconRoot;
    engine::Ref<UiButton> btnBuy;
    engine::Ref<UiButton> btnAd; // optional
    int Index = 0;
    std::unique_ptr<Subscriber> subscriber = std::make_unique<Subscriber>();
    engine::Signal<ShopProduct*> btnBuyObservable;
    engine::Signal<ShopProduct*> btnAdObservable;

    // The card class of this card (a pooled card is taken for a product of that class only).
    virtual EProductView ViewKind() const = 0;

    void UpdateUi(int index, ShopProduct* product);
    void Clear();

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override { Clear(); }
    void OnDestroyFromPool() override;

    virtual float GetSize(bool horizontal) const = 0;
    virtual void OnAwakeInit() = 0;
    virtual void RefreshUi() = 0;
    virtual void OnBtnBuyClicked() {}
    virtual void OnBtnBuyMultipleClicked() {}
    virtual void OnBtnAdClicked() {}
    virtual void OnChangProduct(int index, ShopProduct* product)
    {
        (void)index;
        (void)product;
    }
    virtual void OnPurchaseCompleted(EResult result, const PurchaseInfo& info) = 0;
    virtual void OnClear() = 0;
    virtual void OnDispose() = 0;
    virtual void ReloadData(ShopProduct* product) = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The shop's answer to this card's request, while the card lives.
    ShopSystem::PurchaseCallback Callback();
    static void Buy(const PurchaseInfo& info, ShopSystem::PurchaseCallback callback);

private:
    void NameButtons(const std::string& productKey);

    bool _disposed = false;
    bool _bound = false;
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>> _buttonNames;
};

// The lock overlay: shown while the row's requirement does not hold, with its condition text.
class UiProductDim : public UiComponent {
public:
    engine::Ref<Localizer> localCondition;
    void RefreshUi(const KorvaneShopProduct* product);
};

class UiKorvaneShopProduct : public UiProduct {
public:
    engine::Ref<UiText> txtPrice;
    engine::Ref<engine::Image> iconPrice;
    engine::Ref<engine::GameObject> goBunus; // optional
    engine::Ref<engine::Image> imgBonusIcon;
    engine::Ref<Localizer> localBonusDesc; // optional
    engine::Ref<UiText> txtBonusAmount;
    engine::Ref<UiProductDim> dimLock;    // optional
    engine::Ref<UiButton> btnBuyMultiple; // optional: bound to the multiple purchase
    KorvaneShopProduct* ShopProduct() const { return _product; }

    float GetSize(bool horizontal) const override;
    void RefreshUi() override;
    void OnBtnBuyClicked() override;
    void OnBtnBuyMultipleClicked() override;
    void OnBtnAdClicked() override;
    void OnPurchaseCompleted(EResult result, const PurchaseInfo& info) override;
    void ReloadData(korvane::ShopProduct* product) override;

    virtual void OnReloadData() = 0;
    virtual void OnRefreshUi() = 0;
    virtual void PreProcessBuying() = 0;
    virtual void ShowResult(const PurchaseInfo& info);

    void CollectReferences(References& out) const override;

protected:
    // The common card's drawing (the steps every card shares), then OnRefreshUi.
    void DrawCard();
    void SetProduct(KorvaneShopProduct* product) { _product = product; }
    static void ShowPurchaseResult(const KorvaneShopProduct& product);

private:
    void TryBuyCount(int count, bool useAds);

    KorvaneShopProduct* _product = nullptr;
    engine::Ref<engine::GameObject> _icon;
};

class UiDiceProductPackage : public UiKorvaneShopProduct {
public:
    const Vessa::RowPackage* RowPackage() const { return _rowPackage; }

    EProductView ViewKind() const override { return EProductView::PACKAGE; }
    void OnAwakeInit() override {}
    void OnReloadData() override;
    void OnRefreshUi() override {}
    void PreProcessBuying() override {}
    void OnClear() override {}
    void OnDispose() override { OnClear(); }

private:
    const Vessa::RowPackage* _rowPackage = nullptr;
};

class UiDiceProductLimitPackage final : public UiDiceProductPackage {
public:
    engine::Ref<UiText> txtLimit;
    engine::Ref<Localizer> localLimit;
    engine::Ref<engine::GameObject> goSoldOut;
    engine::Ref<Localizer> localRemainTimeFill;

    EProductView ViewKind() const override { return EProductView::LIMIT_PACKAGE; }
    void OnRefreshUi() override;
    void OnClear() override { StopAllRoutines(); }
    void OnDispose() override {}
};

class UiProductDaily final : public UiKorvaneShopProduct {
public:
    engine::Ref<UiCurrencyCost> CurrencyCost;
    engine::Ref<Localizer> localLimit;
    engine::Ref<UiText> txtTimeFillStock;
    engine::Ref<engine::GameObject> goSoldOut;
    engine::Ref<engine::GameObject> rtBackSurface;
    engine::Ref<engine::Animator> Anim;
    float DurAnimChange = 1.0f;
    float DelayFactor = 0.1f;

    EProductView ViewKind() const override { return EProductView::DAILY; }
    bool Changing() const { return _animChange; }
    void OnAwakeInit() override;
    void OnReloadData() override;
    void RefreshUi() override;
    void OnRefreshUi() override;
    void OnChangProduct(int index, korvane::ShopProduct* product) override;
    void PreProcessBuying() override {}
    void OnClear() override;
    void OnDispose() override { OnClear(); }

protected:
    void Update() override;

private:
    engine::Routine AnimChange();
    void ResetFace();

    bool _animChange = false;
};

// ---- product groups ----

template <class TData> class UiProductGroupCV : public UiCellView {
public:
    TData* Data() const { return _data; }
    void UpdateUi(TData* data)
    {
        if (_data)
            Clear();
        _data = data;
        OnUpdateUi(data);
    }
    virtual void RefreshCellView()
    {
        if (_data)
            OnUpdateUi(_data);
    }
    virtual void OnUpdateUi(TData* data) = 0;
    virtual void Clear() = 0;

    engine::Signal<ShopProduct*> onTryBuy;
    engine::Signal<ShopProduct*> onTryAD;

protected:
    TData* _data = nullptr;
};

class UiBasicProductGroup : public UiProductGroupCV<ProductGroup> {
public:
    struct ShownProduct {
        KorvaneShopProduct* product = nullptr;
        engine::Ref<UiProduct> view;
    };

    engine::Ref<engine::GameObject> Grid;
    engine::Ref<UiText> TxtCategory;
    engine::Ref<UiButton> BtnChangeDisplay; // optional
    engine::Ref<UiText> TxtRemainChange;
    engine::Ref<UiCurrencyCost> CostChangeDisplay;
    engine::Ref<UiText> TxtRemainNextCharge;
    int CountPerRow = 3;
    float TitleHeight = 110.0f;
    float PaddingHeight = 200.0f;
    float CellSize = 395.0f;

    void OnAwakeInit() override;
    void Dispose() override;
    void OnUpdateUi(ProductGroup* group) override;
    void Clear() override;

    UiProduct* GetUiProduct(KorvaneShopProduct* product);
    void RefreshBtnState();
    void OnProductGroupUpdated(ProductGroup& group);
    void OnDisplayChanged(ProductGroup& group);
    void ClearListener();
    void OnClickChangeDisplay();

    float SizeFor(int productCount) const;
    const std::vector<ShownProduct>& Shown() const { return _uiProducts; }
    bool WaitingCharge() const { return _waitChargeChangeDisplay; }

protected:
    void Update() override;

private:
    std::vector<ShownProduct> _uiProducts;
    ProductGroup* _productGroup = nullptr;
    std::unique_ptr<Subscriber> _subscriber;
    engine::ScopedConnection _updated;
    engine::ScopedConnection _displayChanged;
    bool _waitChargeChangeDisplay = false;
};

class UiDailyRandomProductGroup final : public UiBasicProductGroup {};

class UiTabViewShop : public UITabViewDataBased<ShopSystem>, public engine::IListViewDataSource {
public:
    engine::Ref<engine::ListView> Scroller;

    void OnInitialize() override;
    void ReloadData() override {}
    void RefreshUi() override;
    void Clear() override {}
    void Dispose() override {}

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    void InternalReload();
    const UiBasicProductGroup* GetPrefab(EProductCategory category);
    UiBasicProductGroup* GetCellViewUpdated(ProductGroup* group);

    bool Loaded() const { return _loaded; }
    const std::vector<ProductGroup*>& Groups() const { return _cellViewInfos; }
    // Whether the purchase service has finished setting up; the game's purchase manager by default.
    static inline std::function<bool()> purchaseReady;

protected:
    void Update() override;

private:
    std::vector<ProductGroup*> _cellViewInfos;
    std::map<EProductCategory, const UiBasicProductGroup*> _prefabs;
    bool _loaded = false;
};

// ---- the purchase result ----

class UiPurchaseResultPopup final : public UiPopupDatabased<RewardList> {
public:
    engine::Ref<engine::ScrollRect> Scroll;
    float rewardDelay = 0.1f;
    float multipleGachaDelay = 0.06f;
    float rewardAnimTimeMin = 1.0f;
    float rewardAnimTimeMax = 3.0f;

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::DEFAULT; }
    void ReloadData() override { StopAllRoutines(); }
    void RefreshUi() override;
    void Clear() override { StopAllRoutines(); }
    void PurgeCurrentData() override {}

    // The pause between two revealed cells for a count of rewards.
    float DelayFor(std::size_t rewards) const { return rewards <= 2 ? rewardDelay : multipleGachaDelay; }
    const std::vector<engine::Ref<reward_views::UiRewardCell>>& Cells() const { return _uiRewardCells; }

    void CollectReferences(References& out) const override;

protected:
    void OnDisable() override;

private:
    engine::Routine IntervalReward();
    void ReleaseCells();

    std::vector<engine::Ref<reward_views::UiRewardCell>> _uiRewardCells;
};

} // namespace korvane
