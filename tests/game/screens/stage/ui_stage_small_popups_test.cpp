// The merge popup's level and grade marks and what its merge hands on, and the dice-info popup's
// lines and pattern for a normal and a royal dice, each built from its template.
#include "game/screens/stage/ui_stage_small_popups.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/event_data.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/player/game_config_controller.h"
#include "game/screens/stage/stage_popups.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_formation_ability.h"
#include "game/ui/build/ui_widgets.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

// Adds a runner and a canvas to the formation fixture, which supplies the dice. Each test builds
// the one popup it needs through Make and drives it by direct calls.
class StagePopupsTest : public testing::FormationFixture {
protected:
    void SetUp() override
    {
        FormationFixture::SetUp();
        runner = std::make_unique<engine::HeadlessRunner>();
        canvas = ui::Build(ui::Canvas("Screen", 0));
        RegisterStageScreenTemplates(engine::AssetStore::Main());
        runner->Step();
    }
    // The runner is destroyed before the base fixture takes down its own setup.
    void TearDown() override
    {
        runner.reset();
        FormationFixture::TearDown();
    }
    // Gives null both when the address yields no object and when its root has no T, so callers
    // assert on the result before using it.
    template <class T> T* Make(std::string_view address)
    {
        engine::GameObject* root = engine::AssetStore::Main().Instantiate(address, canvas->GetTransform());
        return root ? root->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    engine::GameObject* canvas = nullptr;
};

TEST_F(StagePopupsTest, TheMergeCarriesTheLevelOfTheMarksLitFromTheFirstAndTheFirstGradeLit)
{
    auto* popup = Make<UiMergePopup>(stage_address::kMergePopup);
    ASSERT_NE(popup, nullptr);
    std::vector<std::pair<int, EDiceGrade>> merges;
    auto data = std::make_shared<MergePopupData>();
    // Captures the local list by reference, so the callback must not be called after the test body
    // ends.
    data->callBack = [&](int level, EDiceGrade grade) { merges.emplace_back(level, grade); };
    popup->ShowWithData(ViewData(data), true);
    ASSERT_EQ(popup->targetLevels.size(), 5u);
    ASSERT_EQ(popup->targetGrades.size(), 3u);
    // Opened: the first two level steps and the first grade on.
    EXPECT_EQ(popup->TargetLevel(), popup->targetLevels[1].Level);
    EXPECT_EQ(popup->TargetGrade(), EDiceGrade::RARE);
    EXPECT_TRUE(popup->btnMerge->isActivate);

    struct Case {
        std::vector<bool> marks;
        int level; // index of the entry whose level counts, -1 for 0
    };
    // The level is that of the last mark in the unbroken lit run from the first. In case one marks
    // 0 and 1 are lit and 2 is not, so entry 1 counts and the lit mark 3 is ignored. In case two
    // mark 0 is off, so the level is 0 despite four lit marks.
    for (const Case& c : {Case{{true, true, false, true, false}, 1}, Case{{false, true, true, true, true}, -1},
                          Case{{true, true, true, true, true}, 4}}) {
        for (std::size_t i = 0; i < c.marks.size(); ++i)
            popup->targetLevels[i].Mark->RefreshUi(c.marks[i]);
        EXPECT_EQ(popup->TargetLevel(), c.level < 0 ? 0 : popup->targetLevels[c.level].Level);
    }

    // A grade is chosen by its mark; with none on, the merge button is shown inactive and a merge
    // carries RARE.
    UiOnOffGroup* rarity = popup->rarityGroup.Get();
    UiOnOff* epic = popup->targetGrades[1].Mark.Get();
    epic->RefreshUi(true);
    // The mark is changed first and the group told after; the group then switches the other grades
    // off.
    rarity->OnMemberUpdated(epic);
    EXPECT_EQ(popup->TargetGrade(), EDiceGrade::EPIC);
    EXPECT_FALSE(popup->targetGrades[0].Mark->IsOn) << "one grade at a time";
    epic->RefreshUi(false);
    rarity->OnMemberUpdated(epic);
    EXPECT_FALSE(popup->btnMerge->isActivate);
    popup->OnClickMerge();
    ASSERT_EQ(merges.size(), 1u);
    // The level comes from the last case above, which left all five marks lit, so entry 4 counts.
    EXPECT_EQ(merges[0], std::make_pair(popup->targetLevels[4].Level, EDiceGrade::RARE));
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf()) << "the merge closes the popup";

    // Without a callback the merge only closes it.
    popup->ShowWithData(ViewData(std::make_shared<MergePopupData>()), true);
    popup->OnClickMerge();
    EXPECT_EQ(merges.size(), 1u);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
}

