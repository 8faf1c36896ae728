/*
 * Holds one shop product through its life: contents are built from its table row, a purchase draws
 * and hands out rewards, and timers restore stock and ad views. The constructor sets up a fresh
 * product and Load then lays the saved record over it. ProcessRewards runs the draws with their
 * pity counters, adds the bonus, receives everything and only then updates stock, purchase count
 * and bonus. Level modifiers are remembered, so contents built later get them too.
 */
#include "game/progression/shop/shop_product.h"

#include <algorithm>
#include <cstdio>

#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "game/core/collections/collection_extensions.h"
#include "game/core/text/string_extensions.h"
#include "game/core/time/time_manager.h"
#include "game/online/platform/iap_manager.h"
#include "game/player/condition/game_require_condition_module.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

std::string TwoDigits(std::int64_t value)
{
    // The width is a minimum, so 5 gives "05" and 120 stays "120". The buffer has room for the
    // longest 64-bit number with its sign.
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

} // namespace

KorvaneShopProduct::KorvaneShopProduct(const Vessa::RowProduct& row) :
      ShopProduct(row.Key),
      Row(row),
      IconAddr(row.IconAddr),
      CurrencyKey(row.CurrencyKey),
      _nameKey(row.Name),
      _descKey(row.Desc),
      _price(row.CostValue),
      _priceMultiple(row.AmountMultiple > 0 ? row.CostValueMultiple : row.CostValue),
      _prefabAddr(row.PrefabAddr)
{
    // Every platform other than iOS takes the Google key, desktop included.
    ProductId = engine::Application::Platform() == engine::EPlatformKind::IOS ? row.IAPKeyApple : row.IAPKeyGoogle;
    for (const std::string& key : row.PityKeys) {
        if (const Vessa::RowGachaPity* pity = Vessa::Tables::GachaPity().Get(key))
            Pities.push_back(std::make_unique<DiceGachaPity>(*pity));
        else
            engine::Log::Error("the product \"" + row.Key + "\" names the pity \"" + key + "\", which has no row");
    }
    // For a random product this already draws an entry; Load replaces it with the saved one when
    // the record names one.
    UpdateContent();
    UpdateBonus();
}

KorvaneShopProduct::~KorvaneShopProduct() { ClearRefillTimer(); }

// --- contents -----------------------------------------------------------------------------------

void KorvaneShopProduct::AddContent(std::unique_ptr<KorvaneProductContent> content)
{
    // The content factory answers null for a type it has no class for, so null is accepted and
    // dropped here.
    if (!content)
        return;
    // A redraw makes new content objects that hold no modifier, so the remembered ones are offered
    // again to each.
    OfferModifiersTo(content.get());
    _contents.push_back(std::move(content));
}

void KorvaneShopProduct::UpdateContent()
{
    // Destroys the old contents, so raw pointers taken earlier from Contents or GachaContents are
    // no longer valid.
    _contents.clear();
    switch (Row.Attribute) {
    case EProductAttribute::PRODUCT_RANDOM: {
        std::vector<const Vessa::RowRandomProduct*> candidates;
        std::vector<int> weights;
        for (const Vessa::RowRandomProduct& entry : Vessa::Tables::RandomProduct()) {
            // An entry takes part only with the product's tag and a condition that holds now, so
            // the same product can have different candidates at the next draw.
            if (entry.Tag != Row.Tag ||
                !GameRequireConditionModule::ValidValue(entry.RequireCondition, entry.RequireValue))
                continue;
            // Both lists grow together, so the drawn weight index also picks the candidate.
            candidates.push_back(&entry);
            weights.push_back(entry.Rate);
        }
        if (candidates.empty())
            engine::Log::Error("the random product \"" + Row.Key + "\" has no entry to draw for its tag \"" + Row.Tag +
                               "\"; it keeps no content");
        else
            UpdateRandomContent(
                candidates[static_cast<std::size_t>(CollectionExtension::RandomInBasisPoint(weights))]->Key);
        break;
    }
    case EProductAttribute::PACKAGE: {
        const Vessa::RowPackage* package = Vessa::Tables::Package().Get(Row.Tag);
        if (!package) {
            engine::Log::Error("the package product \"" + Row.Key + "\" names no Package row \"" + Row.Tag + "\"");
            break;
        }
        // The three lists describe the package item by item. The shortest one sets the count: 3
        // keys, 3 types and 2 values give 2 contents, and no list is read past its end.
        const std::size_t count =
            std::min({package->ItemKey.size(), package->ProductContentType.size(), package->ItemValue.size()});
        for (std::size_t i = 0; i < count; ++i)
            AddContent(KorvaneProductContent::Create(package->ProductContentType[i], package->ItemKey[i],
                                                     package->ItemValue[i], false));
        break;
    }
    case EProductAttribute::GACHA:
        AddContent(KorvaneProductContent::Create(EProductContentType::GACHA_DICE, Row.Tag, 1, false));
        break;
    case EProductAttribute::FIXED:
        break;
    }
    // Runs for every attribute, even when no content could be made, so a redraw always restores
    // the full stock.
    StockMax = StockCur = Row.Stock;
}

