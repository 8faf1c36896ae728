// Every registered UI template, built with its sample data on the 1080 × 1920 screen, passes the
// layout check; the list of templates is the store's own, so a new screen is checked as soon as
// it is registered.
#include <algorithm>

#include "engine/core/object.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_grid.h"
#include "game/ui/ui_controller.h"
#include "tests/game/ui/layout/template_screen_fixture.h"
#include "tests/support/ui_gallery/layout_check.h"

namespace korvane::testing {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

using TemplateLayoutTest = TemplateScreenFixture;

TEST_F(TemplateLayoutTest, TheListIsEveryRegisteredUiTemplateAndEverySampleBelongsToOne)
{
    const std::vector<std::string> addresses = UiTemplateAddresses();
    for (std::string_view address :
         {stage_address::kHud, stage_address::kFormationPopup, stage_address::kResultPopup, stage_address::kPausePopup,
          ui_address::kQuitPopup, ui_address::kNoticePopup, ui_address::kErrorPopup, ui_address::kToastPopup,
          ui_address::kRewardPopup, stage_address::kGrid, stage_address::kGridSlot})
        EXPECT_THAT(addresses, Contains(std::string(address)));
    // A sample left behind by a template that went (or moved) is a fault of the samples table.
    for (const TemplateSample& sample : TemplateSamples())
        EXPECT_THAT(addresses, Contains(std::string(sample.address)));
    // World templates (monster bodies, dice, effects) are not screens.
    EXPECT_THAT(addresses, ::testing::Not(Contains(std::string("Monster/monstercontroller.prefab"))));
}

TEST_F(TemplateLayoutTest, EveryTemplateLaysOutInsideTheScreenWithoutOverlapsAndWithTextsThatFit)
{
    ASSERT_TRUE(measure.HasFont());
    for (const std::string& address : UiTemplateAddresses()) {
        engine::GameObject* root = Show(address);
        ASSERT_NE(root, nullptr) << address;
        EXPECT_THAT(CheckLayout(root, measure), IsEmpty()) << address;
        engine::Object::Destroy(root);
        runner->Step(1);
    }
}

} // namespace
} // namespace korvane::testing
