#pragma once
// The stage HUD, the stage loop's view: the stage name banner with its description, the countdown
// gauge, the kill counter of chapter stages, the gold label, the boss caution panel, the state and
// wave lines, and the pause and home buttons. It owns the stage's popups: the formation popup it
// opens when a stage gets ready, the result popup it opens when an attempt ends and the pause popup.
//
// The pause popup opens through one path (OpenPause): from the pause button, the back key (which
// closes it again while it is open) and the application going to the background. It never opens
// twice: while it is on screen the path opens nothing. The back key does nothing on iPhone, while
// the result popup is shown, and in the frame a popup closed itself on the same press.
//
// Its animator plays "show_stage_name", "fade_stage_name", "stage_change" and "stage_clear".

#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/stage/stage_view.h"
#include "game/core/singleton/singleton.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_hud_widgets.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/table_enums.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_text.h"

namespace korvane {

class UiHud : public SceneSingleton<UiHud>, public IStageView, public engine::IAnimationEventReceiver {
public:
    using ScreenSizeChangeEventHandler = std::function<void(int width, int height)>;

    // A new subscription bag and the player.
    void Initialize(GamePlayer* player) override;
    // The countdown empty, the stage name shown, the formation popup open (starting while
    // isFormationReady holds), home enabled.
    void ReadyForPlay(const std::shared_ptr<Stage>& stage, std::function<bool()> isFormationReady) override;
    // The stage's localised name and number, its description, and the banner's animation.
    void ShowStageName(const std::shared_ptr<Stage>& stage);
    // The stage name's fade ends ("OnStageNameFaded"): the name and its description leave the screen.
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
    // Fades the stage name out and closes the formation popup; the stage mode waits for it.
    engine::Routine FadeOutFormation() override;
    // The countdown from the stage's time limit, following the stage timer, and the kill counter.
    void OnStagePlay(const std::shared_ptr<Stage>& stage) override;
    // The countdown empty and the kill counter hidden.
    void OnNextStageCutScene(const std::shared_ptr<Stage>& stage) override;
    // Clears the HUD's subscriptions (the countdown stops) and shows the result popup.
    void ShowResult(const StageResultData& data) override;
    // The wave that began, and its warning.
    void OnWaveStart(const std::string& waveKey, EWarningType warning) override;
    // BOSS shows the caution panel for CautionDur seconds of game time; the others do nothing.
    void Warning(EWarningType type);
    // Plays "stage_change" and waits until it is the animator's state.
    engine::Routine PlayCutScene();
    // The state the stage is in, by name.
    void ShowState(std::string_view state) override;

    // The pause popup over the stage with game time stopped; null when it is on screen already.
    UiPausePopup* OpenPause();
    // The pause button: the pause popup, the button held off and the formation popup put away
    // until it closes.
    void OnClickBtnPause();
    // ON_FORCE_GAME_FINISH.
    void OnClickBackToHome();
    // The data of the formation popup's next opening: the one object the HUD keeps, refilled from
    // the player (all empty without one). The popup forgets it first, so that the opening reloads
    // everything as with a new object.
    const std::shared_ptr<FormationPopupData>& FormationDataFor(UiFormationPopup* popup);

    // Raises ScreenSizeChangeEvent.
    virtual void OnScreenSizeChange(int width, int height);
    engine::Signal<int, int> ScreenSizeChangeEvent;

    engine::Animator* Anim() const override { return m_anim.Get(); }
    UiFormationPopup* FormationPopup() const { return m_formation.Get(); }
    UiResultPopup* ResultPopup() const { return m_result.Get(); }
    UiPausePopup* PausePopup() const { return m_pause.Get(); }
    engine::Vector2 LastScreenSize() const { return lastScreenSize; }
    // The HUD's own canvas, taken when the HUD is created.
    engine::Canvas* MainCanvas() const { return m_canvas.Get(); }

    // --- template values ---
    engine::Ref<engine::Animator> AnimRef;
    engine::Ref<UiText> txtStageName;
    engine::Ref<Localizer> localStageDesc;
    engine::Ref<UiTimerGauge> TimerGauge;
    engine::Ref<UiHudKillCount> UiKillCount;
    engine::Ref<UiGoldHud> GoldText;
    engine::Ref<engine::RectTransform> PanelCaution;
    float CautionDur = 2.0f; // seconds of game time
    engine::Ref<UiText> txtWave;
    engine::Ref<UiText> txtState;
    engine::Ref<UiButton> btnPause;
    engine::Ref<UiButton> btnHome;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine CautionExpressionCrtn();
    void OnPausePopupHided();
    void RestoreActiveFormationPopup();
    void SetCautionShown(bool shown);

    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<UiFormationPopup> m_formation;
    std::shared_ptr<FormationPopupData> m_formationData;
    engine::Ref<UiResultPopup> m_result;
    engine::Ref<UiPausePopup> m_pause;
    engine::ScopedConnection m_pauseHided;
    engine::ScopedConnection m_formationRestore;
    GamePlayer* m_player = nullptr;
    engine::CompositeDisposable m_subscriptions;
    engine::Vector2 lastScreenSize;
};

} // namespace korvane