void KorvaneShopProduct::UpdateRandomContent(const std::string& key)
{
    // Cleared before the lookup, so a key without a row leaves the product with no content, while
    // ContentKey, texts and price stay as they were.
    _contents.clear();
    const Vessa::RowRandomProduct* entry = Vessa::Tables::RandomProduct().Get(key);
    if (!entry) {
        engine::Log::Error("the random product \"" + Row.Key + "\" names the entry \"" + key + "\", which has no row");
        return;
    }
    ContentKey = key;
    AddContent(KorvaneProductContent::Create(entry->ProductContentType, entry->ItemKey, entry->ItemValue, false));
    // The product takes its texts, icon, price and currency from the drawn entry. Stock is left
    // alone, which lets Load call this after restoring the saved stock.
    _nameKey = entry->NameKey;
    _descKey = entry->DescKey;
    IconAddr = entry->IconAddr;
    _price = entry->CostValue;
    CurrencyKey = entry->CostType;
}

void KorvaneShopProduct::UpdateBonus()
{
    BonusContent.reset();
    // A BonusCount of 0 sets no limit. With 1, the bonus is there while CountBought is 0 and gone
    // once the first purchase is counted.
    if (Row.HasBonus && (Row.BonusCount == 0 || CountBought < Row.BonusCount)) {
        BonusContent = KorvaneProductContent::Create(Row.ProductContentType, Row.BonusItemKey, Row.BonusAmount, true);
        // Accepts a null bonus, since the cast of a null pointer gives null.
        OfferModifiersTo(BonusContent.get());
    }
}

std::vector<KorvaneProductContent*> KorvaneShopProduct::Contents() const
{
    // The product keeps ownership; the pointers last until the contents are next rebuilt.
    std::vector<KorvaneProductContent*> list;
    for (const auto& content : _contents)
        list.push_back(content.get());
    return list;
}

std::vector<ProductContentGachaDice*> KorvaneShopProduct::GachaContents() const
{
    std::vector<ProductContentGachaDice*> list;
    for (const auto& content : _contents)
        if (auto* gacha = dynamic_cast<ProductContentGachaDice*>(content.get()))
            list.push_back(gacha);
    // The bonus can be a gacha too, so modifiers reach it along with the regular contents. Fixed
    // gachas are listed as well, being derived from the same class.
    if (auto* gacha = dynamic_cast<ProductContentGachaDice*>(BonusContent.get()))
        list.push_back(gacha);
    return list;
}

void KorvaneShopProduct::OfferModifiersTo(KorvaneProductContent* content) const
{
    if (auto* gacha = dynamic_cast<ProductContentGachaDice*>(content))
        for (const auto& modifier : _modifiers)
            gacha->AddSpecialAbilityExecutor(modifier);
}

void KorvaneShopProduct::OfferLevelModifier(std::shared_ptr<const IGachaDiceLevelModifier> modifier)
{
    if (!modifier)
        return;
    // Served before the pointer is moved into the list below, as the move leaves it empty.
    for (ProductContentGachaDice* gacha : GachaContents())
        gacha->AddSpecialAbilityExecutor(modifier);
    _modifiers.push_back(std::move(modifier));
}

bool KorvaneShopProduct::CanDraw() const
{
    // Fixed gachas are passed over because their reward does not come from weighted entries.
    // Contents that are no gacha never block, so a product without any gacha answers true; the
    // bonus is not asked.
    for (const auto& content : _contents)
        if (auto* gacha = dynamic_cast<ProductContentGachaDice*>(content.get());
            gacha && !dynamic_cast<ProductContentFixGachaDice*>(gacha) && !gacha->CanDraw())
            return false;
    return true;
}

// --- purchase -----------------------------------------------------------------------------------

