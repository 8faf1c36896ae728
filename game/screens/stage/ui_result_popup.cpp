/*
 * Shows how a stage attempt ended and routes the player onward. The popup maps challenge types to
 * panels in OnAwakeInit; RefreshUi then hides them all, sets the shared buttons and, after a
 * clear, shows and fills the matching panel, which may change those buttons again. Each panel
 * casts the stage to the type it expects and leaves its content alone when the cast fails. Filling
 * the grade panel also changes player state: it raises the grade or claims the step reward.
 * Continue asks the active panel first, and a refusal keeps the popup open.
 */
#include "game/screens/stage/ui_result_popup.h"

#include <string>
#include <utility>

#include "engine/core/bind_live.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "game/battle/waves/game_manager.h"
#include "game/online/network_controller.h"
#include "game/player/korvane_player.h"
#include "game/progression/boosts/boost_system.h"
#include "game/progression/challenges/challenge.h"
#include "game/progression/chapters/chapter_stage.h"
#include "game/progression/dungeons/dungeon.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/grades/grade_challenge.h"
#include "game/progression/grades/grade_challenge_system.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localize_controller.h"
#include "game/services/scenes/scene_controller.h"
#include "game/tables/rows/row_grade.h"
#include "game/tables/rows/row_stage.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace {

void SetText(const engine::Ref<UiText>& text, const std::string& value)
{
    if (UiText* live = text.Get())
        live->Set(value);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* live = object.Get())
        live->SetActive(shown);
}

// The dungeon that holds a stage, or none.
Dungeon* DungeonOf(const Stage& stage)
{
    KorvanePlayer* player = KorvanePlayer::Player();
    DungeonSystem* dungeons = player ? player->DungeonSys().get() : nullptr;
    if (!dungeons)
        return nullptr;
    // A stage is matched by address, not by number, so a copy of a stage finds no dungeon.
    for (const auto& dungeon : dungeons->Dungeons())
        for (const auto& own : dungeon->Stages)
            if (own.get() == &stage)
                return dungeon.get();
    return nullptr;
}

} // namespace

// ---- the clear-result panels ----

void UiClearResultChapter::ClearUiRewards()
{
    std::vector<engine::Ref<reward_views::UiRewardCell>> cells;
    // The member list is empty before the first cell is handed back, so nothing reached from
    // Release can see a cell that is already returned.
    cells.swap(_uiRewards);
    // Without a resource controller there is no pool to return to, and the cells are only hidden.
    ResourceController* pools = ResourceController::HasInstance() ? ResourceController::instance() : nullptr;
    for (const engine::Ref<reward_views::UiRewardCell>& cell : cells)
        if (reward_views::UiRewardCell* live = cell.Get()) {
            if (pools)
                pools->Release(live);
            else
                live->GetGameObject()->SetActive(false);
        }
}

void UiClearResultChapter::AddReward(const RewardContainer& reward)
{
    engine::HorizontalLayoutGroup* group = groupReward.Get();
    ResourceController* pools = ResourceController::instance();
    // With no row or no resource controller the reward is left out, and the rest of the panel
    // still fills.
    if (!group || !pools)
        return;
    auto* cell =
        pools->Get<reward_views::UiRewardCell>(widget_address::kRewardSimpleCell, group->GetTransform(), false);
    if (!cell)
        return;
    cell->GetTransform()->SetParent(group->GetTransform(), false);
    cell->RefreshUi(reward);
    _uiRewards.emplace_back(cell);
}

