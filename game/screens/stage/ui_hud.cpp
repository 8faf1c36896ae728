#include "game/screens/stage/ui_hud.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/bind_live.h"
#include "engine/render/screen.h"
#include "engine/routine/waits.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle/waves/stage_controller.h"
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
    if (popup && !popup->GetTransform()->Parent())
        popup->GetTransform()->SetParent(hud, false);
    return popup;
}
// A new opening's data: the player's dice and systems (none without a player).
std::shared_ptr<FormationPopupData> NewFormationPopupData()
{
    auto data = std::make_shared<FormationPopupData>();
    if (KorvanePlayer* player = KorvanePlayer::Player()) {
        data->dices = &player->DiceItems();
        data->formationSys = player->FormationSys();
        data->slotEffectGachaSys = player->SlotEffectGachaSys();
        data->coordLockSys = player->CoordLockSys();
    }
    return data;
}
void SetShown(const engine::Ref<UiText>& text, bool shown)
{
    if (UiText* live = text.Get())
        live->GetGameObject()->SetActive(shown);
}
} // namespace

void UiHud::Awake()
{
    (void)instance();
    m_anim = AnimRef;
    m_lastScreenSize = {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

void UiHud::Update()
{
    const engine::Vector2 size{static_cast<float>(engine::Screen::Width()),
                               static_cast<float>(engine::Screen::Height())};
    if ((size - m_lastScreenSize).SqrMagnitude() >= 1e-10f) {
        m_lastScreenSize = size;
        OnScreenSizeChange(engine::Screen::Width(), engine::Screen::Height());
    }
}

void UiHud::OnScreenSizeChange(int width, int height)
{
    if (!ScreenSizeChangeEvent.Empty())
        ScreenSizeChangeEvent.Invoke(width, height);
}

void UiHud::Initialize(GamePlayer* player)
{
    m_subscriptions.Clear();
    m_player = player;
}

void UiHud::ReadyForPlay(const std::shared_ptr<Stage>& stage, std::function<bool()> isFormationReady)
{
    ShowTimer(-1.0f);
    SetText(txtStageName, stage ? stage->Row.Key : std::string());
    SetText(txtWave, "");
    SetText(txtCaution, "");
    (void)isFormationReady; // the editor asks the formation itself
    if (UiController* ui = UiController::instance())
        m_formation = OnHud(ui->ShowPopup<UiFormationPopup>(stage_address::kFormationPopup, EPopupViewType::ORIGIN,
                                                            NewFormationPopupData()),
                            GetTransform());
    if (UiButton* home = btnHome.Get())
        home->GetGameObject()->SetActive(true);
}

engine::Routine UiHud::FadeOutFormation()
{
    if (UiFormationPopup* popup = m_formation.Get())
        UiPopup::HidePopup(popup);
    co_await engine::NextFrame();
}

void UiHud::OnStagePlay(const std::shared_ptr<Stage>& stage)
{
    if (!stage)
        return;
    ShowTimer(stage->Row.TimeLimit);
    SetShown(txtKill, true);
    ShowKills(*stage);
    std::weak_ptr<Stage> held = stage;
    m_subscriptions.Add(stage->Logger.onUpdated.Connect(engine::BindLive(this, [held](UiHud& hud) {
        if (auto live = held.lock())
            hud.ShowKills(*live);
    })));
    if (StageController::HasInstance())
        m_subscriptions.Add(StageController::instance()->Timer.Subscribe(engine::BindLive(this, &UiHud::ShowTimer)));
}

void UiHud::OnNextStageCutScene(const std::shared_ptr<Stage>&)
{
    ShowTimer(-1.0f);
    SetShown(txtKill, false);
}

void UiHud::ShowResult(const StageResultData& data)
{
    m_subscriptions.Clear();
    UiController* ui = UiController::instance();
    if (!ui)
        return;
    (void)OnHud(ui->ShowPopup<UiResultPopup>(stage_address::kResultPopup, EPopupViewType::ORIGIN,
                                             std::make_shared<StageResultData>(data), true),
                GetTransform());
}

void UiHud::OnWaveStart(const std::string& waveKey, EWarningType warning)
{
    SetText(txtWave, "wave " + waveKey);
    Warning(warning);
}

void UiHud::Warning(EWarningType type) { SetText(txtCaution, type == EWarningType::BOSS ? "boss caution" : ""); }

void UiHud::ShowState(std::string_view state) { SetText(txtState, std::string(state)); }

void UiHud::OnClickBackToHome() { GameManager::ChangeGameState(EGameState::ON_FORCE_GAME_FINISH); }

// The countdown shows whole seconds (rounded up), so it changes once a second; none below 0.
void UiHud::ShowTimer(float seconds)
{
    const int whole = seconds < 0.0f ? -1 : static_cast<int>(std::ceil(seconds));
    if (whole == m_shownSeconds)
        return;
    m_shownSeconds = whole;
    SetText(txtTimer, whole < 0 ? std::string() : std::to_string(whole));
}

void UiHud::ShowKills(const Stage& stage)
{
    SetText(txtKill, "kills " + std::to_string(stage.Logger.NormalKillCount + stage.Logger.BossKillCount));
}

} // namespace korvane
