// Every picture a registered template shows has its file: each image of every template, built with
// its sample data (its hidden parts too, which show later), names a loose picture or an atlas
// sprite that the content folder holds, so that no screen draws a placeholder where it names art.
#include "engine/ui/image.h"
#include "game/screens/lobby/meta/special_ability_icon_templates.h"
#include "game/tables/tables.h"
#include "tests/game/ui/layout/template_screen_fixture.h"
#include "tests/support/picture_files.h"

namespace korvane::testing {
namespace {

using TemplatePicturesTest = TemplateScreenFixture;

TEST_F(TemplatePicturesTest, EveryPictureATemplateShowsHasItsFile)
{
    const std::filesystem::path content = engine::AssetStore::Main().ContentRoot();
    int pictures = 0;
    for (const std::string& address : UiTemplateAddresses()) {
        engine::GameObject* root = Show(address);
        ASSERT_NE(root, nullptr) << address;
        for (const engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
            if (!image->HasSprite())
                continue;
            ++pictures;
            EXPECT_EQ(PictureProblem(content, image->Sprite()), "")
                << address << ": " << image->GetGameObject()->Name() << " shows " << image->Sprite();
        }
        engine::Object::Destroy(root);
        runner->Step(1);
    }
    // The sample data fills item, stat, dice and product icons on many screens.
    EXPECT_GT(pictures, 20);
}

// The board puts each special ability's icon template over its slot: every shipped ability names
// one that is registered, and it shows its own picture.
TEST_F(TemplatePicturesTest, EverySpecialAbilityNamesAnIconTemplateShowingItsPicture)
{
    if (Vessa::Tables::SpecialAbility().Count() == 0) {
        ASSERT_TRUE(Vessa::Tables::LoadFromResources().ok);
    }
    ASSERT_GT(Vessa::Tables::SpecialAbility().Count(), 0u);
    for (const Vessa::RowSpecialAbility& row : Vessa::Tables::SpecialAbility()) {
        ASSERT_TRUE(engine::AssetStore::Main().IsTemplateRegistered(row.IconPrefabAddr))
            << row.Key << " names " << row.IconPrefabAddr;
        engine::GameObject* icon = Show(row.IconPrefabAddr);
        ASSERT_NE(icon, nullptr) << row.IconPrefabAddr;
        const auto* image = icon->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << row.IconPrefabAddr;
        EXPECT_EQ(image->Sprite(), special_ability_icon::PictureOf(row.IconPrefabAddr)) << row.Key;
        EXPECT_FALSE(image->RaycastTarget()) << row.Key << ": the slot under the icon takes the touch";
        engine::Object::Destroy(icon);
    }
    EXPECT_EQ(special_ability_icon::PictureOf("UiPrefab/SpecialAbility/icon_sa_node_03.prefab"),
              "Atlas/special_ability.spriteatlas[icon_sa_node_03]");
    EXPECT_EQ(special_ability_icon::PictureOf("UiPrefab/Other/icon.prefab"), "");
    EXPECT_EQ(special_ability_icon::PictureOf("UiPrefab/SpecialAbility/.prefab"), "");
}

} // namespace
} // namespace korvane::testing
