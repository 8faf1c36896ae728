/*
 * Gives shop product rows their constructor and their field descriptor. One row gathers the store
 * keys, display texts, unlock condition, cost, reset and stock, advertisement limits, prices, user
 * experience and bonus of a product, and all of it stays flat rather than being split into nested
 * types. The constructor and the descriptor list the fields in the same order, which makes it
 * possible to compare them line by line after a change. No value is checked or combined here, so
 * rules that link fields, such as a bonus flag and its amount, are left to the code that uses the
 * row.
 */
#include "game/tables/rows/row_product.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// With 37 parameters, position is the main thing to get right. IAPKeyGoogle to PrefabAddr are six
// strings in a row, and Amount, CostValue, AmountMultiple and CostValueMultiple are four 32-bit
// integers in a row, so a swap inside either group compiles silently. Stock, MaxAD and DelayAD are
// 32-bit while the two prices after them are 64-bit; a smaller integer passed as a price is
// widened without notice. ConditionValue is text here, and ProductContentType is a single kind,
// unlike the list of kinds in RowPackage.
RowProduct::RowProduct(std::string Key, korvane::EPurchaseType PurchaseType, std::string IAPKeyGoogle,
                       std::string IAPKeyApple, std::string Name, std::string Desc, std::string IconAddr,
                       std::string PrefabAddr, korvane::ERequireCondition RequireCondition, std::string ConditionDesc,
                       std::string ConditionValue, korvane::EProductCategory Category,
                       korvane::EProductAttribute Attribute, std::string Tag, std::int32_t ActivationPeriod,
                       std::vector<std::string> PityKeys, std::string CurrencyKey, std::int32_t Amount,
                       std::int32_t CostValue, std::int32_t AmountMultiple, std::int32_t CostValueMultiple,
                       korvane::EResetType ResetType, std::int64_t ResetTime, std::int32_t Stock, std::int32_t MaxAD,
                       std::int32_t DelayAD, std::int64_t GooglePrice, std::int64_t ApplePrice,
                       korvane::EItemType UserExpType, std::string UserExpKey, std::int32_t UserExpValue, bool HasBonus,
                       std::int32_t BonusCount, std::string BonusDesc, korvane::EProductContentType ProductContentType,
                       std::string BonusItemKey, std::int64_t BonusAmount) :
      Key(std::move(Key)),
      PurchaseType(PurchaseType),
      IAPKeyGoogle(std::move(IAPKeyGoogle)),
      IAPKeyApple(std::move(IAPKeyApple)),
      Name(std::move(Name)),
      Desc(std::move(Desc)),
      IconAddr(std::move(IconAddr)),
      PrefabAddr(std::move(PrefabAddr)),
      RequireCondition(RequireCondition),
      ConditionDesc(std::move(ConditionDesc)),
      ConditionValue(std::move(ConditionValue)),
      Category(Category),
      Attribute(Attribute),
      Tag(std::move(Tag)),
      ActivationPeriod(ActivationPeriod),
      PityKeys(std::move(PityKeys)),
      CurrencyKey(std::move(CurrencyKey)),
      Amount(Amount),
      CostValue(CostValue),
      AmountMultiple(AmountMultiple),
      CostValueMultiple(CostValueMultiple),
      ResetType(ResetType),
      ResetTime(ResetTime),
      Stock(Stock),
      MaxAD(MaxAD),
      DelayAD(DelayAD),
      GooglePrice(GooglePrice),
      ApplePrice(ApplePrice),
      UserExpType(UserExpType),
      UserExpKey(std::move(UserExpKey)),
      UserExpValue(UserExpValue),
      HasBonus(HasBonus),
      BonusCount(BonusCount),
      BonusDesc(std::move(BonusDesc)),
      ProductContentType(ProductContentType),
      BonusItemKey(std::move(BonusItemKey)),
      BonusAmount(BonusAmount)
{}

