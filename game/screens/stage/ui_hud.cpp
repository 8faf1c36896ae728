/*
 * Turns the stage loop's calls into changes on the HUD's widgets and popups, and polls the screen
 * size and the back key each frame. An attempt runs from Initialize, which empties the
 * subscription bag, through ReadyForPlay, which opens the formation popup, to OnStagePlay, which
 * ties the gauge to the stage timer, and ShowResult, which cuts that tie. Widgets and popups are
 * held as references that are looked up and checked at each use, so an absent one is skipped. The
 * popup references outlive a closing, which is why being on screen is tested separately from being
 * set.
 */
#include "game/screens/stage/ui_hud.h"

#include <string>
#include <utility>

#include "engine/core/bind_live.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/routine/waits.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle/waves/stage_controller.h"
#include "game/core/anim/anim_player.h"
#include "game/player/korvane_player.h"
#include "game/progression/stages/stage.h"
#include "game/tables/rows/row_stage.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace {
void SetText(const engine::Ref<UiText>& text, const std::string& value)
{
    if (UiText* live = text.Get())
        live->Set(value);
}
// The stage popups open where their templates put them: on the HUD's canvas.
template <class T> T* OnHud(T* popup, engine::Transform* hud)
{
    // Only a popup without a parent is moved; one that already hangs somewhere keeps its place.
    // Null passes straight through to the caller.
    if (popup && !popup->GetTransform()->Parent())
        popup->GetTransform()->SetParent(hud, false);
    return popup;
}
// An opening's data: the player's dice and systems (none without a player).
void FillFormationPopupData(FormationPopupData& data)
{
    // Starts from an empty value so that nothing of an earlier player survives when there is none
    // now. The dice are held by address, not copied, so the data must not be used after the player
    // is gone.
    data = FormationPopupData{};
    if (KorvanePlayer* player = KorvanePlayer::Player()) {
        data.dices = &player->DiceItems();
        data.formationSys = player->FormationSys();
        data.slotEffectGachaSys = player->SlotEffectGachaSys();
        data.coordLockSys = player->CoordLockSys();
    }
}
// A popup that was hidden or put away still exists, so a non-null pointer alone doesn't mean it is
// on screen.
bool IsShown(const UiPopup* popup) { return popup && popup->GetGameObject()->ActiveInHierarchy(); }
engine::Vector2 ScreenSize()
{
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}
} // namespace

void UiHud::Awake()
{
    (void)instance();
    m_anim = AnimRef;
    UiPopup::Initialize();
    m_canvas = GetComponent<engine::Canvas>();
    SetCautionShown(false);
    if (UiHudKillCount* kills = UiKillCount.Get())
        kills->GetGameObject()->SetActive(false);
    // Recorded here so that the first Update compares with a real size and doesn't report a change
    // that never happened.
    lastScreenSize = ScreenSize();
    // Home stays off until ReadyForPlay turns it on.
    if (UiButton* home = btnHome.Get())
        home->SetActivate(false);
}

void UiHud::Update()
{
    const engine::Vector2 size = ScreenSize();
    // Compares squared lengths, which spares a root. Sizes are whole pixels, so the smallest real
    // change, 1080 to 1081, already gives 1 and is far above the threshold.
    if ((size - lastScreenSize).SqrMagnitude() >= 1e-10f) {
        // Stored before the event goes out, so a listener that asks for LastScreenSize gets the
        // new size.
        lastScreenSize = size;
        OnScreenSizeChange(engine::Screen::Width(), engine::Screen::Height());
    }
    if (!engine::Input::GetKeyDown(engine::EKeyCode::ESCAPE) ||
        engine::Application::Platform() == engine::EPlatformKind::IOS || IsShown(ResultPopup()))
        return;
    // The pause popup closed itself on this press (the popups' own back key): it stays closed.
    if (UiPopup::BackKeyUsedThisFrame())
        return;
    // The same key opens and closes, depending on whether the popup is on screen at this moment.
    if (UiPausePopup* pause = PausePopup(); IsShown(pause))
        UiPopup::HidePopup(pause);
    else
        (void)OpenPause();
}

void UiHud::OnApplicationPause(bool paused)
{
    if (paused && engine::Application::Platform() != engine::EPlatformKind::IOS)
        (void)OpenPause();
}