void UiClearResultChapter::RefreshUi(const StageResultData& data)
{
    // Comes before the stage check, so cells of an earlier result go back even if this stage is no
    // chapter stage, and a second refresh does not double them.
    ClearUiRewards();
    const auto* stage = dynamic_cast<const ChapterStage*>(data.stage.get());
    if (!stage)
        return;
    SetText(txtNormalKill, std::to_string(stage->Logger.NormalKillCount));
    SetText(txtBossKill, std::to_string(stage->Logger.BossKillCount));
    const SceneController* scenes = SceneController::HasInstance() ? SceneController::instance() : nullptr;
    const auto* arg = scenes ? dynamic_cast<const PlayStageSceneArgument*>(scenes->SceneArg().get()) : nullptr;
    // With no scene controller or another kind of scene argument this is false, so next is shown
    // rather than replay.
    const bool repeat = arg && arg->StageContinueType() == EStageContinueType::REPEAT;
    SetShown(goNextBtn, !repeat);
    SetShown(goReplayBtn, repeat);
    if (stage->StageReward)
        AddReward(*stage->StageReward);
    const BoostSystem* boosts = BoostSystem::HasInstance() ? BoostSystem::instance() : nullptr;
    if (const GoldPerKillBoost* boost = boosts ? boosts->GoldPerKill() : nullptr) {
        SetText(txtBoostConsume, std::to_string(stage->BoostConsume));
        SetText(txtBoostCharged, std::to_string(boost->ValueCharged));
        SetText(txtBoostMax, std::to_string(boost->ChargeMax));
        // The reward cell needs all three: charge still held, a kill bonus paid and a reward
        // present. With a charge of 40 but a bonus of 0, the three texts are written and no cell
        // is added.
        if (boost->ValueCharged > 0 && stage->KillBonus != 0 && stage->BoostReward)
            AddReward(*stage->BoostReward);
    }
}

void UiClearResultChallenge::RefreshUi(const StageResultData& data)
{
    const auto* stage = dynamic_cast<const ChallengeStage*>(data.stage.get());
    if (!stage)
        return;
    SetShown(btnNext, stage->Next != nullptr);
    if (UiProgressStepped* progress = progressStepped.Get())
        progress->RefreshProgress(stage->Index);
    if (reward_views::UiRewardSimpleGroup* group = rewardGroup.Get())
        group->RefreshUi(stage->Rewards);
}

void UiResultDungeonRecharge::RefreshUi(Dungeon* dungeon, std::function<void(EResult)> callback)
{
    // The pointer is stored even when null, which turns a later click on buy into a no-op.
    m_dungeon = dungeon;
    m_callback = std::move(callback);
    if (!dungeon)
        return;
    SetText(txtPurchase,
            LocalizeController::ToLocalize("info_popup_dungeon_purchase_2",
                                           static_cast<long long>(dungeon->ChargeCost()), dungeon->ResetMax,
                                           dungeon->RemainChargePurchase));
}

void UiResultDungeonRecharge::OnClickPurchase()
{
    if (!m_dungeon)
        return;
    // A successful purchase closes the panel before the callback runs; a failed one leaves it open
    // for another try. The callback hears both results.
    const EResult result = m_dungeon->TryChargePurchase();
    if (result == EResult::SUCCESS)
        GetGameObject()->SetActive(false);
    if (m_callback)
        m_callback(result);
}

void UiClearResultDungeon::Awake()
{
    if (UiResultDungeonRecharge* purchase = panelPurchase.Get())
        purchase->GetGameObject()->SetActive(false);
}

void UiClearResultDungeon::ActiveShow(bool bShow)
{
    // Closed on showing as well as on hiding, so an offer left open by an earlier result does not
    // come back with the panel.
    if (UiResultDungeonRecharge* purchase = panelPurchase.Get())
        purchase->GetGameObject()->SetActive(false);
    UiClearResult::ActiveShow(bShow);
}

