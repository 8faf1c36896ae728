/*
 * Fills the popup with pooled cards, redraws them and keeps the time left current. ReloadData
 * takes a card for each product from the ResourceController and binds it, RefreshUi redraws the
 * cards still alive, and Clear hands them back. Update counts time only between ReloadData and
 * Clear, which switch _repeating on and off. A card holds a raw product pointer that may be null,
 * so its drawing and purchase methods test it first.
 */
#include "game/screens/lobby/shop/ui_remove_ads.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/time.h"
#include "engine/text/composite_format.h"
#include "engine/ui/rect_transform.h"
#include "game/core/time/timer.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_product.h"
#include "game/ui/ui_controller.h"

namespace korvane {

std::pair<int, int> RemainDaysHours(engine::TimeSpan remain)
{
    // Zero or negative time gives {0, 0}, so an expired timer shows no minus sign. Minutes are
    // dropped: 1 day 5 h 59 min gives {1, 5}.
    if (remain.Ticks() <= 0)
        return {0, 0};
    return {remain.Days(), remain.Hours()};
}

// ---- UiProductRemoveAds ----

void UiProductRemoveAds::ReloadData(korvane::ShopProduct* product)
{
    // A product of another type casts to null; the card then draws nothing and ignores clicks.
    _product = dynamic_cast<KorvaneShopProduct*>(product);
}

float UiProductRemoveAds::GetSize(bool) const
{
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    return rect ? rect->SizeDelta().y : 0.0f;
}

void UiProductRemoveAds::RefreshUi()
{
    if (!_product)
        return;
    if (engine::GameObject* bonus = goBonus.Get())
        bonus->SetActive(_product->BonusContent != nullptr);
    if (UiText* price = txtPrice.Get())
        price->Set(_product->PriceStr());
}

void UiProductRemoveAds::OnBtnBuyClicked()
{
    if (!_product)
        return;
    PurchaseInfo info;
    info.Initialize(*_product, 1, false);
    Buy(info, Callback());
}

void UiProductRemoveAds::OnPurchaseCompleted(EResult result, const PurchaseInfo& info)
{
    // The card may show another product by the time the answer comes, so the result counts only if
    // it names the product shown now.
    if (result != EResult::SUCCESS || !_product || info.Product != _product)
        return;
    // Without a controller the popup is skipped, but the card is still redrawn below.
    if (UiController* ui = UiController::HasInstance() ? UiController::instance() : nullptr)
        ui->ShowPopup<UiPurchaseResultPopup>(shop_address::kPurchaseResultPopup, EPopupViewType::FULL,
                                             std::make_shared<RewardList>(_product->Rewards));
    RefreshUi();
}

// ---- UiRemoveAdsPopup ----

void UiRemoveAdsPopup::ReloadData()
{
    ResourceController* pools = ResourceController::instance();
    engine::GameObject* layout = layoutGroup.Get();
    int index = 0;
    if (m_data && pools && layout)
        for (const std::shared_ptr<korvane::ShopProduct>& product : m_data->products) {
            auto* shop = dynamic_cast<KorvaneShopProduct*>(product.get());
            auto* card = shop ? pools->Get<UiProductRemoveAds>(shop->Row.PrefabAddr, nullptr, false) : nullptr;
            if (!card)
                continue;
            card->GetTransform()->SetParent(layout->GetTransform(), false);
            // The index advances only for cards obtained: if the second of three products has no
            // card, the others get 0 and 1.
            card->UpdateUi(index++, shop);
            _activeProductUi.emplace_back(card);
        }
    // Written at once, since Update would first do it a full second later.
    UpdateRemainText();
    _repeating = true;
    _sinceRemain = 0.0f;
}

void UiRemoveAdsPopup::RefreshUi()
{
    for (const auto& card : _activeProductUi)
        if (UiProductRemoveAds* live = card.Get())
            live->RefreshUi();
    if (engine::GameObject* remain = goRemain.Get())
        remain->SetActive(m_data && m_data->timer);
}

void UiRemoveAdsPopup::UpdateRemainText()
{
    if (!m_data || !m_data->timer)
        return;
    const auto [days, hours] = RemainDaysHours(m_data->timer->RemainTime());
    if (Localizer* day = localRemainDay.Get())
        day->SetArgs({engine::FormatArg(days)});
    if (Localizer* hour = localRemainHour.Get())
        hour->SetArgs({engine::FormatArg(hours)});
}

void UiRemoveAdsPopup::Update()
{
    if (!_repeating)
        return;
    _sinceRemain += engine::Time::DeltaTime();
    if (_sinceRemain >= 1.0f) {
        // Subtracting keeps the fraction, so the ticks do not drift: 1.03 leaves 0.03. After a
        // frame of 3.2 seconds the surplus is worked off at one refresh per frame.
        _sinceRemain -= 1.0f;
        UpdateRemainText();
    }
}

void UiRemoveAdsPopup::Clear()
{
    _repeating = false;
    ResourceController* pools = ResourceController::HasInstance() ? ResourceController::instance() : nullptr;
    // Walks the children of the layout instead of _activeProductUi, so cards are found by where
    // they hang, not by what the list holds.
    if (engine::GameObject* layout = layoutGroup.Get())
        for (UiProductRemoveAds* card : layout->GetComponentsInChildren<UiProductRemoveAds>(true)) {
            card->Clear();
            if (pools)
                pools->Release(card);
            else
                card->GetGameObject()->SetActive(false);
        }
    _activeProductUi.clear();
}

} // namespace korvane
