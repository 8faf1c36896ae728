/*
 * Turns a FormationEffect into an animated pattern and its texts. The effect view passes the
 * effect to the pattern view, which builds its cells on the first draw, resets them and asks the
 * effect's coordinate asset for the pattern around the middle cell. Each cell gets a colour, a
 * stay-or-fade flag and a delay, and runs its own tween sequence from there. The pattern view
 * keeps the effect as a plain pointer that FillAnim reads again, so the effect must stay alive
 * while it is shown.
 */
#include "game/screens/stage/ui_formation_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "game/player/formation/formation_effect.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_formation_ability.h"

namespace korvane {

// --- UiFormationEffectExpressionCell ---

void UiFormationEffectExpressionCell::Initialize(engine::Color color)
{
    defaultColor = color;
    if (engine::Image* image = imgBg.Get())
        image->SetColor(color);
}

engine::Tween UiFormationEffectExpressionCell::FillTo(engine::Color color)
{
    // The callbacks hold a Ref and test it on each use, so a tween that outlives the image does
    // nothing instead of touching a dead pointer.
    const engine::Ref<engine::Image> handle(imgBg.Get());
    return engine::TweenManager::Default()
        .To<engine::Color>([handle] { return handle ? handle->GetColor() : engine::Color{}; },
                           [handle](engine::Color value) {
                               if (handle)
                                   handle->SetColor(value);
                           },
                           color, fillDuration)
        .SetLink(this);
}

void UiFormationEffectExpressionCell::RefreshUi(engine::Color color, bool fixColor, float delay)
{
    m_lastDelay = delay;
    if (!imgBg)
        return;
    // FillAnim calls Clear before this, which kills the sequence of the previous effect. With a
    // delay of 0.3 and a fillDuration of 0.45 the cell reaches its colour after 0.75 s, and a cell
    // that is not fixed is back at its default after 1.2 s.
    m_sequence = engine::TweenManager::Default().CreateSequence();
    m_sequence.Append(FillTo(color).SetDelay(delay));
    if (!fixColor)
        m_sequence.Append(FillTo(defaultColor));
    m_sequence.SetLink(this);
}

void UiFormationEffectExpressionCell::DelayedRefreshUi(engine::Color color, float delay)
{
    StartRoutine(DelayedFill(color, delay));
}

engine::Routine UiFormationEffectExpressionCell::DelayedFill(engine::Color color, float delay)
{
    co_await engine::WaitForSeconds(delay);
    if (imgBg)
        FillTo(color);
}

void UiFormationEffectExpressionCell::Clear()
{
    if (engine::Image* image = imgBg.Get())
        image->SetColor(defaultColor);
    m_sequence.Kill(false);
}

// --- UiFormationEffectInfo ---

void UiFormationEffectInfo::CollectReferences(References& out) const
{
    out.emplace_back("gridLayout", gridLayout.Get());
    out.emplace_back("cellPrefab", cellPrefab.Get());
}

void UiFormationEffectInfo::RefreshUi(const FormationEffect* effect)
{
    // Compared by address, so a change inside the same effect object is not redrawn here. Null
    // after a shown effect goes on to FillAnim, which blanks the view.
    if (effect == m_effect)
        return;
    m_effect = effect;
    FillAnim();
}

void UiFormationEffectInfo::InitializeCells()
{
    m_effectCoords.clear();
    m_cells.clear();
    m_built = true;
    // A negative size counts as zero, otherwise the cast in the reserve below would turn it into a
    // huge number.
    const int width = std::max(0, gridSize.horizontalCount);
    const int height = std::max(0, gridSize.verticalCount);
    const UiFormationEffectExpressionCell* cellTemplate = cellPrefab.Get();
    engine::GridLayoutGroup* layout = gridLayout.Get();
    engine::Transform* parent = layout ? layout->GetTransform() : GetTransform();
    if (layout) {
        // The fixed column count makes the layout wrap after width cells, so the row by row
        // creation order matches the coordinates.
        layout->SetConstraint(engine::EGridConstraint::FIXED_COLUMN_COUNT);
        layout->SetConstraintCount(width);
    }
    m_cells.reserve(static_cast<std::size_t>(width * height));
    for (int v = 0; v < height; ++v)
        for (int h = 0; h < width; ++h) {
            UiFormationEffectExpressionCell* cell =
                cellTemplate ? engine::AssetStore::Main().Instantiate(cellTemplate, parent) : nullptr;
            if (cell) {
                cell->GetGameObject()->SetActive(true);
                // Even sums of h and v take evenColor: (0, 0) and (1, 1) are even, (1, 0) is odd.
                cell->Initialize((h + v) % 2 == 0 ? evenColor : oddColor);
            }
            // Stored even when no cell could be made, because CellAt finds its entry by position.
            m_cells.push_back({{h, v}, cell});
        }
}

UiFormationEffectExpressionCell* UiFormationEffectInfo::CellAt(int h, int v) const
{
    if (!m_built || h < 0 || v < 0 || h >= gridSize.horizontalCount || v >= gridSize.verticalCount)
        return nullptr;
    // On a board 7 wide, (2, 1) is entry 1 * 7 + 2 = 9. The size test after it covers a gridSize
    // changed since the cells were built.
    const auto index = static_cast<std::size_t>(v * gridSize.horizontalCount + h);
    return index < m_cells.size() ? m_cells[index].Cell.Get() : nullptr;
}

void UiFormationEffectInfo::FillAnim()
{
    if (!m_built)
        InitializeCells();
    // Cleared before the early return, so an effect without a pattern leaves an empty board rather
    // than the previous one.
    Clear();
    if (!m_effect || !m_effect->CoordsAsset)
        return;
    // A pattern is authored around its own centre on a larger sheet: it is drawn around the
    // view's middle cell, where the dice stands on the board, and clipped to the view.
    const GridCoordinate center{gridSize.horizontalCount / 2, gridSize.verticalCount / 2};
    m_effectCoords = m_effect->CoordsAsset->GetRelativeCoord(gridSize, center);
    for (const CellInfo& info : m_cells) {
        UiFormationEffectExpressionCell* cell = info.Cell.Get();
        if (!cell)
            continue;
        const GridCoordinate at = info.Coord;
        const bool inPattern = std::find(m_effectCoords.begin(), m_effectCoords.end(), at) != m_effectCoords.end();
        // Cells outside the pattern get validColor too, but not fixed: the wave passes over them
        // and they fade back.
        engine::Color color = validColor;
        bool fixed = inPattern;
        if (at == center) {
            color = centerColor;
            fixed = true;
        }
        // The delay grows with the straight distance from the centre. On a 7 by 3 board the centre
        // is (3, 1), so at a scale of 0.15 the cell (6, 1) starts after 0.45 s and the corner (0,
        // 0) after about 0.47 s.
        const float dh = static_cast<float>(at.h - center.h);
        const float dv = static_cast<float>(at.v - center.v);
        cell->RefreshUi(color, fixed, std::sqrt(dh * dh + dv * dv) * animSpeedScale);
    }
    if (Localizer* desc = localDesc.Get(); desc && m_effect->RowAbility)
        desc->SetKeyWithArgs(m_effect->RowAbility->DescKey, {m_effect->RowAbility->DefaultValue});
}

void UiFormationEffectInfo::Clear()
{
    m_effectCoords.clear();
    for (const CellInfo& info : m_cells)
        if (UiFormationEffectExpressionCell* cell = info.Cell.Get())
            cell->Clear();
    if (Localizer* desc = localDesc.Get())
        desc->SetText({});
}

// --- UiFormationEffect ---

void UiFormationEffect::CollectReferences(References& out) const
{
    out.emplace_back("FormationEffect", FormationEffectView.Get());
    out.emplace_back("LocalLevelBonusDesc", LocalLevelBonusDesc.Get());
}

void UiFormationEffect::RefreshUi(const FormationEffect* effect)
{
    m_effect = effect;
    if (!effect) {
        GetGameObject()->SetActive(false);
        return;
    }
    // For an effect already shown the pattern view returns early, so a new level redraws the text
    // below without replaying the wave.
    if (UiFormationEffectInfo* view = FormationEffectView.Get())
        view->RefreshUi(effect);
    if (Localizer* desc = LocalLevelBonusDesc.Get(); desc && effect->RowAbility)
        desc->SetKeyWithArgs(effect->RowAbility->DescKey, {effect->ValueRichText(effect->ActiveLevel)});
}

} // namespace korvane
