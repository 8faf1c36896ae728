#pragma once
// The views of the player's item amounts (currencies are items, keyed by the Item table's keys):
//
//   UiCurrency      a counter of an observable amount. Each change counts from the last amount to
//                   the new one (DurAnimValue seconds, the default ease) and pops a change text,
//                   "+ 250" in the palette's rise colour drifting up MovingDeltaY, or "- 250" in
//                   the fall colour drifting down, fading out over the same time. Hidden, it stops
//                   listening; shown again it writes the amount at once and counts to it without
//                   a change text.
//   UiCurrencyCost  a cost label with the currency's icon, in the enough or not-enough colour,
//                   optionally "cost/held" (1,200/35K), redrawn whenever the held amount changes.
//   UiPrice         a price text with an optional money icon.
//
// A widget listens to one amount at a time: every new binding (a second Initialize, the text form
// of a cost, a key without an amount) ends the earlier one first, and the widgets stop listening
// when destroyed. Their tweens are linked to them and stop with them.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "engine/ui/event_interfaces.h"
#include "game/services/assets/i_pool_object.h"
#include "game/ui/kit/item_amounts.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_text.h"

namespace engine {
class Image;
} // namespace engine

namespace korvane {

class UiCurrency : public UiComponent, public engine::IPointerClickHandler {
public:
    engine::Ref<UiText> TxtValue;
    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<UiText> TxtAnimValue;
    float DurAnimValue = 0.8f; // seconds of the count and of the change text
    float MovingDeltaY = 80.0f;
    std::string KeyName;
    engine::Signal<UiCurrency*> onClick;

    // Binds the amount; its current value is the last one shown (no change text).
    void Initialize(std::string key, const engine::IReadOnlyReactiveProperty<std::int64_t>& amount);
    // Binds the inventory's amount of the key and shows the key's icon; counts from the last amount
    // (0 for a new widget).
    void Initialize(const std::string& key);
    void SubscribeCurrency();
    void ClearSubscribe();
    bool IsSubscribed() const { return !m_subscribe.IsDisposed(); }
    std::int64_t LastValue() const { return m_lastValue; }

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override { ClearSubscribe(); }
    void OnDestroy() override { ClearSubscribe(); }

private:
    void OnCurrencyUpdated(std::int64_t value);
    void PopChangeText(std::int64_t value);

    engine::Disposable m_subscribe;
    std::optional<engine::Observable<std::int64_t>> m_currencyRp;
    std::int64_t m_lastValue = 0;
};

class UiCurrencyCost : public UiComponent, public IPoolObject {
public:
    static constexpr const char* kNotEnoughKey = "not_enough_currency";

    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<UiText> TxtValue;
    engine::Ref<UiText> TxtDesc;
    bool UseOwnColor = false;
    engine::Color EnableCostColor = engine::Color::White();
    engine::Color DisableCostColor = engine::Color::Red();

    void RefreshUi(const std::string& key, std::int64_t cost);
    void RefreshUi(const std::string& key, std::int64_t cost, std::int64_t stock, bool showStock);
    // The text as it stands, uncoloured; later amounts leave it alone.
    void RefreshUi(const std::string& key, const std::string& text);
    engine::Color GetCostColor(bool enable) const { return enable ? EnableCostColor : DisableCostColor; }

    std::int64_t Stock() const { return m_stock; }
    std::int64_t Cost() const { return m_cost; }
    bool IsSubscribed() const { return !m_subscribe.IsDisposed(); }

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override { ClearSubscribe(); }
    void OnDestroyFromPool() override { ClearSubscribe(); }

protected:
    void OnDestroy() override { ClearSubscribe(); }

private:
    void Subscribe(const std::optional<engine::Observable<std::int64_t>>& amount);
    void ClearSubscribe() { m_subscribe.Dispose(); }
    void RefreshIcon();
    void RefreshCost(bool showStock);

    // What the value text last showed, so that an unchanged price is not formatted again.
    struct ShownCost {
        std::int64_t cost = 0;
        std::int64_t stock = 0;
        bool showStock = false;
        engine::Color colour;
        bool operator==(const ShownCost&) const = default;
    };

    engine::Disposable m_subscribe;
    std::string m_key;
    std::int64_t m_cost = 0;
    std::int64_t m_stock = 0;
    bool m_showStock = false;
    std::optional<ShownCost> m_shown;
    const UiText* m_shownText = nullptr;
    std::string m_iconKey; // the item whose icon m_iconImage shows
    const engine::Image* m_iconImage = nullptr;
};

class UiPrice : public UiComponent {
public:
    engine::Ref<UiText> txtPrice;
    engine::Ref<engine::Image> iconMoney;

    // The icon by sprite address; "" (or "none") shows no icon and turns the image off.
    void RefreshUi(const std::string& iconAddress, const std::string& price);
};

// Shows the sprite of the key's Item-row icon on the image and gives true; leaves the image as it
// is and gives false when the key or its sprite is not found.
bool ShowItemIcon(engine::Image* image, std::string_view key);

} // namespace korvane
