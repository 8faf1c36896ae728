#pragma once
// The rank-up result popup: the kind's card, the HP, POWER and ARMOR of its leader before and
// after with the gain, the cube coins the new rank granted, and, after the "rankup" animation and
// one second, the OK button and (when possible) a button that ranks up once more and replays the
// popup with the new numbers.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/core/results/e_result.h"
#include "game/skills/stats/e_stat.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace engine {
class Animator;
class CanvasGroup;
} // namespace engine

namespace korvane {

class DiceInfo;
class Localizer;
class UiCurrencyCost;
class UiDiceListItem;
class UiStatExpressionDetail;

class RankUpResultData {
public:
    struct StatChanged {
        double prev = 0.0;
        double curr = 0.0;
    };

    // Takes the "before" values from the kind's leader dice.
    explicit RankUpResultData(DiceInfo& info);
    // Takes the "after" values from the kind's leader dice.
    void UpdateCurrent(DiceInfo& info);

    DiceInfo* Info = nullptr;
    // HP, POWER and ARMOR, listed in that order.
    std::vector<std::pair<EStat, StatChanged>> Changes;
};

// Ranks the kind up once; on success opens the result popup with the before and after values.
// Gives the model's result.
EResult RankUpAndShowResult(DiceInfo& info);

class UiRankUpResultPopup : public UiPopupDatabased<RankUpResultData> {
public:
    static constexpr float kButtonsDelay = 1.0f; // seconds of game time before the buttons answer
    static constexpr float kFadeSeconds = 0.25f;

    engine::Ref<Localizer> localDiceName;
    engine::Ref<UiDiceListItem> uiDice;
    std::vector<engine::Ref<UiStatExpressionDetail>> uiStats;
    engine::Ref<UiButton> BtnRankUp;
    engine::Ref<UiCurrencyCost> UiCost;
    engine::Ref<engine::CanvasGroup> BtnGroup;
    engine::Ref<UiText> TxtRewardTicket;

    bool ButtonsEnabled() const { return bEnableBtns; }

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::DEFAULT; }
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void PurgeCurrentData() override {}

    void OnClickOk();
    void OnClickRankUp();

private:
    engine::Routine Effect();

    std::vector<engine::Tween> _tweeners;
    bool bEnableBtns = false;
    engine::Ref<engine::Animator> _anim;
};

} // namespace korvane
