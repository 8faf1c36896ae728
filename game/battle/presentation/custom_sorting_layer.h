// CustomSortingLayer: orders a 2D body's sprites by its height on screen, so that a body lower on
// the screen draws in front. Each physics step the sorting order of every recorded renderer is
// its recorded order + AddLayer − (the collider's bottom y, or top with FlipSortingY, × 1000
// truncated). A monster body sets AddLayer from its spawn index.
#pragma once

#include <array>
#include <cstdint>
#include <span>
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

    std::span<const SortingLayerData> SortingLayerDatas() const { return {Datas(), std::size_t{m_dataCount}}; }

protected:
    void Awake() override { Initialize(); }
    void FixedUpdate() override { Sort(); }

private:
    // The collider's own values its bounds are made from (with its object's placement).
    static void ReadShape(const engine::Collider2D& collider, float (&out)[6]);
    // Every body of a crowd sits apart in memory, and a sort reads the sorter, then its collider
    // and its transform, each a miss of the cache when it comes. The sorters run in the same
    // order every physics step, so each step notes, in that order, where each sorter and what it
    // reads lie, and a sort fetches the lines of the sorters a few places after it as the step
    // before noted them. Only hints (a hint never faults, so a stale address is harmless):
    // nothing is read through the notes.
    void FetchAhead(const engine::Collider2D* collider);

    // A body has one or two renderers: they are kept in the object itself, so a sort reads no
    // storage of its own beside it; more go to m_moreDatas.
    static constexpr std::size_t kInlineDatas = 2;
    const SortingLayerData* Datas() const
    {
        return m_dataCount <= kInlineDatas ? m_inlineDatas.data() : m_moreDatas.data();
    }

    // What every sort reads comes first, together: with one renderer, in two cache lines.
    engine::Ref<engine::Collider2D> m_collider;
    // The collider's transform, which is the body's own (kept once: read while the collider lives).
    const engine::Transform* m_placement = nullptr;
    // The bounds below were made from this placement of the collider and m_boundsShape. A
    // standing body then costs a few compares a step.
    PlacementKey m_boundsPlacement;
    int m_addLayer = 10;
    float m_boundsMinY = 0.0f;
    float m_boundsMaxY = 0.0f;
    float m_boundsShape[6] = {};
    std::uint32_t m_dataCount = 0;
    std::uint32_t m_step = 0; // the step (as FetchAhead counts them) this sorter last sorted in
    std::array<SortingLayerData, kInlineDatas> m_inlineDatas{};
    std::vector<SortingLayerData> m_moreDatas;
    int m_baseAddLayer = 10;
    bool m_init = false;
};

} // namespace korvane
