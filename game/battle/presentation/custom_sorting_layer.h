// CustomSortingLayer: orders a 2D body's sprites by its height on screen, so that a body lower on
// the screen draws in front. Each physics step the sorting order of every recorded renderer is
// its recorded order + AddLayer − (the collider's bottom y, or top with FlipSortingY, × 1000
// truncated). A monster body sets AddLayer from its spawn index.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/presentation/placement_key.h"

namespace korvane {

struct SortingLayerData {
    engine::Ref<engine::SpriteRenderer> Renderer;
    int Layer = 0; // sorting layer id
    int Order = 0; // sorting order when recorded
};

class CustomSortingLayer : public engine::Behaviour {
public:
    // The authored value (default 10) is kept as the base of UpdateLayer.
    int AddLayer() const { return m_addLayer; }
    void SetAddLayer(int value) { m_addLayer = value; }
    bool FlipSortingY = false;

    // Once: takes the body's collider and records every sprite renderer under the body (inactive
    // ones too) with its layer and order, each then ordered at AddLayer + its recorded order.
    void Initialize();
    // AddLayer = the authored value × index, the same on every call (a reused body does not drift).
    void UpdateLayer(int index);
    // The sort of one physics step (run by FixedUpdate).
    void Sort();

    const std::vector<SortingLayerData>& SortingLayerDatas() const { return m_sortingLayerDatas; }

protected:
    void Awake() override { Initialize(); }
    void FixedUpdate() override { Sort(); }

private:
    // The collider's own values its bounds are made from (with its object's placement).
    static void ReadShape(const engine::Collider2D& collider, float (&out)[6]);

    int m_addLayer = 10;
    int m_baseAddLayer = 10;
    std::vector<SortingLayerData> m_sortingLayerDatas;
    engine::Ref<engine::Collider2D> m_collider;
    bool m_init = false;
    // The bounds of the last sort and what they were made from: the collider's placement and
    // shape. A standing body then costs a few compares a step instead of a walk up its parents.
    PlacementKey m_boundsPlacement;
    float m_boundsShape[6] = {};
    float m_boundsMinY = 0.0f;
    float m_boundsMaxY = 0.0f;
};

} // namespace korvane
