/*
 * Fills the home tab from the player and turns its buttons into popups, reward claims and the
 * start of a stage. OnInitialize sets up the lasting subscriptions once, while RefreshUi can run
 * repeatedly and hands each widget its part of the player's data. The chapter widget reports a
 * selection back through a signal, which decides whether the play button is active. UiGuideMission
 * follows one mission at a time and is given the next one after a successful claim. RefreshUi and
 * the guide claim use the tab's own data, whereas the other click handlers that need the player
 * ask for the current one.
 */
#include "game/screens/lobby/ui_tab_home.h"

#include "engine/codec/enum_names.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/player/korvane_player.h"
#include "game/progression/boosts/boost.h"
#include "game/progression/chapters/chapter.h"
#include "game/progression/mail/mail_system.h"
#include "game/progression/missions/korvane_mission.h"
#include "game/progression/stages/stage.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/ui_chapter.h"
#include "game/screens/lobby/ui_gold_boost.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localizer.h"
#include "game/services/scenes/scene_controller.h"
#include "game/tables/rows/row_grade.h"
#include "game/tables/rows/row_mission.h"
#include "game/tables/tables.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_reward_popup.h"
#include "game/ui/ui_text.h"

namespace korvane {

// --- UiGuideMission ----------------------------------------------------------------------------------

void UiGuideMission::Awake()
{
    if (RedDotBehaviour* dot = redDot.Get())
        dot->Initialize(this);
}

void UiGuideMission::OnDestroy()
{
    _updated.Disconnect();
    _mission = nullptr;
}

void UiGuideMission::UpdateMission(KorvaneMission* mission)
{
    // The former mission is disconnected before the pointer changes, so its later updates cannot
    // redraw the strip. A null mission is allowed: the reward cell is hidden and the description
    // keeps its last text.
    _updated.Disconnect();
    _mission = mission;
    if (mission)
        _updated = mission->onUpdated.Connect(
            engine::BindLive(this, [](UiGuideMission& strip, KorvaneMission& updated, bool tween) {
                strip.OnMissionUpdated(updated, tween);
            }));
    // The dot's answer depends on _mission, which has just changed, so the same delegator is
    // handed over again.
    if (RedDotBehaviour* dot = redDot.Get())
        dot->Initialize(this);
    RefreshUi();
}

void UiGuideMission::RefreshUi()
{
    reward_views::UiRewardCell* cell = uiRewardCell.Get();
    // An empty list and a null first entry both count as no reward; the dereference below relies
    // on this test.
    const bool hasReward = _mission && !_mission->Rewards.empty() && _mission->Rewards.front();
    if (cell) {
        cell->GetGameObject()->SetActive(hasReward);
        if (hasReward)
            cell->RefreshUi(*_mission->Rewards.front());
    }
    // The flag belongs to the strip and not to the mission, so a later mission without a reward is
    // not logged again.
    if (_mission && !hasReward && !_loggedNoReward) {
        // A guide mission without a reward shows no reward cell rather than reading a missing one.
        _loggedNoReward = true;
        engine::Log::Warning("the guide mission has no reward to show");
    }
    Localizer* desc = localMissionDesc.Get();
    if (!desc || !_mission || !_mission->Row)
        return;
    const Vessa::RowMission& row = *_mission->Row;
    // The number of arguments depends on the row. An empty key with value 10 passes just 10, while
    // a key K passes K and then 10, so the value moves from first to second place and the text
    // under NameKey must match.
    if (row.ConditionKey.empty())
        desc->SetKeyWithArgs(row.NameKey, {engine::FormatArg(row.ConditionValue)});
    else
        desc->SetKeyWithArgs(row.NameKey, {engine::FormatArg(row.ConditionKey), engine::FormatArg(row.ConditionValue)});
}

void UiGuideMission::OnMissionUpdated(KorvaneMission&, bool) { RefreshUi(); }

// Due and done exclude each other: both need a complete mission, and IsRewardReceived picks one.
// An unfinished or null mission gives false for both.
bool UiGuideMission::IsActivateRedDot() { return _mission && _mission->IsComplete() && !_mission->IsRewardReceived; }

bool UiGuideMission::IsCompleteRedDot() { return _mission && _mission->IsComplete() && _mission->IsRewardReceived; }

// --- UiTabHome ---------------------------------------------------------------------------------------

void UiTabHome::OnInitialize()
{
    // A subscriber that already exists marks the tab as set up, so a second call cannot connect
    // the grade handlers twice.
    if (_subscriber)
        return;
    _subscriber = std::make_unique<Subscriber>();
    if (KorvanePlayer* player = KorvanePlayer::Player())
        _subscriber->Add(player->Grade().Subscribe(engine::BindLive(this, [](UiTabHome& home, EUserGrade grade) {
            if (UiText* text = home.TxtGrade.Get())
                text->Set(std::string(engine::EnumName(grade)));
            engine::Image* icon = home.IconGrade.Get();
            if (!icon)
                return;
            // The first row with this grade supplies the icon. If no row matches, the former
            // sprite stays while the text already shows the new grade.
            for (const Vessa::RowGrade& row : Vessa::Tables::Grade())
                if (row.UserGrade == grade) {
                    icon->SetSprite(row.IconAddr);
                    return;
                }
        })));
    if (UiButton* grade = BtnGrade.Get())
        _subscriber->Add(
            grade->onClick.Connect(engine::BindLive(this, [](UiTabHome& home, UiButton*) { home.OnClickGrade(); })));
}

// Only the chapter connection is dropped here; the next RefreshUi makes it again.
void UiTabHome::ReloadData() { _chapterSelected.Disconnect(); }

void UiTabHome::RefreshUi()
{
    // Until the tab has been given its data there is nothing to fill, and the widgets stay as they
    // are.
    KorvanePlayer* player = m_data.get();
    if (!player)
        return;
    UiChapter* chapter = uiChapter.Get();
    if (chapter && player->ChapterSys()) {
        chapter->RefreshUi(player->ChapterSys());
        // Each refresh replaces the connection, so one selection leads to one call of
        // OnChapterSelected however often the tab is refreshed.
        _chapterSelected.Disconnect();
        _chapterSelected = chapter->onChapterSelected.Connect(
            engine::BindLive(this, [](UiTabHome& home, Chapter* selected) { home.OnChapterSelected(selected); }));
    }
    // This dot is bound to a delegator that is a member of the challenge system, so the system
    // must be present before the member's address is taken.
    if (RedDotBehaviour* dot = GradeChallengeRedDot.Get(); dot && player->GradeChallengeSys())
        dot->Initialize(&player->GradeChallengeSys()->ChallengeBtnDelegator);
    if (RedDotBehaviour* dot = MissionRedDot.Get())
        dot->Initialize(player->MissionSys());
    if (RedDotBehaviour* dot = DungeonRedDot.Get())
        dot->Initialize(player->DungeonSys().get());
    if (RedDotBehaviour* dot = MailRedDot.Get(); dot && MailSystem::HasInstance())
        dot->Initialize(MailSystem::instance());
    if (UiGuideMission* guide = uiGuideMission.Get(); guide && player->MissionSys())
        guide->UpdateMission(player->MissionSys()->CurGuideMission());
    // A null boost is passed on purpose: it makes the view hide its parts and let go of the former
    // boost.
    if (UiGoldBoost* boost = uiGoldBoost.Get())
        boost->RefreshUi(player->BoostSys() ? player->BoostSys()->GoldPerKill() : nullptr);
    // Comes after the widgets above, because they may have switched parts on or off and so changed
    // the space the layout has to share out.
    if (engine::GameObject* layout = contentLayout.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(layout));
    // The button follows the chapter widget's target. Without the widget it gets null, which
    // deactivates it.
    RefreshVantleBtn(chapter ? chapter->TargetChapter() : nullptr);
}

void UiTabHome::Clear()
{
    if (_subscriber)
        _subscriber->Clear();
}

void UiTabHome::RefreshVantleBtn(Chapter* chapter)
{
    // A null, locked or already cleared chapter deactivates the button; just an open chapter that
    // is not yet cleared can be played.
    if (UiButton* play = btnVantle.Get())
        play->SetActivate(chapter && !chapter->IsLock && !chapter->IsClear);
}

void UiTabHome::OnChapterSelected(Chapter* selected) { RefreshVantleBtn(selected); }

void UiTabHome::OnClickOption()
{
    if (UiController* ui = UiController::instance(); ui && LobbyScreenExists(lobby_address::kOptionPopup))
        ui->ShowPopup<UiPopup>(lobby_address::kOptionPopup, EPopupViewType::OVERLAY, true, false, false);
}

void UiTabHome::OnClickGrade()
{
    if (KorvanePlayer* player = KorvanePlayer::Player())
        ShowLobbyPopup(lobby_address::kGradeRewardPopup, EPopupViewType::FULL, Unowned(player->GradeChallengeSys()),
                       true);
}

void UiTabHome::OnClickGradeChallenge()
{
    if (KorvanePlayer* player = KorvanePlayer::Player())
        ShowLobbyPopup(lobby_address::kGradeChallengePopup, EPopupViewType::FULL, Unowned(player->GradeChallengeSys()),
                       false);
}

void UiTabHome::OnClickChapter()
{
    if (KorvanePlayer* player = KorvanePlayer::Player())
        ShowLobbyPopup(lobby_address::kChapterPopup, EPopupViewType::FULL, Unowned(player->ChapterSys()), true);
}

void UiTabHome::OnClickMission()
{
    if (KorvanePlayer* player = KorvanePlayer::Player())
        ShowLobbyPopup(lobby_address::kMissionPopup, EPopupViewType::FULL, Unowned(player->MissionSys()), true);
}

void UiTabHome::OnClickMail()
{
    // The popup is requested even when there is no mail system, with null as its data.
    MailSystem* mail = MailSystem::HasInstance() ? MailSystem::instance() : nullptr;
    ShowLobbyPopup(lobby_address::kMailPopup, EPopupViewType::SYSTEM, Unowned(mail), true);
}

void UiTabHome::OnClickGuideMission()
{
    KorvanePlayer* player = m_data.get();
    MissionSystem* missions = player ? player->MissionSys() : nullptr;
    // A refused claim ends here, so the strip keeps its mission and no reward popup appears.
    if (!missions || !missions->TryRewardGuideMission())
        return;
    // The order matters: the rewards are read after the claim and before the strip takes the next
    // mission. This relies on CurGuideMission still returning the mission just claimed.
    if (KorvaneMission* claimed = missions->CurGuideMission())
        if (UiController* ui = UiController::instance())
            ui->ShowRewardPopup(RewardInfos(claimed->Rewards), EPopupViewType::SYSTEM);
    if (UiGuideMission* guide = uiGuideMission.Get())
        guide->UpdateMission(missions->NextGuideMission());
}

void UiTabHome::OnClickBtnVantle()
{
    KorvanePlayer* player = KorvanePlayer::Player();
    ChapterSystem* chapters = player ? player->ChapterSys() : nullptr;
    Stage* stage = chapters ? chapters->ChallengeStage() : nullptr;
    // The scene argument needs shared ownership, but the chapter system gives a plain pointer.
    // Locking the weak pointer yields a shared one to the same stage, or null if no shared pointer
    // owns it, where shared_from_this would throw.
    std::shared_ptr<Stage> shared = stage ? stage->weak_from_this().lock() : nullptr;
    SceneController* scenes = SceneController::instance();
    // A missing player, chapter system or stage has already left shared null, so this one test
    // covers the whole chain.
    if (!shared || !scenes)
        return;
    scenes->OnGameStart(ESceneKey::INGAME,
                        std::make_shared<PlayStageSceneArgument>(EPlayType::STAGE, shared, EStageContinueType::ONCE));
}

} // namespace korvane
