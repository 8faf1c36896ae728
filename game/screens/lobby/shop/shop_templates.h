#pragma once
// The shop's templates: the SHOP tab page, one product-group cell per category, the product cards
// at the Product table's template addresses, and the purchase result popup.

#include <string>

namespace engine {
class AssetStore;
} // namespace engine

namespace korvane {

namespace ui {
class Node;
} // namespace ui

namespace shop_address {
inline constexpr const char* kCardDice = "UiPrefab/Shop/Product/product_dice.prefab";
inline constexpr const char* kCardDiceLegend = "UiPrefab/Shop/Product/product_dice_legend.prefab";
inline constexpr const char* kCardNewbie = "UiPrefab/Shop/Product/product_package_newbie.prefab";
inline constexpr const char* kCardPackageDia = "UiPrefab/Shop/Product/product_package_dia.prefab";
inline constexpr const char* kCardWeekly = "UiPrefab/Shop/Product/product_package_weekly.prefab";
inline constexpr const char* kCardMonthly = "UiPrefab/Shop/Product/product_package_monthly.prefab";
inline constexpr const char* kCardRandomDaily = "UiPrefab/Shop/Product/product_random_daily.prefab";
} // namespace shop_address

// The SHOP tab's page under the lobby's pager.
ui::Node ShopTabNode(std::string name);

void RegisterShopTemplates(engine::AssetStore& store);

} // namespace korvane