void KorvaneShopProduct::DrawOnce()
{
    // With counts of 10 and 100 and no early resets, both stand at 1 before draw 100. The first
    // pays on that draw and the second on draw 101.
    if (Pities.size() == 2 && Pities[0]->RemainToPity == 1 && Pities[1]->RemainToPity == 1) {
        // Both complete at once: the first gives now, the second stays at 1 for the next draw.
        Pities[0]->RemainToPity = Pities[0]->CountToPity();
        for (auto& reward : Pities[0]->GetReward())
            Rewards.push_back(std::move(reward));
        // The regular contents are skipped, so this draw counts toward neither counter beyond the
        // reset above.
        return;
    }
    for (const auto& content : _contents) {
        RewardList drawn = content->GetRewards();
        RewardList fromPity;
        // Each drawn reward is counted by every counter. A draw that gave nothing has no reward to
        // count and leaves them unchanged.
        if (!Pities.empty())
            for (const auto& reward : drawn)
                for (const auto& pity : Pities)
                    for (auto& given : pity->TryRewardPity(*reward))
                        fromPity.push_back(std::move(given));
        // A completed counter replaces what this content drew instead of adding to it. If its own
        // pool gave nothing, the normal draw is kept, though the counter has already started over.
        RewardList& taken = fromPity.empty() ? drawn : fromPity;
        for (auto& reward : taken)
            Rewards.push_back(std::move(reward));
    }
}

void KorvaneShopProduct::ProcessRewards(int count)
{
    // Rewards holds the latest purchase only, and stays filled afterwards for whoever reads it.
    Rewards.clear();
    for (int i = 0; i < count; ++i)
        DrawOnce();
    // Given once per purchase, not once per draw, and outside the pity counters. It comes before
    // CountBought rises, so the purchase that uses up the limit still gets it.
    if (BonusContent)
        for (auto& reward : BonusContent->GetRewards())
            Rewards.push_back(std::move(reward));
    for (const auto& reward : Rewards) {
        // A reward that fails is logged and the rest are still received; the purchase counts
        // either way.
        const EResult received = reward->Receive(false);
        if (received != EResult::SUCCESS)
            engine::Log::Error("a reward \"" + reward->Key() + "\" of the product \"" + Key + "\" was not received (" +
                               std::to_string(static_cast<int>(received)) + ")");
    }
    // One purchase takes one from the stock whatever the draw count. A value of 0 or below is left
    // as it is.
    if (StockCur > 0)
        --StockCur;
    // With MaxAD at 3, the third watched ad leaves 0 and arms the timer even if stock remains. The
    // MaxAD check keeps products without ads from counting as used up.
    if (Row.ResetType != EResetType::NONE && (IsSoldOut() || (Row.MaxAD > 0 && RemainAds() <= 0)))
        ArmRefillTimer();
    // Raised before UpdateBonus, which compares it with the limit to decide on the next purchase's
    // bonus.
    ++CountBought;
    UpdateBonus();
}

void KorvaneShopProduct::ConsumeAds()
{
    // Capped at MaxAD, so the remaining ads do not drop below 0 through this call.
    CountAdsWatched = std::min(CountAdsWatched + 1, Row.MaxAD);
    onUpdated.Emit(*this);
}

int KorvaneShopProduct::RemainAds() const { return Row.MaxAD - CountAdsWatched; }

// --- refill -------------------------------------------------------------------------------------

void KorvaneShopProduct::ArmRefillTimer()
{
    // Taking the old timer off first keeps at most one refill pending for the product.
    ClearRefillTimer();
    const engine::TimeSpan time(Row.ResetTime);
    // The callback captures the product itself, which is why the destructor removes the timer.
    auto onTime = [this] { Refill(); };
    switch (Row.ResetType) {
    case EResetType::DAILY:
        _timer = Timer::CreateDailyReserve(time, onTime);
        break;
    case EResetType::WEEKLY:
        _timer = Timer::CreateWeeklyReset(time, onTime, engine::EDayOfWeek::MONDAY);
        break;
    case EResetType::MONTHLY:
        _timer = Timer::CreateMonthlyReset(time, onTime, 1);
        break;
    case EResetType::NONE:
        break;
    }
    // Without a reset type no timer is made, and 0 stands for no refill.
    _nextFillStockTicks = _timer ? _timer->time.Ticks() : 0;
    if (_timer)
        TimeManager::AddTimer(_timer);
}

void KorvaneShopProduct::ClearRefillTimer()
{
    if (_timer)
        TimeManager::RemoveTimer(_timer);
    _timer = nullptr;
}

void KorvaneShopProduct::Refill()
{
    // The drawn content and the bonus stay; only stock and ad views start over.
    StockCur = StockMax;
    CountAdsWatched = 0;
    onUpdated.Emit(*this);
    ArmRefillTimer();
}

