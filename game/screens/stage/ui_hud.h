#pragma once
// The stage HUD: the stage name, the countdown in whole seconds, the wave and its warning, the
// kill counter and the home button; it opens the formation popup when a stage gets ready and
// the result popup when an attempt ends. Its animator plays "stage_clear" and "stage_change".

#include <memory>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/reactive/disposable.h"
#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"
#include "game/screens/stage/stage_popups.h"
#include "game/tables/rows/table_enums.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_text.h"

namespace korvane {

class GamePlayer;
class Stage;

class UiHud : public SceneSingleton<UiHud> {
public:
    // A new subscription bag and the player.
    void Initialize(GamePlayer* player);
    // The countdown at none, the stage name shown, the formation popup open, home enabled.
    void ReadyForPlay(const std::shared_ptr<Stage>& stage);
    // Closes the formation popup; the stage mode waits for it.
    engine::Routine FadeOutFormation();
    // The countdown from the stage's time limit and the kill counter of the stage.
    void OnStagePlay(const std::shared_ptr<Stage>& stage);
    // The countdown at none and the kill counter hidden.
    void OnNextStageCutScene(const std::shared_ptr<Stage>& stage);
    // Clears the HUD's subscriptions and shows the result popup with the data.
    UiResultPopup* ShowResultPopup(const StageResultData& data);
    // The wave that began, and its warning (BOSS starts the boss caution).
    void OnWaveStart(const std::string& waveKey, EWarningType warning);
    void Warning(EWarningType type);
    // ON_FORCE_GAME_FINISH.
    void OnClickBackToHome();
    // The state the stage is in, by name.
    void ShowState(std::string_view state);

    engine::Animator* Anim() const { return m_anim.Get(); }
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

private:
    void ShowTimer(float seconds);
    void ShowKills(const Stage& stage);

    engine::Ref<engine::Animator> m_anim;
    engine::Ref<UiFormationPopup> m_formation;
    GamePlayer* m_player = nullptr;
    engine::CompositeDisposable m_subscriptions;
    int m_shownSeconds = -1;
};

} // namespace korvane
