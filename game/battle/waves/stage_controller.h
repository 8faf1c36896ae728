#pragma once
// The stage scene's stage controller: the stage being played and the one before, the play area,
// the stage countdown and the scrolling backdrop (two map pieces taken from the pools under the
// stage row's Addr each time a stage is initialised).

#include <memory>

#include "engine/reactive/reactive_property.h"
#include "game/battle/motion/formation_records.h"
#include "game/battle/waves/map_part.h"
#include "game/core/singleton/singleton.h"
#include "game/core/time/time_system.h"

namespace korvane {

class Stage;

class StageController : public SceneSingleton<StageController> {
public:
    // The stage becomes the active one (the active one the last) and gets a new backdrop.
    void Initialize(std::shared_ptr<Stage> stage);
    // Runs or stops the scroller when the value changes.
    void UpdateState(bool autoScroll);
    // Timer = time seconds; the countdown runs (a value at or below 0 never changes).
    void StartTimer(float time);
    // The countdown stops; the value stays.
    void EndTimer() { m_timerRunning = false; }
    void SetTimeValue(float val) { Timer.SetValue(val); }
    bool IsTimerRunning() const { return m_timerRunning; }

    std::shared_ptr<Stage> ActiveStage;
    std::shared_ptr<Stage> LastStage;
    StageAreaInfo Area;
    bool IsAutoScroll = false;
    engine::Ref<StageScroller> Scroller;
    // Seconds left of the countdown; may end below 0 by one frame's time.
    engine::ReactiveProperty<float> Timer{0.0f};

protected:
    void Awake() override { (void)instance(); }
    void Update() override;

private:
    void ReleaseMapParts();

    TimeController m_time;
    bool m_timerRunning = false;
    engine::Ref<MapPart> m_previousPart;
    engine::Ref<MapPart> m_nextPart;
};

} // namespace korvane