std::string KorvaneShopProduct::RemainTimeReset() const
{
    if (!_timer)
        return {};
    const engine::TimeSpan left = _timer->RemainTime();
    const std::int64_t seconds = left.Ticks() / engine::TimeSpan::TicksPerSecond;
    const std::int64_t s = seconds % 60;
    if (left.Hours() == 0)
        return TwoDigits(seconds / 60) + ":" + TwoDigits(s);
    // The hours come from the total seconds, so whole days are carried in them: 1 day, 2 hours, 5
    // minutes and 9 seconds read "26:05:09".
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(s);
}

// --- texts --------------------------------------------------------------------------------------

std::string KorvaneShopProduct::PriceStr() const
{
    // Uses the current price, which a random product has taken from its drawn entry.
    if (Row.PurchaseType != EPurchaseType::INAPP)
        return Pellam::Extensions::StringExtensions::ToCurrency(static_cast<std::int64_t>(_price));
    // The store's own localized price comes first. Until the store is ready, or when it does not
    // know the id, the table price of the platform is shown.
    if (IAPManager::HasInstance()) {
        const IAPManager* purchases = IAPManager::instance();
        if (purchases->IsReady())
            if (const engine::platform::StoreProduct* product = purchases->WithID(ProductId))
                return product->localizedPriceString;
    }
    switch (engine::Application::Platform()) {
    case engine::EPlatformKind::IOS:
        return Pellam::Extensions::StringExtensions::ToCurrency(Row.ApplePrice);
    case engine::EPlatformKind::ANDROID:
        return Pellam::Extensions::StringExtensions::ToCurrency(Row.GooglePrice);
    case engine::EPlatformKind::DESKTOP:
        // Desktop has no store price in the row and falls through to the general cost value.
        break;
    }
    return Pellam::Extensions::StringExtensions::ToCurrency(static_cast<std::int64_t>(Row.CostValue));
}

std::string KorvaneShopProduct::IconPrice() const
{
    if (Row.PurchaseType != EPurchaseType::NON_INAPP)
        return {};
    // CurrencyKey may come from the drawn entry instead of the product row, so the icon follows a
    // redraw.
    const Vessa::RowItem* item = Vessa::Tables::Item().Get(CurrencyKey);
    return item ? item->IconAddr : std::string();
}

// --- record -------------------------------------------------------------------------------------

void KorvaneShopProduct::Load(const KorvaneProductData& record)
{
    CountBought = std::max(record.CountBought, 0);
    StockCur = record.StockCur;
    CountAdsWatched = std::clamp(record.CountAdsWatched, 0, std::max(Row.MaxAD, 0));
    if (record.Price > 0)
        _price = record.Price;
    // Brings back the saved entry in place of the one the constructor drew, so a restart does not
    // change the offer.
    if (!record.ContentKey.empty() && Row.Attribute == EProductAttribute::PRODUCT_RANDOM)
        UpdateRandomContent(record.ContentKey);
    for (const PityData& data : record.Pities) {
        // Counters are matched by key, not position. A saved key the product no longer has is
        // ignored, and a counter missing from the record keeps its full count.
        const auto found =
            std::find_if(Pities.begin(), Pities.end(), [&](const auto& pity) { return pity->Key() == data.Key; });
        if (found != Pities.end())
            (*found)->RemainToPity = data.RemainToPity;
    }
    // A refill that came due while the game was closed happens now, replacing the stock and ad
    // count read above. However many periods have passed, it is done once.
    if (record.NextFillStockTicks > 0 &&
        engine::DateTime(record.NextFillStockTicks, engine::EDateTimeKind::UTC) <= TimeManager::Now())
        Refill();
    else
        ArmRefillTimer();
    // The constructor built the bonus for a product never bought; with the saved count in place, a
    // used-up bonus is taken away here.
    UpdateBonus();
}

KorvaneProductData KorvaneShopProduct::Save() const
{
    KorvaneProductData record;
    record.Key = Key;
    record.ContentKey = ContentKey;
    record.CountBought = CountBought;
    record.StockCur = StockCur;
    record.CountAdsWatched = CountAdsWatched;
    // Without a pending timer 0 is stored, which Load reads as nothing overdue.
    record.NextFillStockTicks = _timer ? _timer->time.Ticks() : 0;
    record.Price = _price;
    for (const auto& pity : Pities)
        record.Pities.push_back(pity->Save());
    return record;
}

} // namespace korvane
