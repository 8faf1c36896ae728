/*
 * Draws the amounts a player holds, costs and prices. In the counter, each delivery from the
 * subscription pops a change text and then tweens the number, with m_lastValue as the base for
 * both. In the cost label, RefreshUi stores what to show, binds the amount and redraws, and later
 * deliveries run the same redraw. That label remembers its last icon and text, so refreshing a
 * cell with the same content costs little.
 */
#include "game/ui/kit/ui_currency.h"

#include <cstdlib>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"
#include "game/core/text/string_extensions.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localize_controller.h"
#include "game/services/palette/game_palette.h"
#include "game/tables/tables.h"

namespace korvane {

using Pellam::Extensions::StringExtensions;

bool ShowItemIcon(engine::Image* image, std::string_view key)
{
    if (!image)
        return false;
    const Vessa::RowItem* row = Vessa::Tables::Item().Get(std::string(key));
    if (!row || row->IconAddr.empty())
        return false;
    engine::AssetPtr<engine::Sprite> sprite = AssetLoader::LoadSprite(row->IconAddr);
    if (!sprite)
        return false;
    image->SetSprite(row->IconAddr, *sprite);
    return true;
}

// --- UiCurrency -------------------------------------------------------------------------------------

void UiCurrency::Initialize(std::string key, const engine::IReadOnlyReactiveProperty<std::int64_t>& amount)
{
    ClearSubscribe();
    KeyName = std::move(key);
    m_currencyRp = amount.AsObservable();
    // Set before subscribing, so the amount delivered at once equals it and no change text pops.
    m_lastValue = amount.Value();
    SubscribeCurrency();
}

void UiCurrency::Initialize(const std::string& key)
{
    ClearSubscribe();
    // m_lastValue is left as it was: a new widget with 250 held counts from 0 to 250 and, if it
    // has a change text, pops "+ 250".
    m_currencyRp = ItemAmounts::ReactiveProp(key);
    ShowItemIcon(ImgIcon.Get(), key);
    SubscribeCurrency();
}

void UiCurrency::SubscribeCurrency()
{
    ClearSubscribe();
    if (!m_currencyRp)
        return;
    // The current amount arrives at once, so the change step runs here and leaves it as the last
    // amount shown.
    m_subscribe = m_currencyRp->Subscribe(engine::BindLive(this, &UiCurrency::OnCurrencyUpdated));
}

void UiCurrency::ClearSubscribe()
{
    // m_currencyRp is kept, so OnEnable can subscribe again after OnDisable has come through here.
    m_subscribe.Dispose();
    m_subscribe = {};
}

void UiCurrency::OnCurrencyUpdated(std::int64_t value)
{
    // Has to run before m_lastValue moves on, since the sign and the difference are taken from it.
    if (TxtAnimValue && value != m_lastValue)
        PopChangeText(value);

    const std::int64_t from = m_lastValue;
    // The running number of this count, shared by the getter and the setter; it lives as long as
    // the tween's callbacks do.
    auto count = std::make_shared<std::int64_t>(from);
    engine::TweenManager::Default()
        .To<std::int64_t>([count] { return *count; },
                          engine::BindLive(this,
                                           [count](UiCurrency& widget, std::int64_t step) {
                                               *count = step;
                                               if (widget.TxtValue)
                                                   widget.TxtValue->Set(StringExtensions::ToCurrency(step));
                                           }),
                          value, DurAnimValue)
        .SetTarget(this)
        .SetLink(this)
        .OnComplete(engine::BindLive(this, [value](UiCurrency& widget) {
            if (widget.TxtValue)
                widget.TxtValue->Set(StringExtensions::ToCurrency(value));
        }));
    // Moved to the new amount at once and not when the count ends. If 100 goes to 150 and then to
    // 120 during the count, the second change text reads "- 30".
    m_lastValue = value;
}

void UiCurrency::PopChangeText(std::int64_t value)
{
    UiText* text = TxtAnimValue.Get();
    engine::Transform* transform = text->GetTransform();
    engine::RectTransform* rect = text->GetRectTransform();
    // The earlier change text's tweens go back to their start and end there.
    for (const void* target : {static_cast<const void*>(text), static_cast<const void*>(rect)}) {
        engine::TweenManager::Default().RewindTarget(target);
        // Killing does not complete a tween, so the earlier move's OnComplete cannot hide the text
        // that is about to be shown again.
        engine::TweenManager::Default().KillTarget(target);
    }
    text->GetGameObject()->SetActive(true);
    // The move below starts from the current height, so starting at zero makes its end value the
    // distance as well: 80 up or 80 down by default.
    transform->SetLocalPosition(engine::Vector3::Zero());

    const bool rise = value > m_lastValue;
    // The sign is put in front by hand, so the number is made absolute: 500 to 250 gives "- 250".
    const std::int64_t difference = std::llabs(value - m_lastValue);
    text->Set(std::string(rise ? "+ " : "- ") + StringExtensions::ToCurrency(difference));
    const GamePaletteAsset* palette = GamePalette::Palette();
    engine::Color colour =
        palette ? (rise ? palette->BoostColor.PositiveColor : palette->BoostColor.OverColor) : engine::Color::White();
    text->SetColor(colour);
    // Only the alpha differs between the start and end colours, so the text fades without changing
    // hue.
    colour.a = 0.0f;
    engine::TweenColor(text, colour, DurAnimValue).SetEase(engine::EEase::IN_CUBIC);

    const engine::Ref<UiText> label(text);
    engine::TweenManager::Default()
        .To<float>([label] { return label ? label->GetTransform()->LocalPosition().y : 0.0f; },
                   [label](float y) {
                       if (label) {
                           engine::Vector3 at = label->GetTransform()->LocalPosition();
                           at.y = y;
                           label->GetTransform()->SetLocalPosition(at);
                       }
                   },
                   rise ? MovingDeltaY : -MovingDeltaY, DurAnimValue)
        .SetEase(engine::EEase::IN_OUT_QUAD)
        .SetTarget(rect)
        .SetLink(text)
        .OnComplete([label] {
            // The move lasts as long as the fade, so the text has faded out when it is switched
            // off.
            if (label)
                label->GetGameObject()->SetActive(false);
        });
}

void UiCurrency::OnEnable()
{
    // Subscribing delivers the current amount at once and may pop a change text for what changed
    // while hidden, so the text is switched off after this and not before. By then m_lastValue is
    // the new amount, which the label shows straight away. An amount of 0 leaves the label as it
    // stands.
    if (m_currencyRp && !IsSubscribed())
        SubscribeCurrency();
    if (UiText* text = TxtAnimValue.Get()) {
        text->GetGameObject()->SetActive(false);
        text->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    }
    if (m_lastValue != 0 && TxtValue)
        TxtValue->Set(StringExtensions::ToCurrency(m_lastValue));
}

void UiCurrency::OnPointerClick(engine::PointerEventData& eventData)
{
    (void)eventData;
    onClick.Emit(this);
}

// --- UiCurrencyCost ---------------------------------------------------------------------------------

void UiCurrencyCost::RefreshUi(const std::string& key, std::int64_t cost)
{
    RefreshUi(key, cost, ItemAmounts::Stock(key), false);
}

void UiCurrencyCost::RefreshUi(const std::string& key, std::int64_t cost, std::int64_t stock, bool showStock)
{
    // A re-shown cell of the same item keeps its live subscription (it reads disposed once the
    // amount it follows is gone); the amount a fresh subscription would deliver at once is read here.
    const bool keep = IsSubscribed() && key == m_key;
    if (!keep)
        m_key = key;
    // The cost and the flag are stored before Subscribe, because the first delivery redraws with
    // them at once.
    m_cost = cost;
    // A kept subscription ignores the stock passed in and reads the inventory. For a new binding
    // the passed stock holds until the first delivery, and stays if the key has no observable.
    m_stock = keep ? ItemAmounts::Stock(key) : stock;
    m_showStock = showStock;
    if (!keep)
        Subscribe(ItemAmounts::ReactiveProp(key));
    RefreshIcon();
    // Needed when nothing was delivered, as with a kept subscription or a key without an
    // observable; after a delivery the text is already current and is not set again.
    RefreshCost(m_showStock);
}

void UiCurrencyCost::RefreshUi(const std::string& key, const std::string& text)
{
    ClearSubscribe();
    m_key = key;
    // The label no longer shows a cost, so the next cost has to be written even if it equals the
    // last one.
    m_shown.reset();
    RefreshIcon();
    if (UiText* value = TxtValue.Get())
        value->Set(text);
}

void UiCurrencyCost::Subscribe(const std::optional<engine::Observable<std::int64_t>>& amount)
{
    ClearSubscribe();
    if (!amount)
        return;
    // m_showStock is read at each delivery, so a kept subscription follows the latest RefreshUi.
    m_subscribe = amount->Subscribe(engine::BindLive(this, [](UiCurrencyCost& widget, std::int64_t value) {
        widget.m_stock = value;
        widget.RefreshCost(widget.m_showStock);
    }));
}

void UiCurrencyCost::RefreshIcon()
{
    // The icon of the item already shown on this image is not looked up again.
    engine::Image* icon = ImgIcon.Get();
    if (icon && icon == m_iconImage && m_iconKey == m_key)
        return;
    // A failed lookup stores null, so the next refresh tries again instead of taking the icon as
    // shown.
    m_iconImage = ShowItemIcon(icon, m_key) ? icon : nullptr;
    m_iconKey = m_key;
}

void UiCurrencyCost::RefreshCost(bool showStock)
{
    // Holding exactly the cost is enough: 100 held for a cost of 100 is not short.
    const bool isShort = m_stock < m_cost;
    const engine::Color colour = UseOwnColor ? GetCostColor(!isShort) : GamePalette::CurrencyColor(!isShort);
    // The text is made again only when what it shows changed (a re-shown cell keeps its price).
    const ShownCost shown{m_cost, showStock ? m_stock : 0, showStock, colour};
    UiText* value = TxtValue.Get();
    // The text object is compared too, so a newly assigned TxtValue is written even when the cost
    // is the same.
    if (value && !(m_shown && *m_shown == shown && m_shownText == value)) {
        std::string text = StringExtensions::ToCurrency(m_cost);
        if (showStock)
            text += "/" + StringExtensions::AsThousandUnit(m_stock);
        value->Set(StringExtensions::WrapRichTextColor(text, colour));
        m_shown = shown;
        m_shownText = value;
    }
    if (UiText* desc = TxtDesc.Get(); desc && isShort)
        desc->Set(LocalizeController::ToLocalize(kNotEnoughKey));
}

void UiCurrencyCost::OnGetFromPool() { GetGameObject()->SetActive(true); }

void UiCurrencyCost::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

// --- UiPrice ----------------------------------------------------------------------------------------

void UiPrice::RefreshUi(const std::string& iconAddress, const std::string& price)
{
    if (UiText* text = txtPrice.Get())
        text->Set(price);
    engine::Image* icon = iconMoney.Get();
    if (!icon)
        return;
    const bool given = !iconAddress.empty() && iconAddress != "none";
    if (given) {
        if (engine::AssetPtr<engine::Sprite> sprite = AssetLoader::LoadSprite(iconAddress))
            icon->SetSprite(iconAddress, *sprite);
        else
            icon->SetSprite(iconAddress);
    } else {
        icon->SetSprite("");
    }
    // Set both ways, so a widget reused after a price without an icon shows its image again. An
    // address whose sprite does not load still counts as given.
    icon->SetEnabled(given);
}

} // namespace korvane
