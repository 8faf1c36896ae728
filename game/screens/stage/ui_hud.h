#pragma once
// The stage HUD, the stage loop's view: the stage name, the countdown in whole seconds, the wave
// and its warning, the kill counter and the home button; it opens the formation popup when a
// stage gets ready and the result popup when an attempt ends. Its animator plays "stage_clear"
// and "stage_change".

#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/reactive/disposable.h"
#include "engine/routine/routine.h"
#include "game/battle/stage/stage_view.h"
#include "game/core/singleton/singleton.h"
#include "game/screens/stage/stage_popups.h"
#include "game/tables/rows/table_enums.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_text.h"

namespace korvane {

class UiHud : public SceneSingleton<UiHud>, public IStageView {
public:
    // A new subscription bag and the player.
    void Initialize(GamePlayer* player) override;
    // The countdown at none, the stage name shown, the formation popup open (starting while
    // isFormationReady holds), home enabled.
    void ReadyForPlay(const std::shared_ptr<Stage>& stage, std::function<bool()> isFormationReady) override;
    // Closes the formation popup; the stage mode waits for it.
    engine::Routine FadeOutFormation() override;
    // The countdown from the stage's time limit and the kill counter of the stage.
    void OnStagePlay(const std::shared_ptr<Stage>& stage) override;
    // The countdown at none and the kill counter hidden.
    void OnNextStageCutScene(const std::shared_ptr<Stage>& stage) override;
    // Clears the HUD's subscriptions and shows the result popup with the data.
    void ShowResult(const StageResultData& data) override;
    // The wave that began, and its warning (BOSS starts the boss caution).
    void OnWaveStart(const std::string& waveKey, EWarningType warning) override;
    void Warning(EWarningType type);
    // ON_FORCE_GAME_FINISH.
    void OnClickBackToHome();
    // The state the stage is in, by name.
    void ShowState(std::string_view state) override;

    // Raised with the new width and height on the frame after the screen's size changed.
    engine::Delegate<void(int, int)> ScreenSizeChangeEvent;
    virtual void OnScreenSizeChange(int width, int height);

    engine::Animator* Anim() const override { return m_anim.Get(); }
    UiFormationPopup* FormationPopup() const { return m_formation.Get(); }

    engine::Ref<engine::Animator> AnimRef;
    engine::Ref<UiText> txtStageName;
    engine::Ref<UiText> txtTimer;
    engine::Ref<UiText> txtWave;
    engine::Ref<UiText> txtKill;
    engine::Ref<UiText> txtCaution;
    engine::Ref<UiText> txtState;
    engine::Ref<UiButton> btnHome;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTimer(float seconds);
    void ShowKills(const Stage& stage);

    engine::Ref<engine::Animator> m_anim;
    engine::Ref<UiFormationPopup> m_formation;
    GamePlayer* m_player = nullptr;
    engine::CompositeDisposable m_subscriptions;
    int m_shownSeconds = -1;
    engine::Vector2 m_lastScreenSize;
};

} // namespace korvane