void UiClearResultDungeon::RefreshUi(const StageResultData& data)
{
    const auto* stage = dynamic_cast<const DungeonStage*>(data.stage.get());
    if (!stage)
        return;
    // A borrowed pointer: the dungeon system owns the dungeon. It is null when no dungeon lists
    // this stage, and the ticket count and the next button are then left as they are.
    _dungeon = DungeonOf(*stage);
    // The clear line names the floor: a dungeon numbers its stages from 0, its floors from 1.
    if (Localizer* clear = localTxtClear.Get())
        clear->SetArg(0, stage->StageNum + 1);
    if (reward_views::UiRewardSimpleGroup* group = RewardGroup.Get())
        group->RefreshUi(stage->Rewards);
    if (!_dungeon)
        return;
    if (Localizer* tickets = localTxtRemainTicket.Get())
        tickets->SetArg(0, _dungeon->RemainTicket);
    // Only the result that rules out a refill hides next. When tickets are merely short it stays,
    // because pressing it is what opens the refill offer in PreProcessContinue.
    SetShown(btnNext, _dungeon->CanChallenge() != EResult::FAIL_DISABLE_CHARGE);
}

bool UiClearResultDungeon::PreProcessContinue()
{
    UiResultDungeonRecharge* purchase = panelPurchase.Get();
    // Lack of tickets always stops the popup here, even without a panel to offer the refill. After
    // buying, the player presses continue again, and this check runs anew.
    if (_dungeon && _dungeon->CanChallenge() == EResult::FAIL_NOT_ENOUGH_TICKET) {
        if (purchase) {
            purchase->RefreshUi(_dungeon, engine::BindLive(this, &UiClearResultDungeon::CallbackPurchase));
            purchase->GetGameObject()->SetActive(true);
        }
        return false;
    }
    if (purchase)
        purchase->GetGameObject()->SetActive(false);
    return true;
}

void UiClearResultDungeon::CallbackPurchase(EResult ret)
{
    // Only the ticket line is updated; a purchase does not go on to the next stage by itself.
    if (ret != EResult::SUCCESS || !_dungeon)
        return;
    if (Localizer* tickets = localTxtRemainTicket.Get())
        tickets->SetArg(0, _dungeon->RemainTicket);
}

void UiClearResultGrade::RefreshUi(const StageResultData& data)
{
    auto* stage = dynamic_cast<GradeChallengeStage*>(data.stage.get());
    if (!stage)
        return;
    UiGradeSubStageResult* sub = subStageResult.Get();
    UiGradeFinalStageResult* final = finalStageResult.Get();
    const bool isFinal = stage->Row.StageType == EStageType::FINAL;
    if (sub)
        sub->GetGameObject()->SetActive(!isFinal);
    if (final)
        final->GetGameObject()->SetActive(isFinal);
    KorvanePlayer* player = KorvanePlayer::Player();
    if (isFinal) {
        // The order of the tests matters: the grade is raised even when there is no final view to
        // fill, and the view is filled only once the raise has succeeded.
        if (player && player->UpdateGrade(stage->RowGrade.UpgradeGrade) == EResult::SUCCESS && final)
            final->RefreshUi(*stage);
        return;
    }
    // When no reward is granted, the method ends before the save and before the sub-stage view is
    // filled, so a repeated refresh leaves that view as it was.
    if (!stage->TryReceiveReward())
        return;
    // Saved after the reward is taken, so the stored state includes the claim.
    if (player && player->GradeChallengeSys() && NetworkController::HasInstance())
        NetworkController::instance()->Save(*player->GradeChallengeSys());
    if (sub)
        sub->RefreshUi(*stage);
}

void UiClearResultGrade::Update()
{
    if (!engine::Input::GetKeyDown(engine::EKeyCode::T))
        return;
    UiGradeSubStageResult* sub = subStageResult.Get();
    UiGradeFinalStageResult* final = finalStageResult.Get();
    if (!sub || !final)
        return;
    const bool subShown = sub->GetGameObject()->ActiveSelf();
    sub->GetGameObject()->SetActive(!subShown);
    final->GetGameObject()->SetActive(subShown);
}

void UiClearResultDefault::RefreshUi(const StageResultData& data)
{
    const Stage* stage = data.stage.get();
    if (!stage)
        return;
    // An empty reward list or a null first reward clears the text instead of leaving an old
    // amount.
    SetText(txtAmount,
            stage->Rewards.empty() || !stage->Rewards.front() ? std::string()
                                                              : std::to_string(stage->Rewards.front()->Value));
}