void UiHud::OnScreenSizeChange(int width, int height) { ScreenSizeChangeEvent.Emit(width, height); }

void UiHud::Initialize(GamePlayer* player)
{
    // Drops the timer subscription of an earlier attempt, so the gauge doesn't follow it into the
    // new one.
    m_subscriptions.Clear();
    m_player = player;
}

void UiHud::ReadyForPlay(const std::shared_ptr<Stage>& stage, std::function<bool()> isFormationReady)
{
    if (UiTimerGauge* timer = TimerGauge.Get())
        timer->Initialize(1.0f, 0.0f);
    ShowStageName(stage);
    SetText(txtWave, "");
    (void)isFormationReady; // the editor asks the formation itself
    // The popup of the previous opening is passed to FormationDataFor before m_formation is
    // overwritten. If nothing opens, m_formation becomes null.
    if (UiController* ui = UiController::instance())
        m_formation = OnHud(ui->ShowPopup<UiFormationPopup>(stage_address::kFormationPopup, EPopupViewType::ORIGIN,
                                                            FormationDataFor(m_formation.Get()), true, false, false),
                            GetTransform());
    if (UiButton* home = btnHome.Get())
        home->SetActivate(true);
}

const std::shared_ptr<FormationPopupData>& UiHud::FormationDataFor(UiFormationPopup* popup)
{
    if (!m_formationData)
        m_formationData = std::make_shared<FormationPopupData>();
    // The comparison is by object, not by content: only a popup still holding the HUD's own data
    // has to forget it. This comes before the refill because that rewrites the same object in
    // place.
    if (popup && popup->Data() == m_formationData)
        popup->ForgetData();
    FillFormationPopupData(*m_formationData);
    return m_formationData;
}

void UiHud::ShowStageName(const std::shared_ptr<Stage>& stage)
{
    // Back on screen first, so that the new name is shown as it changes.
    if (UiText* name = txtStageName.Get())
        name->GetGameObject()->SetActive(true);
    SetText(txtStageName, stage ? stage->StageName() : std::string());
    if (Localizer* desc = localStageDesc.Get()) {
        desc->GetGameObject()->SetActive(true);
        desc->SetKey(stage ? stage->Row.DescKey : std::string());
    }
    AnimPlayer::Play(m_anim.Get(), "show_stage_name");
}

void UiHud::OnAnimationEvent(const engine::AnimationEvent& event)
{
    // Events with other names are ignored. The banner is only switched off, and ShowStageName
    // switches it on again for the next stage.
    if (event.functionName != "OnStageNameFaded")
        return;
    if (UiText* name = txtStageName.Get())
        name->GetGameObject()->SetActive(false);
    if (Localizer* desc = localStageDesc.Get())
        desc->GetGameObject()->SetActive(false);
}

// Waits a single frame, not for the length of the animation. m_formation is kept, so the next
// ReadyForPlay can pass the popup to FormationDataFor.
engine::Routine UiHud::FadeOutFormation()
{
    AnimPlayer::Play(m_anim.Get(), "fade_stage_name");
    if (UiFormationPopup* popup = m_formation.Get())
        UiPopup::HidePopup(popup);
    co_await engine::NextFrame();
}

void UiHud::OnStagePlay(const std::shared_ptr<Stage>& stage)
{
    if (!stage)
        return;
    if (UiTimerGauge* timer = TimerGauge.Get())
        timer->Initialize(stage->Row.TimeLimit, stage->Row.TimeLimit);
    if (UiHudKillCount* kills = UiKillCount.Get())
        kills->Initialize(stage);
    // The subscription stays in the bag until Initialize or ShowResult clears it. Without a
    // controller the gauge keeps the value set above.
    if (StageController::HasInstance())
        if (UiTimerGauge* timer = TimerGauge.Get())
            m_subscriptions.Add(
                StageController::instance()->Timer.Subscribe(engine::BindLive(timer, &UiTimerGauge::UpdateValue)));
}

void UiHud::OnNextStageCutScene(const std::shared_ptr<Stage>&)
{
    if (UiTimerGauge* timer = TimerGauge.Get())
        timer->Initialize(0.0f, 0.0f);
    if (UiHudKillCount* kills = UiKillCount.Get()) {
        kills->Clear();
        kills->GetGameObject()->SetActive(false);
    }
}

