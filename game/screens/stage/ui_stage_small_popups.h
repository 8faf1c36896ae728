#pragma once
// Three small popups of the stage scene:
//
//   UiPausePopup     stops game time over the stage; continue (or a click on the popup) closes it,
//                    home ends the stage; the music and effect volumes and their mutes.
//   UiMergePopup     the target level (the marks lit from the first one on) and the grade of the
//                    automatic merge, handed to its data's callback.
//   UiDiceInfoPopup  a held dice's name, level, grade and stat lines (the stat's final value and
//                    what the covering formation effect adds), and a royal dice's own pattern.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/slider.h"
#include "game/player/dice/dice_class.h"
#include "game/player/formation/formation_effect.h"
#include "game/screens/stage/ui_formation_effect.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/skills/stats/e_stat.h"
#include "game/tables/rows/shared_enums.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace korvane {

// The music and effect volume sliders and mute marks, from and to the stored game settings; the
// settings are saved when the panel lets go of them.
class UiPauseSoundConfig : public UiComponent {
public:
    engine::Ref<engine::Slider> sliderBgm;
    engine::Ref<engine::Slider> sliderSfx;
    engine::Ref<UiOnOff> onoffBgm;
    engine::Ref<UiOnOff> onoffSfx;

    // The values shown and listened to.
    void RefreshUi();
    // Stops listening (and saves what changed).
    void Clear();

private:
    std::vector<engine::ScopedConnection> _subscriber;
    bool m_changed = false;
};

class UiPausePopup : public UiPopup {
public:
    engine::Ref<UiPauseSoundConfig> uiSoundConfig;

    EPopupLayer Layer() const override { return EPopupLayer::SYSTEM; }
    void OnAwakeInit() override;
    void OnShow() override;
    void OnHide() override;

    void OnClickContinue();
    // ON_FORCE_GAME_FINISH, then hides.
    void OnClickHome();
};

struct MergePopupData {
    std::function<void(int level, EDiceGrade grade)> callBack;
};

struct MergeTargetLevel {
    int Level = 0;
    engine::Ref<UiOnOff> Mark;
};

struct MergeTargetGrade {
    EDiceGrade Grade = EDiceGrade::RARE;
    engine::Ref<UiOnOff> Mark;
};

class UiMergePopup : public UiPopupDatabased<MergePopupData> {
public:
    engine::Ref<UiProgressStepped> levelGroup;
    engine::Ref<UiOnOffGroup> rarityGroup;
    engine::Ref<UiButton> btnMerge;
    std::vector<MergeTargetLevel> targetLevels;
    std::vector<MergeTargetGrade> targetGrades;

    EPopupLayer Layer() const override { return EPopupLayer::FLOATING; }
    void OnAwakeInit() override;
    void ReloadData() override {}
    void RefreshUi() override {}
    void Clear() override {}
    void PurgeCurrentData() override {}

    void OnClickMerge();
    void OnRarityUpdated(UiOnOff* elem);
    // The level and grade a merge would carry now.
    int TargetLevel() const;
    EDiceGrade TargetGrade() const;

private:
    engine::ScopedConnection m_rarity;
};

// Built by the formation editor at each press on a dice, for as long as the dice is held.
struct DiceInfoPopupData {
    const DiceClass* Dice = nullptr;
    const FormationEffect* EffectApplied = nullptr;
    // The dice's own pattern (a royal dice's), drawn in the popup's mini grid.
    const FormationEffect* OwnEffect = nullptr;
};

class UiDiceInfo : public UiComponent {
public:
    engine::Ref<UiText> TxtName;
    engine::Ref<UiText> TxtLevel;
    engine::Ref<UiText> TxtTier;
    // The stat lines: the dice's final value and what the formation effect adds.
    std::vector<engine::Ref<UiStatExpressionDetail>> StatTexts;
    engine::Ref<UiText> SkillInfo;

    void RefreshUi(const DiceInfoPopupData& data);
};

class UiDiceInfoPopup : public UiPopupDatabased<DiceInfoPopupData> {
public:
    engine::Ref<UiDiceInfo> uiDiceInfo;
    engine::Ref<UiFormationEffectInfo> uiFormationEffectInfo;

    EPopupLayer Layer() const override { return EPopupLayer::FLOATING; }
    void ReloadData() override {}
    void RefreshUi() override;
    void Clear() override;
    void PurgeCurrentData() override {}
};

} // namespace korvane
