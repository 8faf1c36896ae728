// Every picture a registered template shows has its file: each image of every template, built with
// its sample data (its hidden parts too, which show later), names a loose picture or an atlas
// sprite that the content folder holds, so that no screen draws a placeholder where it names art.
#include "engine/ui/image.h"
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

} // namespace
} // namespace korvane::testing
