/*
 * Reads HP, POWER and ARMOR of a kind's leader dice, ranks the kind up, reads them again and shows
 * both readings in a popup. ReloadData writes the old values into the stat lines; RefreshUi then
 * writes the new ones with the gain and starts a routine that holds the buttons back for the
 * animation. The popup's own rank-up button goes through the same steps with fresh data. The first
 * reading has to come before RankUp, because both are taken from the live stats.
 */
#include "game/screens/lobby/dice/ui_rank_up_result.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "game/core/anim/anim_player.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_wallet.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/services/media/localizer.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_dice_rank.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace {

constexpr std::string_view kRankUpState = "rankup";

// A leader without a stat system reads as 0, so its lines still get a value.
double LeaderFinal(DiceInfo& info, EStat stat)
{
    const StatSystem* stats = info.LeaderDice().Stats();
    return stats ? (*stats)[stat].Final() : 0.0;
}

} // namespace

RankUpResultData::RankUpResultData(DiceInfo& info) : Info(&info)
{
    // The after value stays 0 until UpdateCurrent runs; shown earlier, a stat of 120 would appear
    // as a loss of 120.
    for (EStat stat : {EStat::HP, EStat::POWER, EStat::ARMOR})
        Changes.push_back({stat, {LeaderFinal(info, stat), 0.0}});
}

void RankUpResultData::UpdateCurrent(DiceInfo& info)
{
    for (auto& [stat, change] : Changes)
        change.curr = LeaderFinal(info, stat);
}

EResult RankUpAndShowResult(DiceInfo& info)
{
    auto data = std::make_shared<RankUpResultData>(info);
    const EResult result = info.RankUp(true);
    if (result != EResult::SUCCESS)
        return result;
    data->UpdateCurrent(info);
    // Without a UI controller the rank-up still stands and SUCCESS is still returned; just the
    // popup is left out.
    if (UiController* ui = UiController::instance())
        ui->ShowPopup<UiRankUpResultPopup>(dice_address::kRankUpResultPopup, EPopupViewType::FULL, std::move(data),
                                           true, false, false);
    return result;
}

void UiRankUpResultPopup::OnAwakeInit()
{
    _tweeners.clear();
    _anim = GetComponent<engine::Animator>();
    if (engine::CanvasGroup* group = BtnGroup.Get())
        group->SetAlpha(0.0f);
}

void UiRankUpResultPopup::ReloadData()
{
    if (!m_data)
        return;
    // Stops at the shorter list: a template with two stat lines shows HP and POWER and leaves
    // ARMOR out.
    for (std::size_t i = 0; i < m_data->Changes.size() && i < uiStats.size(); ++i)
        if (UiStatExpressionDetail* line = uiStats[i].Get())
            line->Initialize(m_data->Changes[i].first, m_data->Changes[i].second.prev);
}

void UiRankUpResultPopup::RefreshUi()
{
    // Locked ahead of the early return, so a refresh without a kind also leaves the buttons off
    // and invisible.
    bEnableBtns = false;
    if (engine::CanvasGroup* group = BtnGroup.Get())
        group->SetAlpha(0.0f);
    DiceInfo* info = m_data ? m_data->Info : nullptr;
    if (!info)
        return;
    if (Localizer* name = localDiceName.Get())
        name->SetKey(info->RowDice().NameKey);
    if (UiDiceListItem* card = uiDice.Get())
        card->UpdateUi(info, engine::ESpriteMaskInteraction::NONE, nullptr);
    for (std::size_t i = 0; i < m_data->Changes.size() && i < uiStats.size(); ++i)
        if (UiStatExpressionDetail* line = uiStats[i].Get()) {
            // A stat that went from 100 to 130 is passed on as 130 with a gain of 30.
            const RankUpResultData::StatChanged& change = m_data->Changes[i].second;
            line->RefreshUi(change.curr, change.curr - change.prev);
        }
    // One row gives both the reward and the price of the next rank-up. Without it the reward reads
    // +0 and the cost is left untouched.
    const Vessa::RowDiceRank* rank = info->RowRank();
    if (UiText* ticket = TxtRewardTicket.Get())
        ticket->Set("+" + std::to_string(rank ? rank->ProvideRankCube : 0));
    const bool again = info->CanRankUp();
    if (UiButton* button = BtnRankUp.Get())
        button->GetGameObject()->SetActive(again);
    if (again && rank)
        if (UiCurrencyCost* cost = UiCost.Get())
            cost->RefreshUi(rank->CurrencyType, rank->RankUpCost, DiceWallet::Stock(rank->CurrencyType), false);
    // A routine left from an earlier refresh would otherwise finish its wait and enable the
    // buttons in the middle of the replayed animation.
    StopAllRoutines();
    StartRoutine(Effect());
}

engine::Routine UiRankUpResultPopup::Effect()
{
    if (engine::Animator* anim = _anim.Get()) {
        anim->Rebind();
        AnimPlayer::Play(anim, kRankUpState);
    }
    co_await engine::WaitForSeconds(kButtonsDelay);
    if (engine::CanvasGroup* group = BtnGroup.Get()) {
        // The tween runs on after this block, so its callbacks hold a reference and check it
        // instead of keeping the raw pointer. A group that is gone reads as 1, the fade's end
        // value.
        const engine::Ref<engine::CanvasGroup> handle(group);
        engine::Tween fade = engine::TweenManager::Default()
                                 .To<float>([handle] { return handle ? handle->Alpha() : 1.0f; },
                                            [handle](float alpha) {
                                                if (handle)
                                                    handle->SetAlpha(alpha);
                                            },
                                            1.0f, kFadeSeconds)
                                 .SetTarget(group)
                                 .SetLink(this);
        fade.OnComplete([self = engine::Ref<UiRankUpResultPopup>(this)] {
            if (UiRankUpResultPopup* popup = self.Get())
                popup->Clear();
        });
        _tweeners.push_back(fade);
    }
    // The buttons answer as the fade begins, 1 second in, not when it ends at 1.25 seconds.
    bEnableBtns = true;
    co_await engine::NextFrame();
}

void UiRankUpResultPopup::OnClickOk()
{
    if (bEnableBtns)
        UiPopup::HidePopup(this);
}

void UiRankUpResultPopup::OnClickRankUp()
{
    if (!bEnableBtns || !m_data || !m_data->Info)
        return;
    DiceInfo& info = *m_data->Info;
    // A new object takes the present stats as its before values, so the gain covers this rank-up
    // alone. When the rank-up fails it is dropped and the popup keeps showing the previous result.
    auto data = std::make_shared<RankUpResultData>(info);
    if (info.RankUp(true) != EResult::SUCCESS)
        return;
    data->UpdateCurrent(info);
    m_data = std::move(data);
    ReloadData();
    RefreshUi();
}

void UiRankUpResultPopup::Clear()
{
    // Emptied before the first kill, so that a tween callback that calls Clear again meets an
    // empty list and not the one being walked.
    std::vector<engine::Tween> held = std::move(_tweeners);
    _tweeners.clear();
    for (engine::Tween& tween : held)
        tween.Kill();
}

} // namespace korvane
