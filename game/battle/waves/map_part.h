#pragma once
// The scrolling backdrop of a stage: two pooled map pieces (MapPart) that the StageScroller moves
// downwards, putting the lower piece back on top once it has left by its whole height, so the
// background never ends.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/tilemap.h"
#include "game/core/time/time_system.h"
#include "game/services/assets/i_pool_object.h"

namespace korvane {

class MapPart : public engine::Behaviour, public IPoolObject {
public:
    void OnGetFromPool() override { GetGameObject()->SetActive(true); }
    void OnReleaseFromPool() override {}
    void ClearWhenHide() override {}
    void OnDestroyFromPool() override {}

    // Shrinks the tilemap's bounds to its used cells, when there is a tilemap.
    void CompressBounds();
    // The tilemap's size in cells, else the local scale.
    engine::Vector3 Size() const;
    engine::Transform* Trans() const { return GetTransform(); }

    engine::Ref<engine::Tilemap> Tilemap;
};

class StageScroller : public engine::Behaviour {
public:
    // The piece on screen and the one above it, both parented to the scroller.
    void UpdateMap(MapPart* part, MapPart* next);
    void Run() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }
    void Clear() {}

    MapPart* CurPart() const { return m_curPart.Get(); }
    MapPart* NextPart() const { return m_nextPart.Get(); }

    engine::Ref<MapPart> Map;
    engine::Vector2 ScrollSpeed{0.0f, -1.0f}; // world units per second before SpeedScale
    float SpeedScale = 1.0f;

protected:
    void Awake() override;
    void Start() override { SetEnabled(true); }
    void Update() override;

private:
    engine::Ref<MapPart> m_curPart;
    engine::Ref<MapPart> m_nextPart;
    TimeController m_time;
};

} // namespace korvane