void UiHud::ShowResult(const StageResultData& data)
{
    // Comes before the controller check, so the countdown stops even when no popup can be shown.
    m_subscriptions.Clear();
    UiController* ui = UiController::instance();
    if (!ui)
        return;
    // The popup gets its own copy of the result, so the caller's object may end after this call.
    // If nothing opens, m_result keeps its earlier value.
    if (UiResultPopup* shown = ui->ShowPopup<UiResultPopup>(stage_address::kResultPopup, EPopupViewType::ORIGIN,
                                                            std::make_shared<StageResultData>(data), true))
        m_result = OnHud(shown, GetTransform());
}

void UiHud::OnWaveStart(const std::string& waveKey, EWarningType warning)
{
    // A wave key of "3" reads "wave 3".
    SetText(txtWave, "wave " + waveKey);
    Warning(warning);
}

void UiHud::Warning(EWarningType type)
{
    if (type == EWarningType::BOSS)
        StartRoutine(CautionExpressionCrtn());
}

engine::Routine UiHud::CautionExpressionCrtn()
{
    float elapsed = 0.0f;
    SetCautionShown(true);
    // The current frame's time is added before each wait. With 2.0 seconds and frames of 0.5 the
    // sum reaches 2.0 on the fourth pass, and the panel goes after that frame's wait. While game
    // time stands still the sum doesn't grow and the panel stays.
    while (elapsed < CautionDur) {
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    SetCautionShown(false);
}

void UiHud::SetCautionShown(bool shown)
{
    if (engine::RectTransform* panel = PanelCaution.Get())
        panel->GetGameObject()->SetActive(shown);
}

engine::Routine UiHud::PlayCutScene()
{
    co_await AnimPlayer::PlayAndWaitChangeState(m_anim, "stage_change", "stage_change");
}

void UiHud::ShowState(std::string_view state) { SetText(txtState, std::string(state)); }

UiPausePopup* UiHud::OpenPause()
{
    UiController* ui = UiController::instance();
    // Null covers both cases, no controller and a popup already on screen, so a caller reacts only
    // to an opening it caused itself.
    if (!ui || IsShown(PausePopup()))
        return nullptr;
    // One instance per scene: the controller opens nothing while it is on screen.
    UiPausePopup* pause = ui->ShowPopup<UiPausePopup>(stage_address::kPausePopup, EPopupViewType::ORIGIN, true, true);
    if (pause)
        m_pause = OnHud(pause, GetTransform());
    return pause;
}

void UiHud::OnClickBtnPause()
{
    // Holding the button off and putting the formation popup away happen only here; the back key
    // and the background path call OpenPause alone.
    UiPausePopup* pause = OpenPause();
    if (!pause)
        return;
    if (UiButton* button = btnPause.Get())
        button->SetInteractable(false);
    m_pauseHided = pause->onHide.Connect(engine::BindLive(this, [](UiHud& hud, UiPopup*) { hud.OnPausePopupHided(); }));
    // The restore is connected only if the formation popup was on screen. Otherwise closing the
    // pause popup would bring back one that FadeOutFormation had already closed.
    if (UiFormationPopup* formation = FormationPopup(); IsShown(formation)) {
        m_formationRestore = pause->onHide.Connect(
            engine::BindLive(this, [](UiHud& hud, UiPopup*) { hud.RestoreActiveFormationPopup(); }));
        // Switched off rather than closed with HidePopup, because it is to return as it was.
        formation->GetGameObject()->SetActive(false);
    }
}

// Each runs once per pause: the connection goes with the call.
void UiHud::OnPausePopupHided()
{
    m_pauseHided = {};
    if (UiButton* button = btnPause.Get())
        button->SetInteractable(true);
}

void UiHud::RestoreActiveFormationPopup()
{
    m_formationRestore = {};
    if (UiFormationPopup* formation = FormationPopup())
        formation->GetGameObject()->SetActive(true);
}

// Only requests the new game state; no popup is closed here.
void UiHud::OnClickBackToHome() { GameManager::ChangeGameState(EGameState::ON_FORCE_GAME_FINISH); }

} // namespace korvane
