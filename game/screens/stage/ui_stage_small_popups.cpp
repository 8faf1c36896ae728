/*
 * Fills the pause, merge and dice-info popups and acts on their clicks. The pause popup's sound
 * panel listens to its sliders and marks from RefreshUi until Clear, and Clear saves the settings
 * if something moved. The merge popup stores no choice of its own but reads its marks when asked,
 * while the dice-info popup draws from the data it was given. Widget references may be empty, so
 * they are tested before use.
 */
#include "game/screens/stage/ui_stage_small_popups.h"

#include <cmath>
#include <string>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "game/battle/waves/game_manager.h"
#include "game/player/game_config_controller.h"
#include "game/services/media/localize_controller.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_stat.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {
void SetText(const engine::Ref<UiText>& text, const std::string& value)
{
    if (UiText* live = text.Get())
        live->Set(value);
}

// A non-null result also proves that the controller instance exists, which RefreshUi relies on
// when it hands the instance to its handlers.
GameConfigAsset* Settings()
{
    return GameConfigController::instance() ? GameConfigController::ConfigAsset().get() : nullptr;
}

} // namespace

// ---- UiPauseSoundConfig ----

void UiPauseSoundConfig::RefreshUi()
{
    // Drops the connections of an earlier call first. Otherwise a second refresh would leave two
    // handlers on a mark, and one click would toggle the mute twice.
    Clear();
    m_changed = false;
    GameConfigAsset* settings = Settings();
    if (!settings)
        return;
    GameConfigController* config = GameConfigController::instance();
    if (engine::Slider* bgm = sliderBgm.Get()) {
        // Set without notification and before connecting, so showing the stored volume does not
        // count as a change.
        bgm->SetValueWithoutNotify(settings->BgmVolumeNormalized());
        _subscriber.emplace_back(
            bgm->OnValueChanged().Connect(engine::BindLive(this, [config](UiPauseSoundConfig& self, float value) {
                config->OnBgmVolumeChanged(value);
                self.m_changed = true;
            })));
    }
    if (engine::Slider* sfx = sliderSfx.Get()) {
        sfx->SetValueWithoutNotify(settings->SfxVolumeNormalized());
        _subscriber.emplace_back(
            sfx->OnValueChanged().Connect(engine::BindLive(this, [config](UiPauseSoundConfig& self, float value) {
                config->OnSfxVolumeChanged(value);
                self.m_changed = true;
            })));
    }
    // A mark is on while its sound plays.
    if (UiOnOff* bgm = onoffBgm.Get()) {
        // The stored flag means muted and the mark means audible, so bBgmMute true shows the mark
        // off. The handler flips the stored flag instead of copying the mark's state, so the two
        // must agree when listening starts.
        bgm->RefreshUi(!settings->bBgmMute);
        _subscriber.emplace_back(bgm->onUpdate.Add(engine::BindLive(this, [config](UiPauseSoundConfig& self, UiOnOff*) {
            config->ToggleBgmMute();
            self.m_changed = true;
        })));
    }
    if (UiOnOff* sfx = onoffSfx.Get()) {
        sfx->RefreshUi(!settings->bSfxMute);
        _subscriber.emplace_back(sfx->onUpdate.Add(engine::BindLive(this, [config](UiPauseSoundConfig& self, UiOnOff*) {
            config->ToggleSfxMute();
            self.m_changed = true;
        })));
    }
}

void UiPauseSoundConfig::Clear()
{
    // The handlers go first. Save then runs only if one of them set m_changed, so opening and
    // closing the panel untouched writes nothing, and a repeated Clear finds the flag already
    // down.
    _subscriber.clear();
    if (m_changed)
        if (GameConfigController* config = GameConfigController::instance())
            config->Save();
    m_changed = false;
}

// ---- UiPausePopup ----

void UiPausePopup::OnAwakeInit()
{
    HideWhenClick = true;
    EnableStack = true;
}

void UiPausePopup::OnShow()
{
    if (UiPauseSoundConfig* sound = uiSoundConfig.Get())
        sound->RefreshUi();
}

void UiPausePopup::OnHide()
{
    if (UiPauseSoundConfig* sound = uiSoundConfig.Get())
        sound->Clear();
}

void UiPausePopup::OnClickContinue() { UiPopup::HidePopup(this); }

void UiPausePopup::OnClickHome()
{
    GameManager::ChangeGameState(EGameState::ON_FORCE_GAME_FINISH);
    UiPopup::HidePopup(this);
}

// ---- UiMergePopup ----

