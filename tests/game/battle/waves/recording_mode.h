// A game mode that records the states the manager forwards, with the frame they arrived in.
#pragma once

#include <utility>
#include <vector>

#include "engine/runtime/time.h"
#include "game/battle/waves/game_manager.h"

namespace korvane::testing {

class RecordingMode final : public GameMode {
public:
    engine::Routine Initialize(GamePlayer* player) override
    {
        initializedWith = player;
        co_return;
    }
    engine::Routine ChangeState(EGameState state) override
    {
        CurState = state;
        states.push_back(state);
        seconds.push_back(engine::Time::GetTime());
        co_return;
    }
    void Dispose() override { ++disposed; }

    GamePlayer* initializedWith = nullptr;
    std::vector<EGameState> states;
    std::vector<double> seconds;
    int disposed = 0;
};

// Registers a factory that makes a RecordingMode and remembers it.
inline RecordingMode*& InstallRecordingMode(EGameMode kind = EGameMode::GAME_VANTLE)
{
    static RecordingMode* made = nullptr;
    made = nullptr;
    GameManager::RegisterModeFactory(kind, [] {
        auto mode = std::make_unique<RecordingMode>();
        made = mode.get();
        return mode;
    });
    return made;
}

} // namespace korvane::testing
