// The player's features open their screens with what the player holds: the remove-ads popup lists
// the products of the shop's remove-ads group.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "game/progression/features/feature.h"
#include "game/progression/features/feature_system.h"
#include "game/progression/shop/product_group.h"
#include "game/progression/shop/shop_product.h"
#include "game/progression/shop/shop_system.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_popup_databased.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

// Has the remove-ads feature open its popup and checks that the products handed over are those of
// the shop's group. The recorder takes the place of the real popup and overrides its hooks with
// empty bodies, so the test can read the data as it arrived.
class RemoveAdsRecorder : public UiPopupDatabased<RemoveAdsData> {
public:
    void ReloadData() override {}
    void RefreshUi() override {}
    void Clear() override {}
    void PurgeCurrentData() override {}
};

using FeaturesInLobbyTest = LobbyFixture;

TEST_F(FeaturesInLobbyTest, TheRemoveAdsPopupListsTheProductsOfTheRemoveAdsGroup)
{
    // The template has to be registered before ShowUi asks for the address. The root is set
    // inactive before the recorder is added, so the component starts out on an inactive object.
    engine::AssetStore::Main().RegisterTemplate(std::string(FeatureRemoveAds::kPopupAddress), [] {
        engine::GameObject* root = ui::Build(ui::Panel("popup_ad_remove"), nullptr);
        root->SetActive(false);
        root->AddComponent<RemoveAdsRecorder>();
        return root;
    });
    Feature* feature = (*Player().FeatureSys())[EFeature::HOME_PRODUCT_AD];
    ASSERT_NE(feature, nullptr);
    feature->ShowUi();
    // The popup is looked up after one step, not straight after ShowUi.
    Step();
    auto* popup = Find<RemoveAdsRecorder>("popup_ad_remove");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Data(), nullptr);
    const ProductGroup* group = Player().ShopSys()->Group(EProductCategory::HOME_PRODUCT_REMOVE_ADS);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(popup->Data()->products.size(), group->Products().size());
    // An empty group would let the loop pass without comparing anything.
    ASSERT_FALSE(group->Products().empty());
    // Pointers are compared, so the popup must list the shop's own product objects in the group's
    // order.
    for (std::size_t i = 0; i < group->Products().size(); ++i)
        EXPECT_EQ(popup->Data()->products[i].get(), group->Products()[i]);
}

} // namespace
} // namespace korvane::testing
