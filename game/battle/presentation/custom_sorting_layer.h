// CustomSortingLayer: orders a 2D body's sprites by its height on screen, so that a body lower on
// the screen draws in front. Each physics step the sorting order of every recorded renderer is
// its recorded order + AddLayer − (the collider's bottom y, or top with FlipSortingY, × 1000
// truncated). A monster body sets AddLayer from its spawn index.
#pragma once

#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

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
    // What the collider's bounds are computed from: the shape's own values and the local
    // placement of every transform from the body up to its root. The bounds are a pure function
    // of these, so a step that finds them bit for bit as at the last sort reuses the last bounds
    // (a standing body costs a few compares instead of a walk up its parents per step).
    struct BoundsInputs {
        static constexpr std::size_t kMaxLevels = 4; // deeper bodies are measured every step
        struct Level {
            const engine::Transform* transform = nullptr;
            float placement[10] = {}; // local position, rotation, scale
        };
        float shape[5] = {}; // offset, sizes, capsule direction
        engine::EShape2D type = engine::EShape2D::CIRCLE;
        std::size_t levels = 0;
        std::array<Level, kMaxLevels> level{};
    };
    // Reads the inputs of the collider; false when the body sits too deep to be kept.
    static bool ReadBoundsInputs(const engine::Collider2D& collider, BoundsInputs& out);
    static bool SameInputs(const BoundsInputs& a, const BoundsInputs& b);

    int m_addLayer = 10;
    int m_baseAddLayer = 10;
    std::vector<SortingLayerData> m_sortingLayerDatas;
    engine::Ref<engine::Collider2D> m_collider;
    bool m_init = false;
    // The bounds of the last sort and what they were made from; m_boundsValid is false until the
    // first sort and whenever the inputs could not be kept.
    BoundsInputs m_boundsInputs;
    BoundsInputs m_scratchInputs;
    float m_boundsMinY = 0.0f;
    float m_boundsMaxY = 0.0f;
    bool m_boundsValid = false;
};

} // namespace korvane
