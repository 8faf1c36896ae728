#pragma once
// The remove-ads popup: the products of the remove-ads group, one card each, and, while ads are
// removed, the ad-free time left in whole days and hours, refreshed every second.
//
//   UiProductRemoveAds  the card of one remove-ads product: its price, its bonus mark while it
//                       keeps a bonus, and the buy button; a purchase redraws it and shows what
//                       was received.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/time_span.h"
#include "game/progression/features/feature.h"
#include "game/screens/lobby/shop/ui_shop.h"

namespace korvane {

namespace shop_address {
inline constexpr std::string_view kCardRemoveAds = "UiPrefab/Shop/Product/product_home_product_remove_ads.prefab";
} // namespace shop_address

// The days and the hours within the day of a time left (nothing of a negative time).
std::pair<int, int> RemainDaysHours(engine::TimeSpan remain);

class UiProductRemoveAds final : public UiProduct {
public:
    engine::Ref<engine::GameObject> goBonus; // optional
    engine::Ref<UiText> txtPrice;
    KorvaneShopProduct* ShopProduct() const { return _product; }

    EProductView ViewKind() const override { return EProductView::REMOVE_ADS; }
    float GetSize(bool horizontal) const override;
    void OnAwakeInit() override {}
    void RefreshUi() override;
    void OnBtnBuyClicked() override;
    void OnPurchaseCompleted(EResult result, const PurchaseInfo& info) override;
    void OnClear() override {}
    void OnDispose() override {}
    void ReloadData(korvane::ShopProduct* product) override;

private:
    KorvaneShopProduct* _product = nullptr;
};

class UiRemoveAdsPopup final : public UiPopupDatabased<RemoveAdsData> {
public:
    engine::Ref<Localizer> localRemainDay;
    engine::Ref<Localizer> localRemainHour;
    engine::Ref<engine::GameObject> layoutGroup;
    engine::Ref<engine::GameObject> goRemain;

    void OnAwakeInit() override { _activeProductUi.clear(); }
    EPopupLayer Layer() const override { return EPopupLayer::FLOATING; }
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void PurgeCurrentData() override {}

    void UpdateRemainText();
    const std::vector<engine::Ref<UiProductRemoveAds>>& Cards() const { return _activeProductUi; }

protected:
    void Update() override;

private:
    std::vector<engine::Ref<UiProductRemoveAds>> _activeProductUi;
    bool _repeating = false;
    float _sinceRemain = 0.0f;
};

} // namespace korvane
