// One shop product: how it is bought, its content, price, stock reset, ads and bonus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowProduct : Pellam::Table::IRow<std::string> {
    std::string Key; // product key
    // NONE 0, INAPP 1, NON_INAPP 2; INAPP products are bought through the store with the ids below
    korvane::EPurchaseType PurchaseType = korvane::EPurchaseType::NONE;
    std::string IAPKeyGoogle; // store product id on Android
    std::string IAPKeyApple;  // store product id on iOS
    std::string Name;         // name key
    std::string Desc;         // description key
    std::string IconAddr;     // icon address
    std::string PrefabAddr;   // view template address
    // condition to buy (the product is dimmed until it holds)
    korvane::ERequireCondition RequireCondition = korvane::ERequireCondition::PLAYERLEVEL;
    std::string ConditionDesc;  // key of the condition text
    std::string ConditionValue; // its value
    // shop group of the product
    korvane::EProductCategory Category = korvane::EProductCategory::DICE;
    // FIXED 0, GACHA 1, PACKAGE 2, PRODUCT_RANDOM 3; only GACHA products have a pity (PityKeys)
    korvane::EProductAttribute Attribute = korvane::EProductAttribute::FIXED;
    // content tag, by Attribute: GACHA, the pool tag of its Gacha rows (the content is one draw of that pool);
    // PACKAGE, the key of its Package row; PRODUCT_RANDOM, the Tag of its RandomProduct entries (one entry
    // whose condition holds is drawn by the entries' Rate with the weighted pick)
    std::string Tag;
    std::int32_t ActivationPeriod = 0; // activation period
    std::vector<std::string> PityKeys; // keys of GachaPity rows
    std::string CurrencyKey;           // item key of the price
    std::int32_t Amount = 0;           // amount bought
    std::int32_t CostValue = 0;        // price
    // amount of the multiple purchase; 0 = no multiple purchase
    std::int32_t AmountMultiple = 0;
    std::int32_t CostValueMultiple = 0; // price of the multiple purchase
    // stock reset period: DAILY at ResetTime each day, WEEKLY on Mondays at ResetTime, MONTHLY once a month at
    // ResetTime, NONE never
    korvane::EResetType ResetType = korvane::EResetType::NONE;
    // time of the reset, turned into a time span for the game clock's timers
    std::int64_t ResetTime = 0;
    // purchases in stock after each reset (current and maximum stock start here)
    std::int32_t Stock = 0;
    // rewarded-ad views that the product allows per period; 0 = no ad option
    std::int32_t MaxAD = 0;
    std::int32_t DelayAD = 0;     // delay between ad views
    std::int64_t GooglePrice = 0; // price shown on Android
    std::int64_t ApplePrice = 0;  // price shown on iOS
    // item kind of the account experience granted
    korvane::EItemType UserExpType = korvane::EItemType::CURRENCY;
    std::string UserExpKey;        // its item key
    std::int32_t UserExpValue = 0; // account experience granted by a purchase
    bool HasBonus = false;         // whether the product has bonus content
    // the bonus is given while the count of purchases is below it; 0 = on every purchase
    std::int32_t BonusCount = 0;
    std::string BonusDesc; // bonus text key
    // kind of the bonus content
    korvane::EProductContentType ProductContentType = korvane::EProductContentType::CURRENCY;
    std::string BonusItemKey;     // item key of the bonus
    std::int64_t BonusAmount = 0; // bonus amount

    RowProduct() = default;
    RowProduct(std::string Key, korvane::EPurchaseType PurchaseType, std::string IAPKeyGoogle, std::string IAPKeyApple,
               std::string Name, std::string Desc, std::string IconAddr, std::string PrefabAddr,
               korvane::ERequireCondition RequireCondition, std::string ConditionDesc, std::string ConditionValue,
               korvane::EProductCategory Category, korvane::EProductAttribute Attribute, std::string Tag,
               std::int32_t ActivationPeriod, std::vector<std::string> PityKeys, std::string CurrencyKey,
               std::int32_t Amount, std::int32_t CostValue, std::int32_t AmountMultiple, std::int32_t CostValueMultiple,
               korvane::EResetType ResetType, std::int64_t ResetTime, std::int32_t Stock, std::int32_t MaxAD,
               std::int32_t DelayAD, std::int64_t GooglePrice, std::int64_t ApplePrice, korvane::EItemType UserExpType,
               std::string UserExpKey, std::int32_t UserExpValue, bool HasBonus, std::int32_t BonusCount,
               std::string BonusDesc, korvane::EProductContentType ProductContentType, std::string BonusItemKey,
               std::int64_t BonusAmount);

    static const Kavro::ClassDescriptor<RowProduct>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