// ---- UiResultPopup ----

void UiResultPopup::OnAwakeInit()
{
    SetShown(ClearPanel, false);
    SetShown(DefeatPanel, false);
    SetShown(btnReplay, false);
    SetShown(btnRetry, false);
    _clearResultDic.clear();
    // emplace keeps the first panel for a type, so a second entry of the same type in the list is
    // ignored.
    for (const ClearResultByChallengeType& entry : uiClearResultList)
        _clearResultDic.emplace(entry.type, entry.uiClearResult);
}

void UiResultPopup::HideAllUiClearResult()
{
    // Two types may share a panel, which is then hidden twice with no further effect.
    for (auto& [type, panel] : _clearResultDic)
        if (UiClearResult* live = panel.Get())
            live->ActiveShow(false);
}

void UiResultPopup::RefreshUi()
{
    HideAllUiClearResult();
    if (!m_data)
        return;
    const bool clear = m_data->clearType == EGameClearType::CLEAR;
    SetText(txtResult, std::string(engine::EnumName(m_data->clearType)));
    SetShown(ClearPanel, clear);
    SetShown(DefeatPanel, !clear);
    if (!clear)
        SetText(txtDefeat, m_data->clearType == EGameClearType::TIME_OVER ? TimeOverText : DeathText);
    // These defaults must be set before the active panel is refreshed: a panel may hide next or
    // swap it for replay, and setting them later would undo that.
    SetShown(btnContinue, clear);
    SetShown(btnReplay, false);
    SetShown(btnRetry, !clear);
    _stageCleared = m_data->stage;
    _activeResult = nullptr;
    // DEFAULT is looked up first and replaced only if the stage's own type has an entry, so an
    // unlisted type still gets a panel.
    if (const auto found = _clearResultDic.find(EChallengeType::DEFAULT); found != _clearResultDic.end())
        _activeResult = found->second;
    if (_stageCleared)
        if (const auto found = _clearResultDic.find(_stageCleared->ChallengeType); found != _clearResultDic.end())
            _activeResult = found->second;
    // A defeat also leaves _activeResult set, but its panel stays hidden. Showing comes before
    // filling, as ActiveShow resets parts such as the dungeon's refill offer.
    if (UiClearResult* active = _activeResult.Get(); clear && active) {
        active->ActiveShow(true);
        active->RefreshUi(*m_data);
    }
}

void UiResultPopup::Clear()
{
    SetShown(ClearPanel, false);
    SetShown(DefeatPanel, false);
}

void UiResultPopup::OnContinueBtnClick()
{
    if (!m_data || m_data->clearType != EGameClearType::CLEAR)
        return;
    // A refusal returns before the state change, so the popup stays up with the panel's offer.
    // With no active panel, continue goes straight on.
    if (UiClearResult* active = _activeResult.Get(); active && !active->PreProcessContinue())
        return;
    GameManager::ChangeGameState(EGameState::ON_CHANGE_STATE_CUT_SCENE);
    UiPopup::HidePopup(this);
}

void UiResultPopup::OnRetryBtnClick()
{
    // No result check and no question to the panel here, unlike continue: a replay in a dungeon,
    // for example, would not pass the ticket test.
    GameManager::ChangeGameState(EGameState::ON_CHANGE_STATE_CUT_SCENE);
    UiPopup::HidePopup(this);
}

void UiResultPopup::OnReplayBtnClick() { OnRetryBtnClick(); }

void UiResultPopup::OnHomeBtnClick()
{
    GameManager::GameFinish();
    UiPopup::HidePopup(this);
}

void UiResultPopup::CollectReferences(References& out) const
{
    out.emplace_back("txtResult", txtResult.Get());
    out.emplace_back("ClearPanel", ClearPanel.Get());
    out.emplace_back("DefeatPanel", DefeatPanel.Get());
    out.emplace_back("btnContinue", btnContinue.Get());
}

} // namespace korvane
