// The bonus gauge of a cube side: its parts made once to the threshold, the fill that lights them
// one after another, and a step added at once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/image.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/dice/ui_tab_cube_gauge.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/ui/ui_text.h"

namespace korvane {
namespace {

class DiceCubeGaugeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runner = std::make_unique<engine::HeadlessRunner>();
        static const bool registered = [] {
            RegisterDiceScreenTemplates(engine::AssetStore::Main());
            return true;
        }();
        (void)registered;
        root = engine::AssetStore::Main().Instantiate(cube_address::kBonusGauge);
        ASSERT_NE(root, nullptr);
        root->SetActive(true);
        gauge = root->GetComponent<UiCubeBonusGauge>();
        ASSERT_NE(gauge, nullptr);
        colour.ActiveColor = {1.0f, 0.5f, 0.0f, 1.0f};
        colour.InactiveColor = {0.2f, 0.2f, 0.2f, 1.0f};
    }
    void TearDown() override
    {
        engine::Object::DestroyImmediate(root);
        runner.reset();
    }

    // Which parts show the active colour (after their tweens have ended).
    std::vector<bool> Lit() const
    {
        std::vector<bool> lit;
        for (const auto& part : gauge->Parts())
            lit.push_back(part->ImgPart->GetColor() == colour.ActiveColor);
        return lit;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    engine::GameObject* root = nullptr;
    UiCubeBonusGauge* gauge = nullptr;
    CubeStatColor colour;
};

TEST_F(DiceCubeGaugeTest, TheFillLightsThePartsUpToTheStepOneAfterAnother)
{
    gauge->RefreshUi(EStat::POWER, colour, 3, 5, 0.1);
    ASSERT_EQ(gauge->Parts().size(), 5u);
    EXPECT_TRUE(gauge->Filling());
    // After 0.2 s only the first two parts are on their way up (from the template's grey at 0.3);
    // the third starts after the second wait, the others are still dimming.
    runner->StepSeconds(0.2);
    int started = 0;
    for (const auto& part : gauge->Parts())
        started += part->ImgPart->GetColor().r > 0.32f ? 1 : 0;
    EXPECT_EQ(started, 2);
    runner->StepSeconds(1.5);
    EXPECT_FALSE(gauge->Filling());
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(gauge->StatTxt->Compose(0.1, 0.0).find('+'), 0u);

    // A step added lights the next part at once; past the last part nothing more is lit.
    gauge->AddStep(1);
    EXPECT_EQ(gauge->Step(), 4);
    runner->StepSeconds(0.7);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, true, false}));
    gauge->AddStep(5);
    EXPECT_EQ(gauge->Step(), 5);

    // Drawn again the parts are not made twice, and the fill starts over from dim parts.
    gauge->RefreshUi(EStat::POWER, colour, 1, 5, 0.1);
    EXPECT_EQ(gauge->Parts().size(), 5u);
    runner->StepSeconds(1.5);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false, false}));
}

} // namespace
} // namespace korvane
