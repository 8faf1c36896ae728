// The product cards of the shop.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/routine/waits.h"
#include "engine/text/composite_format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player/condition/game_require_condition_module.h"
#include "game/player/korvane_player.h"
#include "game/screens/lobby/shop/ui_shop.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_package.h"
#include "game/tables/rows/row_product.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_controller.h"

namespace korvane {

// The ads removal category is tested before the attribute, so that product gets its own view
// whatever attribute its row carries. The other views follow from the attribute, and an attribute
// with no case gives NONE.
EProductView ProductViewOf(const Vessa::RowProduct& row)
{
    if (row.Category == EProductCategory::HOME_PRODUCT_REMOVE_ADS)
        return EProductView::REMOVE_ADS;
    switch (row.Attribute) {
    case EProductAttribute::GACHA:
        return row.Category == EProductCategory::DICE_LEGEND ? EProductView::GACHA_LEGEND : EProductView::GACHA_DICE;
    case EProductAttribute::PACKAGE:
        // A package counts as limited when it has a stock or a reset period. Stock 3 with no reset
        // gives LIMIT_PACKAGE, and so does stock 0 with a reset; only stock 0 with no reset gives
        // PACKAGE.
        return row.Stock > 0 || row.ResetType != EResetType::NONE ? EProductView::LIMIT_PACKAGE : EProductView::PACKAGE;
    case EProductAttribute::PRODUCT_RANDOM:
        return EProductView::DAILY;
    default:
        return EProductView::NONE;
    }
}

// ---- UiProduct ----

void UiProduct::Awake()
{
    // The icons standing in the template are hidden, unless the card was bound before it woke.
    if (engine::GameObject* root = iconRoot.Get(); root && !_bound)
        for (std::size_t i = 0; i < root->GetTransform()->ChildCount(); ++i)
            root->GetTransform()->GetChild(i)->GetGameObject()->SetActive(false);
    OnAwakeInit();
}

// Reached both from the engine and through OnDestroyFromPool, so _disposed lets the cleanup run
// only once. It is set before OnDispose, which keeps a nested call from running the hook again.
void UiProduct::OnDestroy()
{
    if (_disposed)
        return;
    _disposed = true;
    subscriber->Clear();
    OnDispose();
}

void UiProduct::OnDestroyFromPool() { OnDestroy(); }

void UiProduct::OnGetFromPool() { GetGameObject()->SetActive(true); }

void UiProduct::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

// Drops every click subscription before the subclass hook runs. UpdateUi calls this first on each
// binding; without it a reused card would keep its old handlers and one tap would order more than
// once.
void UiProduct::Clear()
{
    subscriber->Clear();
    OnClear();
}

// Every button of a card is named after the product it sells ("btnBuy_gacha_dice_normal"), so that
// the names stay unique among the cards on screen.
void UiProduct::NameButtons(const std::string& productKey)
{
    // The template names are collected once, before the first rename. A later binding therefore
    // builds on the original name: "btnBuy" bound to "a" and then to "b" becomes "btnBuy_b", not
    // "btnBuy_a_b".
    if (_buttonNames.empty())
        for (UiButton* button : GetGameObject()->GetComponentsInChildren<UiButton>(true))
            _buttonNames.emplace_back(button->GetGameObject(), button->GetGameObject()->Name());
    // An empty key puts the template names back. Buttons destroyed since the names were collected
    // are skipped.
    for (auto& [object, name] : _buttonNames)
        if (engine::GameObject* live = object.Get())
            live->SetName(productKey.empty() ? name : name + "_" + productKey);
}

// Binds the card to a product: old handlers go first, then come names, new handlers, data and
// drawing. A null product stops after the cleanup, so the card has no handlers but keeps its last
// look. The handlers hold the raw product pointer, which must stay valid until the next Clear.
void UiProduct::UpdateUi(int index, ShopProduct* product)
{
    Clear();
    Index = index;
    if (!product)
        return;
    _bound = true;
    NameButtons(product->Key);
    if (UiButton* buy = btnBuy.Get())
        subscriber->Add(buy->OnClickAsObservable().Subscribe([this, product](UiButton*) {
            // The card's own purchase step runs before outside listeners hear of the tap.
            OnBtnBuyClicked();
            btnBuyObservable.Emit(product);
        }));
    if (UiButton* ad = btnAd.Get())
        subscriber->Add(ad->OnClickAsObservable().Subscribe([this, product](UiButton*) {
            OnBtnAdClicked();
            btnAdObservable.Emit(product);
        }));
    // Data comes before drawing, because the subclass stores here the product that RefreshUi then
    // draws.
    ReloadData(product);
    RefreshUi();
}

// The purchase result can arrive after the card is gone, so the callback holds a Ref to the card
// instead of a bare pointer and drops the result when nothing is left behind it.
ShopSystem::PurchaseCallback UiProduct::Callback()
{
    return [card = engine::Ref<UiProduct>(this)](EResult result, const PurchaseInfo& info) {
        if (UiProduct* live = card.Get())
            live->OnPurchaseCompleted(result, info);
    };
}

// Without a player or a shop system no order is made and the callback is not called, so callers
// must not wait for an answer.
void UiProduct::Buy(const PurchaseInfo& info, ShopSystem::PurchaseCallback callback)
{
    KorvanePlayer* player = KorvanePlayer::Player();
    if (ShopSystem* shop = player ? player->ShopSys() : nullptr)
        shop->TryBuy(info, std::move(callback));
}

// ---- UiProductDim ----

void UiProductDim::RefreshUi(const KorvaneShopProduct* product)
{
    // No product counts as not locked, so the overlay is hidden on an empty card.
    const bool locked =
        product && !GameRequireConditionModule::ValidValue(product->Row.RequireCondition, product->Row.ConditionValue);
    GetGameObject()->SetActive(locked);
    if (!locked)
        return;
    if (Localizer* condition = localCondition.Get())
        condition->SetKeyWithArgs(product->Row.ConditionDesc, {engine::FormatArg(product->Row.ConditionValue)});
}

// ---- UiKorvaneShopProduct ----

void UiKorvaneShopProduct::ReloadData(korvane::ShopProduct* product)
{
    // A product of another type becomes null here, and the methods below treat null as a card with
    // no product.
    _product = dynamic_cast<KorvaneShopProduct*>(product);
    // This goes into the same subscriber as the buy and ad handlers, so Clear removes it too.
    if (UiButton* multiple = btnBuyMultiple.Get())
        subscriber->Add(multiple->OnClickAsObservable().Subscribe([this](UiButton*) { OnBtnBuyMultipleClicked(); }));
    OnReloadData();
}

float UiKorvaneShopProduct::GetSize(bool) const
{
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    return rect ? rect->SizeDelta().y : 0.0f;
}

// Kept apart from DrawCard so that a subclass can hold back a refresh and still draw when it
// chooses, as UiProductDaily does during its change animation.
void UiKorvaneShopProduct::RefreshUi() { DrawCard(); }

void UiKorvaneShopProduct::DrawCard()
{
    KorvaneShopProduct* product = _product;
    // Runs before the null check, so a card that lost its product also loses its lock overlay.
    if (UiProductDim* dim = dimLock.Get())
        dim->RefreshUi(product);
    if (!product)
        return;
    if (Localizer* name = localName.Get())
        name->SetKey(product->NameKey());
    if (Localizer* desc = localDesc.Get())
        desc->SetKey(product->DescKey());
    ResourceController* pools = ResourceController::HasInstance() ? ResourceController::instance() : nullptr;
    if (engine::GameObject* held = _icon.Get(); held && pools)
        pools->Release(held);
    _icon = nullptr;
    if (engine::GameObject* root = iconRoot.Get(); root && !product->IconAddr.empty()) {
        // The card's icon: the product's picture over the icon area.
        engine::Transform* icon = root->GetTransform()->Find("imgIcon");
        if (engine::Image* image = icon ? icon->GetGameObject()->GetComponent<engine::Image>() : nullptr) {
            image->SetSprite(product->IconAddr);
            icon->GetGameObject()->SetActive(true);
            _icon = icon->GetGameObject();
        }
    }
    if (UiText* price = txtPrice.Get())
        price->Set(product->PriceStr());
    if (engine::Image* icon = iconPrice.Get()) {
        const std::string address = product->IconPrice();
        if (!address.empty())
            icon->SetSprite(address);
        // With no address the image is switched off, or the price icon of an earlier product would
        // stay visible.
        icon->SetEnabled(!address.empty());
    }
    if (engine::GameObject* bonus = goBunus.Get()) {
        const KorvaneProductContent* content = product->BonusContent.get();
        bonus->SetActive(content != nullptr);
        if (content) {
            if (Localizer* desc = localBonusDesc.Get())
                desc->SetKey(product->Row.BonusDesc);
            if (UiText* amount = txtBonusAmount.Get())
                amount->Set("+" + std::to_string(content->Amount));
            if (engine::Image* icon = imgBonusIcon.Get(); icon && !content->GetIconSprite().empty())
                icon->SetSprite(content->GetIconSprite());
        }
    }
    // Subclass parts are drawn last and only with a product present.
    OnRefreshUi();
}

// The common path of the buy, multiple and ad buttons, which differ only in count and in the ad
// flag. The answer comes back through Callback to OnPurchaseCompleted.
void UiKorvaneShopProduct::TryBuyCount(int count, bool useAds)
{
    if (!_product)
        return;
    PreProcessBuying();
    PurchaseInfo info;
    info.Initialize(*_product, count, useAds);
    Buy(info, Callback());
}

void UiKorvaneShopProduct::OnBtnBuyClicked() { TryBuyCount(1, false); }

void UiKorvaneShopProduct::OnBtnBuyMultipleClicked()
{
    // An AmountMultiple of 0 turns this button into a no-op. A value of 10 places one order with a
    // count of 10.
    if (_product && _product->Row.AmountMultiple != 0)
        TryBuyCount(_product->Row.AmountMultiple, false);
}

void UiKorvaneShopProduct::OnBtnAdClicked() { TryBuyCount(1, true); }

void UiKorvaneShopProduct::OnPurchaseCompleted(EResult result, const PurchaseInfo& info)
{
    // The card may have been bound to another product while the order was running. Comparing
    // products keeps it from showing a result that belongs to the earlier one.
    if (result != EResult::SUCCESS || !_product || info.Product != _product)
        return;
    ShowResult(info);
    RefreshUi();
}

void UiKorvaneShopProduct::ShowPurchaseResult(const KorvaneShopProduct& product)
{
    if (UiController* ui = UiController::HasInstance() ? UiController::instance() : nullptr)
        ui->ShowPopup<UiPurchaseResultPopup>(shop_address::kPurchaseResultPopup, EPopupViewType::FULL,
                                             std::make_shared<RewardList>(product.Rewards));
}

void UiKorvaneShopProduct::ShowResult(const PurchaseInfo&)
{
    if (_product)
        ShowPurchaseResult(*_product);
    RefreshUi();
}

void UiKorvaneShopProduct::CollectReferences(References& out) const
{
    out.emplace_back("txtPrice", txtPrice.Get());
    out.emplace_back("btnBuy", btnBuy.Get());
}

// ---- packages ----

void UiDiceProductPackage::OnReloadData()
{
    const KorvaneShopProduct* product = ShopProduct();
    // The package row is found by the product's Tag, not by its key, and is reset to null when the
    // card has no product.
    _rowPackage = product ? Vessa::Tables::Package().Get(product->Row.Tag) : nullptr;
}

void UiDiceProductLimitPackage::OnRefreshUi()
{
    const KorvaneShopProduct* product = ShopProduct();
    if (!product)
        return;
    if (Localizer* limit = localLimit.Get())
        limit->SetArgs({engine::FormatArg(product->StockCur)});
    if (engine::GameObject* soldOut = goSoldOut.Get())
        soldOut->SetActive(product->IsSoldOut());
}

// ---- UiProductDaily ----

void UiProductDaily::ResetFace()
{
    // A reused card may still be turned or show its back from an interrupted change, so waking and
    // reloading both start from the front.
    GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (engine::GameObject* back = rtBackSurface.Get())
        back->SetActive(false);
}

void UiProductDaily::OnAwakeInit()
{
    ResetFace();
    _animChange = false;
}

void UiProductDaily::OnReloadData() { ResetFace(); }

void UiProductDaily::RefreshUi()
{
    // During the change animation a refresh is skipped, since it would reveal the new product too
    // early; AnimChange draws it halfway through.
    if (!_animChange)
        DrawCard();
}

void UiProductDaily::OnRefreshUi()
{
    const KorvaneShopProduct* product = ShopProduct();
    if (!product)
        return;
    if (Localizer* limit = localLimit.Get())
        limit->SetArgs({engine::FormatArg(product->StockCur)});
    if (UiCurrencyCost* cost = CurrencyCost.Get())
        cost->RefreshUi(product->CurrencyKey, product->Price());
    engine::GameObject* soldOut = goSoldOut.Get();
    if (product->IsSoldOut()) {
        if (soldOut)
            soldOut->SetActive(true);
        // The refill countdown is shown only for products whose stock resets.
        if (UiText* fill = txtTimeFillStock.Get())
            fill->GetGameObject()->SetActive(product->Row.ResetType != EResetType::NONE);
    } else if (soldOut) {
        soldOut->SetActive(false);
    }
}

void UiProductDaily::Update()
{
    const KorvaneShopProduct* product = ShopProduct();
    UiText* fill = txtTimeFillStock.Get();
    // The countdown text is rebuilt each frame, but only while the card is sold out and the text
    // is visible.
    if (product && fill && product->IsSoldOut() && fill->GetGameObject()->ActiveInHierarchy())
        fill->Set(product->RemainTimeReset());
}

void UiProductDaily::OnChangProduct(int index, korvane::ShopProduct* product)
{
    Index = index;
    // The product is swapped at once, so a purchase started during the animation already orders
    // the new one, while the card's look follows later.
    SetProduct(dynamic_cast<KorvaneShopProduct*>(product));
    OnReloadData();
    // An inactive card keeps the new product without animating, and shows it on its next refresh.
    if (!IsActiveAndEnabled())
        return;
    // A routine still running from an earlier change would clear _animChange in the middle of this
    // one.
    StopAllRoutines();
    _animChange = true;
    StartRoutine(AnimChange());
}

engine::Routine UiProductDaily::AnimChange()
{
    // Cards turn one after another by position: with a DelayFactor of 0.1, index 0 waits 0 seconds
    // and index 3 waits 0.3.
    co_await engine::WaitForSeconds(DelayFactor * static_cast<float>(Index));
    if (engine::Animator* anim = Anim.Get())
        anim->Play("change");
    co_await engine::WaitForSeconds(DurAnimChange * 0.5f);
    // The content changes at half the duration, calling DrawCard directly because RefreshUi is
    // still blocked by _animChange.
    DrawCard();
    co_await engine::WaitForSeconds(DurAnimChange * 0.5f);
    _animChange = false;
}

void UiProductDaily::OnClear()
{
    StopAllRoutines();
    // A stopped routine never reaches its last line, so the flag is reset here; left set, it would
    // block every later refresh.
    _animChange = false;
}

} // namespace korvane
