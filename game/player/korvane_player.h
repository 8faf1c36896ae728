#pragma once
// The player object: part of the entry scene and kept for the whole run. As the start-up load
// target it first loads every data table and starts the game clock, then restores its systems in
// 19 load steps. Each step waits one frame and loads nothing until its system exists. When the
// application pauses it saves the game settings and writes the preference store.

#include <string>
#include <vector>

#include "game/core/singleton/singleton.h"
#include "game/services/loading/data_loader.h"

namespace korvane {

class KorvanePlayer : public SceneSingleton<KorvanePlayer>, public IDataLoadTarget {
public:
    // The names of the load steps, in the order they run.
    static const std::vector<std::string>& LoadStepNames();

    // The player object of the run, or none.
    static KorvanePlayer* Player() { return HasInstance() ? instance() : nullptr; }

    void OnPreLoad() override;
    void OnPostLoad() override;
    std::vector<LoadSequenceDelegate> GetLoadSequences() override;

    // Stops the game clock's timers and destroys its object.
    void Dispose();

    bool IsInitialized() const { return m_initialized; }
    // The highest account level: the number of AccountLevel rows (set by the preparation).
    int MaxAccountLevel() const { return m_maxAccountLevel; }
    // The steps that have run, by name (for the loading screen and the tests).
    const std::vector<std::string>& LoadedSteps() const { return m_loadedSteps; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine LoadStep(std::string name);

    bool m_initialized = false;
    int m_maxAccountLevel = 0;
    std::vector<std::string> m_loadedSteps;
};

} // namespace korvane
