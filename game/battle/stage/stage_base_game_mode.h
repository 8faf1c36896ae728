#pragma once
// The stage loop of normal play: it prepares the stage scene, lets the player arrange the
// formation, starts the waves and the countdown, and turns a clear, a defeat, a time-out or a
// forced exit into the result (shown by the stage view, see stage_view.h), the next stage or the return to the lobby.
//
// Each attempt (from ready to its end) carries a token; a forced finish ends it, and every
// routine of the attempt stops after any wait once its token has ended, so nothing of the stage
// (waves, countdown, popup, the next ready) happens after the player has left. A forced finish
// during the clear's celebration first settles that clear.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/reactive/disposable.h"
#include "engine/reactive/signal.h"
#include "game/battle/stage/stage_player.h"
#include "game/battle/stage/stage_view.h"
#include "game/battle/waves/game_mode.h"
#include "game/battle/waves/spawn_seq.h"

namespace korvane {

class GameManager;
class Stage;

struct StageBaseGameModeInfo : GameModeInfo {};

class StageBaseGameMode : public PlayerGameMode<StagePlayer> {
public:
    static constexpr float kClearWait = 3.0f; // seconds of celebration before the result
    static constexpr float kFailWait = 1.0f;  // seconds before the result of a defeat
    // The Sound rows of the cues played as a clear and a defeat (death or time-out) begin.
    static constexpr std::string_view kClearSting = "fx_stage_clear";
    static constexpr std::string_view kDefeatSting = "fx_stage_defeat";
    static constexpr const char* kNoWavesNotice = "notice_stage_no_waves";

    // Makes the stage mode the game manager's play mode.
    static void Register();

    const std::shared_ptr<Stage>& CurStage() const { return _curStage; }
    bool StageFinishedFlag() const { return _stageFinished; }
    StageResultData GetResultData(EGameClearType type) const;

protected:
    engine::Routine OnInitialize() override;
    engine::Routine OnChangeState(EGameState state) override;
    void OnDispose() override {}

private:
    using Token = std::shared_ptr<bool>;
    static bool Ended(const Token& token) { return !token || !*token; }

    engine::Routine StageReadyForPlay();
    engine::Routine StagePlay(Token token);
    engine::Routine StageSuccess(Token token);
    engine::Routine StageFail(Token token, EGameState state);
    engine::Routine NextStageCutScene(Token token);
    void StageForceFinish();
    void ResetSubSys();
    void UnSubscribeTimer();
    void StopAttempt();
    // The clear's bookkeeping: marked, announced, paid, and handed to the player.
    void SettleClear();
    bool UpdateStage();
    void OnSpawnSeqChanged(SpawnSeq& seq);
    void OnUpdateTimer(float val);
    static IStageView* View() { return CurrentStageView(); }
    // The player object the stage's player plays for (none without one).
    KorvanePlayer* Owner() const { return Player ? Player->Player() : nullptr; }

    GameManager* m_manager = nullptr;
    std::shared_ptr<Stage> _curStage;
    bool _stageFinished = false;
    std::vector<std::shared_ptr<SpawnSeq>> _spawnSeqsList;
    engine::Disposable m_timerSubscription;
    engine::ScopedConnection m_seqChanged;
    Token m_attempt;
    // A clear whose celebration has begun and whose bookkeeping has not run yet.
    bool m_clearPending = false;
};

} // namespace korvane