// Callers share one constant object, so a reference may be kept and compared by address for as
// long as the program's static objects live. The list is the same for each product and holds no
// row data, so it can be fetched before any row exists.
const Kavro::ClassDescriptor<RowProduct>& RowProduct::Descriptor()
{
    // Numbers run from 0 to 36, one for each constructor parameter. Inserting a field in the
    // middle means renumbering everything after it to keep the sequence: a new entry after Tag
    // (13) would take 14 and push ActivationPeriod to 15 and BonusAmount to 37. The bonus group
    // starts at 31 with HasBonus, and ProductContentType (34) sits inside it, between the
    // description and the item key.
    static const Kavro::ClassDescriptor<RowProduct> descriptor{"RowProduct",
                                                               {
                                                                   KAVRO_FIELD(RowProduct, 0, Key),
                                                                   KAVRO_FIELD(RowProduct, 1, PurchaseType),
                                                                   KAVRO_FIELD(RowProduct, 2, IAPKeyGoogle),
                                                                   KAVRO_FIELD(RowProduct, 3, IAPKeyApple),
                                                                   KAVRO_FIELD(RowProduct, 4, Name),
                                                                   KAVRO_FIELD(RowProduct, 5, Desc),
                                                                   KAVRO_FIELD(RowProduct, 6, IconAddr),
                                                                   KAVRO_FIELD(RowProduct, 7, PrefabAddr),
                                                                   KAVRO_FIELD(RowProduct, 8, RequireCondition),
                                                                   KAVRO_FIELD(RowProduct, 9, ConditionDesc),
                                                                   KAVRO_FIELD(RowProduct, 10, ConditionValue),
                                                                   KAVRO_FIELD(RowProduct, 11, Category),
                                                                   KAVRO_FIELD(RowProduct, 12, Attribute),
                                                                   KAVRO_FIELD(RowProduct, 13, Tag),
                                                                   KAVRO_FIELD(RowProduct, 14, ActivationPeriod),
                                                                   KAVRO_FIELD(RowProduct, 15, PityKeys),
                                                                   KAVRO_FIELD(RowProduct, 16, CurrencyKey),
                                                                   KAVRO_FIELD(RowProduct, 17, Amount),
                                                                   KAVRO_FIELD(RowProduct, 18, CostValue),
                                                                   KAVRO_FIELD(RowProduct, 19, AmountMultiple),
                                                                   KAVRO_FIELD(RowProduct, 20, CostValueMultiple),
                                                                   KAVRO_FIELD(RowProduct, 21, ResetType),
                                                                   KAVRO_FIELD(RowProduct, 22, ResetTime),
                                                                   KAVRO_FIELD(RowProduct, 23, Stock),
                                                                   KAVRO_FIELD(RowProduct, 24, MaxAD),
                                                                   KAVRO_FIELD(RowProduct, 25, DelayAD),
                                                                   KAVRO_FIELD(RowProduct, 26, GooglePrice),
                                                                   KAVRO_FIELD(RowProduct, 27, ApplePrice),
                                                                   KAVRO_FIELD(RowProduct, 28, UserExpType),
                                                                   KAVRO_FIELD(RowProduct, 29, UserExpKey),
                                                                   KAVRO_FIELD(RowProduct, 30, UserExpValue),
                                                                   KAVRO_FIELD(RowProduct, 31, HasBonus),
                                                                   KAVRO_FIELD(RowProduct, 32, BonusCount),
                                                                   KAVRO_FIELD(RowProduct, 33, BonusDesc),
                                                                   KAVRO_FIELD(RowProduct, 34, ProductContentType),
                                                                   KAVRO_FIELD(RowProduct, 35, BonusItemKey),
                                                                   KAVRO_FIELD(RowProduct, 36, BonusAmount),
                                                               }};
    return descriptor;
}

} // namespace Vessa

// Stands at global scope after the namespace has closed, so the row type needs its full name.
PELLAM_TABLE_INSTANTIATE(Vessa::RowProduct)