TEST_F(StagePopupsTest, TheDiceInfoShowsTheStatLinesWithWhatTheEffectAddsAndARoyalDicesPattern)
{
    auto* popup = Make<UiDiceInfoPopup>(stage_address::kDiceInfoPopup);
    ASSERT_NE(popup, nullptr);
    Vessa::RowFormationAbility ability;
    ability.Key = "fa";
    ability.StatType = EStat::POWER;
    ability.DefaultValue = 5.0f;
    auto cells = std::make_shared<GridCoordsAsset>();
    cells->center = {3, 1};
    cells->coords = {{2, 1}, {4, 1}};
    const FormationEffect effect(cells, ability);

    DiceClass* normal = Own(kNormal, 2);
    popup->ShowWithData(ViewData(std::make_shared<DiceInfoPopupData>(DiceInfoPopupData{normal, &effect, nullptr})),
                        false);
    runner->Step();
    UiDiceInfo* info = popup->uiDiceInfo.Get();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TxtLevel->ParsedText(), "Lv.2");
    ASSERT_EQ(info->StatTexts.size(), 4u);
    UiStatText* power = info->StatTexts[0]->TxtStatValue.Get();
    ASSERT_EQ(power->StatType, EStat::POWER);
    // Computed from the dice's live stats with the same rounding to a whole number, so the test
    // does not depend on balance values. A final power of 120 would read "120  (+5) ".
    const std::string value =
        std::to_string(static_cast<long long>(std::lround((*normal->Stats())[EStat::POWER].Final())));
    EXPECT_EQ(power->TxtValue->ParsedText(), value + "  (+5) ") << "the effect's gain follows the value";
    // Text keeps the markup that ParsedText strips, so the colour tag can only be found here.
    EXPECT_NE(power->TxtValue->Text().find("<color=#"), std::string::npos) << "the gain takes the palette colour";
    UiStatText* crit = info->StatTexts[1]->TxtStatValue.Get();
    EXPECT_EQ(crit->TxtValue->Text().find('('), std::string::npos) << "nothing added, nothing shown";
    EXPECT_NE(crit->TxtValue->ParsedText().find('%'), std::string::npos) << "critical rate reads in per cent";
    ASSERT_NE(popup->uiFormationEffectInfo.Get(), nullptr);
    EXPECT_FALSE(popup->uiFormationEffectInfo->GetGameObject()->ActiveSelf()) << "a normal dice has no pattern";

    // A royal dice shows its own pattern; with no effect covering it nothing is added.
    DiceClass* royal = Own(kRoyal);
    // The same popup is filled again, so the pointer to the power line is still good, and the old
    // gain must be gone from it.
    popup->ShowWithData(ViewData(std::make_shared<DiceInfoPopupData>(DiceInfoPopupData{royal, nullptr, &effect})),
                        false);
    runner->Step();
    EXPECT_TRUE(popup->uiFormationEffectInfo->GetGameObject()->ActiveSelf());
    EXPECT_EQ(power->TxtValue->Text().find('('), std::string::npos);
    // Hiding the popup also switches the pattern off, so it does not linger from the royal dice.
    UiPopup::HidePopup(popup);
    EXPECT_FALSE(popup->uiFormationEffectInfo->GetGameObject()->ActiveSelf());
}

TEST_F(StagePopupsTest, ThePauseSoundSettingsChangeTheStoredSettingsAndSaveThemWhenItCloses)
{
    auto* popup = Make<UiPausePopup>(stage_address::kPausePopup);
    ASSERT_NE(popup, nullptr);
    GameConfigController* config = GameConfigController::instance();
    ASSERT_NE(config, nullptr);
    // A reference to the live settings, so the checks below see what the sliders and switches
    // write.
    GameConfigAsset& settings = *GameConfigController::ConfigAsset();
    settings.BgmVolume = 80.0f;
    settings.bSfxMute = true;
    UiPopup::ShowPopup(popup, true, false, false);
    UiPauseSoundConfig* sound = popup->uiSoundConfig.Get();
    ASSERT_NE(sound, nullptr);
    // The stored volume runs to 100 and the slider to 1, so 80 shows as 0.8 and a slider at 0.3
    // writes back 30.
    EXPECT_FLOAT_EQ(sound->sliderBgm->Value(), 0.8f);
    EXPECT_TRUE(sound->onoffBgm->IsOn) << "music plays";
    // The switch is the opposite of the stored flag: a mute of true shows as off, and clicking it
    // on clears the mute.
    EXPECT_FALSE(sound->onoffSfx->IsOn) << "effects are muted";

    sound->sliderBgm->SetValue(0.3f);
    EXPECT_FLOAT_EQ(settings.BgmVolume, 30.0f);
    engine::PointerEventData click;
    sound->onoffSfx->OnPointerClick(click);
    EXPECT_FALSE(settings.bSfxMute);
    // Changes reach the settings at once but are not written to the preferences until the popup
    // closes.
    EXPECT_FALSE(engine::Prefs::HasKey(GameConfigController::kPrefsKey));
    UiPopup::HidePopup(popup);
    EXPECT_TRUE(engine::Prefs::HasKey(GameConfigController::kPrefsKey)) << "saved as the popup closed";
    // Hidden, it no longer listens.
    sound->sliderBgm->SetValue(0.9f);
    EXPECT_FLOAT_EQ(settings.BgmVolume, 30.0f);
}

} // namespace
} // namespace korvane
