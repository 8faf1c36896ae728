#pragma once
// The views of a royal dice's formation effect: its stat pattern drawn over a small board. The
// pattern view lays a checkerboard of cells and, for each new effect, spreads a wave of the pattern
// colour from the effect's centre outwards; cells outside the pattern fade back, pattern cells keep
// the colour and the centre keeps its own. The effect view adds the effect's level text.

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "game/core/grid/grid_records.h"
#include "game/ui/ui_component.h"

namespace engine {
class AssetStore;
class GridLayoutGroup;
class Image;
} // namespace engine

namespace korvane {

class FormationEffect;
class Localizer;

namespace stage_address {
inline constexpr std::string_view kFormationEffectInfo = "UiPrefab/InGame/formation_effect_info.prefab";
inline constexpr std::string_view kFormationEffectCell = "UiPrefab/InGame/formation_effect_cell.prefab";
} // namespace stage_address

class UiFormationEffectExpressionCell : public engine::Behaviour {
public:
    // --- template values ---
    engine::Ref<engine::Image> imgBg;
    engine::Color defaultColor = engine::Color::White();
    float fillDuration = 0.45f;

    void Initialize(engine::Color color);
    // To color after delay seconds, then back to the default colour unless fixColor. A sequence
    // still running from before goes on.
    void RefreshUi(engine::Color color, bool fixColor, float delay);
    // Waits delay seconds of game time, then tweens to color.
    void DelayedRefreshUi(engine::Color color, float delay);
    // The default colour; the running sequence is killed without completing.
    void Clear();

    // The delay the last RefreshUi waited.
    float LastDelay() const { return m_lastDelay; }

private:
    engine::Routine DelayedFill(engine::Color color, float delay);
    engine::Tween FillTo(engine::Color color);

    engine::Sequence m_sequence;
    float m_lastDelay = 0.0f;
};

class UiFormationEffectInfo : public UiComponent {
public:
    // --- template values ---
    engine::Ref<Localizer> localDesc; // optional
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    // The cell template the view copies.
    engine::Ref<UiFormationEffectExpressionCell> cellPrefab;
    GridInfo gridSize{7, 3};
    engine::Color centerColor{1.0f, 0.85f, 0.3f, 1.0f};
    engine::Color validColor{0.4f, 0.8f, 1.0f, 1.0f};
    engine::Color oddColor{0.25f, 0.25f, 0.3f, 1.0f};
    engine::Color evenColor{0.35f, 0.35f, 0.4f, 1.0f};
    float animSpeedScale = 0.15f;

    // Draws the effect when it is another object than the one shown.
    void RefreshUi(const FormationEffect* effect);
    // Builds the checkerboard once.
    void InitializeCells();
    void FillAnim();
    void Clear();

    // The cell at (h, v); none outside the board or before the cells are built.
    UiFormationEffectExpressionCell* CellAt(int h, int v) const;

    void CollectReferences(References& out) const override;

private:
    struct CellInfo {
        GridCoordinate Coord;
        engine::Ref<UiFormationEffectExpressionCell> Cell;
    };

    bool m_built = false;
    // Row by row: (h, v) at v * horizontalCount + h.
    std::vector<CellInfo> m_cells;
    const FormationEffect* m_effect = nullptr;
    std::vector<GridCoordinate> m_effectCoords;
};

class UiFormationEffect : public UiComponent {
public:
    // --- template references ---
    engine::Ref<UiFormationEffectInfo> FormationEffectView;
    engine::Ref<Localizer> LocalLevelBonusDesc;

    // With none the view hides itself; showing it again is the caller's task.
    void RefreshUi(const FormationEffect* effect);
    void OnClickUpgrade() {}

    void CollectReferences(References& out) const override;

private:
    const FormationEffect* m_effect = nullptr;
};

// Registers the pattern view, its cell and the effect view.
void RegisterFormationEffectTemplates(engine::AssetStore& store);

} // namespace korvane