void UiMergePopup::OnAwakeInit()
{
    if (UiProgressStepped* levels = levelGroup.Get())
        levels->Initialize(1);
    UiOnOffGroup* rarity = rarityGroup.Get();
    if (rarity) {
        rarity->Initialize(0);
        m_rarity = rarity->onUpdated.Connect(engine::BindLive(this, &UiMergePopup::OnRarityUpdated));
    }
    // The handler was connected after Initialize, so the button is set here for the starting
    // marks. Without a rarity group it is off.
    if (UiButton* merge = btnMerge.Get())
        merge->SetActivate(rarity && rarity->AnyOn());
}

void UiMergePopup::OnRarityUpdated(UiOnOff*)
{
    UiOnOffGroup* rarity = rarityGroup.Get();
    if (UiButton* merge = btnMerge.Get())
        merge->SetActivate(rarity && rarity->AnyOn());
}

// Walks the marks in list order and stops at the first that is missing or off. With levels 2 to 6
// and the first three marks lit the result is 4; a lit mark after a gap is ignored, and 0 means
// the first mark is not on.
int UiMergePopup::TargetLevel() const
{
    int level = 0;
    for (const MergeTargetLevel& entry : targetLevels) {
        const UiOnOff* mark = entry.Mark.Get();
        if (!mark || !mark->IsOn)
            break;
        level = entry.Level;
    }
    return level;
}

// The first lit mark in list order wins if several are on. RARE is also the result when none is
// lit, so the return value alone does not tell those cases apart.
EDiceGrade UiMergePopup::TargetGrade() const
{
    for (const MergeTargetGrade& entry : targetGrades)
        if (const UiOnOff* mark = entry.Mark.Get(); mark && mark->IsOn)
            return entry.Grade;
    return EDiceGrade::RARE;
}

void UiMergePopup::OnClickMerge()
{
    // Both values are read before the callback runs, so nothing it does to the marks can alter
    // what it receives. With no callback the click just closes the popup.
    const int level = TargetLevel();
    const EDiceGrade grade = TargetGrade();
    if (m_data && m_data->callBack)
        m_data->callBack(level, grade);
    UiPopup::HidePopup(this);
}

// ---- the dice-info popup ----

void UiDiceInfo::RefreshUi(const DiceInfoPopupData& data)
{
    const DiceClass* dice = data.Dice;
    const Vessa::RowDice* row = dice ? dice->Row() : nullptr;
    if (!row)
        return;
    SetText(TxtName, LocalizeController::ToLocalize(row->NameKey));
    SetText(TxtLevel, "Lv." + std::to_string(dice->Level()));
    SetText(TxtTier, LocalizeController::ToLocalize("RICH_TEXT_TIER_" + std::string(engine::EnumName(row->Grade))));
    for (const engine::Ref<UiStatExpressionDetail>& entry : StatTexts) {
        UiStatExpressionDetail* line = entry.Get();
        UiStatText* text = line ? line->TxtStatValue.Get() : nullptr;
        if (!text)
            continue;
        // The stat comes from the line's own text widget, so the order of StatTexts does not
        // decide which value lands where. Missing stats or no applied effect count as 0, and the
        // line is still refreshed, replacing an earlier dice's numbers.
        const EStat stat = text->StatType;
        const StatSystem* stats = dice->Stats();
        const double value = stats ? (*stats)[stat].Final() : 0.0;
        const double added = data.EffectApplied ? data.EffectApplied->GetStatValue(stat) : 0.0;
        line->Initialize(stat, value);
        line->RefreshUi(value, added);
    }
    const Vessa::RowSkill* skill = dice->DiceSkillRow();
    SetText(SkillInfo, skill ? LocalizeController::ToLocalize(skill->NameKey) : std::string());
}

void UiDiceInfoPopup::RefreshUi()
{
    if (!m_data)
        return;
    if (UiDiceInfo* info = uiDiceInfo.Get())
        info->RefreshUi(*m_data);
    UiFormationEffectInfo* pattern = uiFormationEffectInfo.Get();
    if (!pattern)
        return;
    const Vessa::RowDice* row = m_data->Dice ? m_data->Dice->Row() : nullptr;
    const bool royal = row && row->DiceType == EDiceType::ROYAL;
    // Switched on before it is filled, and switched off for a dice that is not royal or has no
    // row, so an earlier royal dice's pattern does not stay on show.
    pattern->GetGameObject()->SetActive(royal);
    if (royal)
        pattern->RefreshUi(m_data->OwnEffect);
}

void UiDiceInfoPopup::Clear()
{
    if (UiFormationEffectInfo* pattern = uiFormationEffectInfo.Get())
        pattern->GetGameObject()->SetActive(false);
}

} // namespace korvane
