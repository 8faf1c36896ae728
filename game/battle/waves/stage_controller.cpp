/*
 * Carries the battle from one stage to the next: Initialize shifts the active stage to last, gives
 * the old map parts back and hands two new ones to the scroller. UpdateState starts or stops that
 * scroller, and Update lowers the countdown while it runs.
 */
#include "game/battle/waves/stage_controller.h"

#include "engine/log/log.h"
#include "game/progression/stages/stage.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_stage.h"

namespace korvane {

void StageController::Initialize(std::shared_ptr<Stage> stage)
{
    LastStage = std::move(ActiveStage);
    ActiveStage = std::move(stage);
    // Done before the null check, so initialising with a null stage also clears the old backdrop.
    ReleaseMapParts();
    if (!ActiveStage)
        return;
    ResourceController* pools = ResourceController::instance();
    if (!pools)
        return;
    const std::string& address = ActiveStage->Row.Addr;
    MapPart* previous = pools->Get<MapPart>(address);
    MapPart* next = pools->Get<MapPart>(address);
    if (!previous || !next)
        engine::Log::Error("No map part under \"" + address + "\" for stage " + ActiveStage->Row.Key);
    m_previousPart = previous;
    m_nextPart = next;
    if (StageScroller* scroller = Scroller.Get())
        scroller->UpdateMap(previous, next);
}

void StageController::ReleaseMapParts()
{
    // Walks pointers to the two members, so the reset below clears the members themselves and a
    // second call finds nothing to release.
    for (engine::Ref<MapPart>* part : {&m_previousPart, &m_nextPart}) {
        if (MapPart* live = part->Get()) {
            if (ResourceController::HasInstance())
                ResourceController::instance()->Release(live);
            live->GetGameObject()->SetActive(false);
        }
        *part = nullptr;
    }
}

void StageController::UpdateState(bool autoScroll)
{
    if (autoScroll == IsAutoScroll)
        return;
    IsAutoScroll = autoScroll;
    if (StageScroller* scroller = Scroller.Get()) {
        if (autoScroll)
            scroller->Run();
        else
            scroller->Stop();
    }
}

void StageController::StartTimer(float time)
{
    Timer.SetValue(time);
    m_timerRunning = true;
}

void StageController::Update()
{
    // With 0.01 left and a frame of 0.016 the value ends at -0.006 and stays there; m_timerRunning
    // remains true until EndTimer.
    if (m_timerRunning && Timer.Value() > 0.0f)
        Timer.SetValue(Timer.Value() - m_time.deltaTime());
}

} // namespace korvane
