// IndicatorScatterLine2D: a fan of lines spread evenly over an opening. Its lines are copies of a
// line template placed under it; every frame the fan gives each line its direction, its length,
// its width and the fan's fill, and the lines draw themselves. The fill runs by the fan's own
// timer, and the fan follows the performer's position. Lines added at initialise are removed
// again when the fan goes back to its pool, so a reused fan starts with its template's lines.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/runtime/time.h"
#include "game/battle/presentation/indicator_regions.h"

namespace korvane {

class IndicatorScatterLine2D : public Indicator2D, public IndicatorFill {
public:
    // The address of the line template the fan copies.
    std::string LinePrefabAddr;

    float Length() const { return _length; }
    void SetLength(float value) { _length = value < 0.0f ? 0.0f : value; }
    float Width() const { return _width; }
    void SetWidth(float value) { _width = value < 0.0f ? 0.0f : value; }
    float Arc() const { return _arc; }
    // Wrapped into 0..360.
    void SetArc(float value);

    // Copies the line template `amount` times under the fan.
    void Add(int amount);
    // Destroys the last `amount` children (clamped to the number there are).
    void Remove(int amount);
    // The line template, or none.
    LineRegionBase2D* LinePrefab() const;
    // The lines the fan steered in its last frame.
    const std::vector<engine::Ref<LineRegionBase2D>>& Regions() const { return _regions; }

    void Step(float dt);
    void ClearWhenHide() override;

protected:
    void OnInitialize(const CastingIndicatorParam& param) override;
    void OnEnable() override { CollectRegions(); }
    void Update() override { Step(engine::Time::DeltaTime()); }

private:
    void CollectRegions();

    std::vector<engine::Ref<LineRegionBase2D>> _regions;
    float _length = 3.0f;
    float _width = 1.0f;
    float _arc = 0.0f;
    int _prevCount = 0;
    std::vector<engine::Ref<engine::GameObject>> m_added; // lines Add made, until the next hide
};

} // namespace korvane
