#pragma once
// The authoring scene's mode (GAME_EDIT): one stage's backdrop and waves against the edit
// player's dice. There is no formation step, no warm-up and no countdown: the waves start as soon
// as the mode is initialised, and the stage clear changes nothing but the mode's state.

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/battle/editor/editor_game_player.h"
#include "game/battle/waves/game_mode.h"
#include "game/battle/waves/spawn_seq.h"

namespace korvane {

class GameManager;

class EditorGameMode : public PlayerGameMode<EditorGamePlayer> {
public:
    // Makes this the game manager's GAME_EDIT mode.
    static void Register();

    // Raised with each wave's sequence as it starts, and with each state the mode is told of.
    static engine::Signal<SpawnSeq&>& onWaveStart();
    static engine::Signal<EGameState>& onStateChanged();

    const std::shared_ptr<Stage>& CurStage() const { return m_stage; }
    const std::vector<std::shared_ptr<SpawnSeq>>& SpawnSeqs() const { return m_spawnSeqs; }

protected:
    engine::Routine OnInitialize() override;
    engine::Routine OnChangeState(EGameState state) override;
    void OnDispose() override {}

private:
    void OnSpawnSeqChanged(SpawnSeq& seq);

    GameManager* m_manager = nullptr;
    std::shared_ptr<Stage> m_stage;
    std::vector<std::shared_ptr<SpawnSeq>> m_spawnSeqs;
    engine::ScopedConnection m_seqChanged;
};

} // namespace korvane
