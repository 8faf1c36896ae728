/*
 * Runs the skill page on one pooled cell at a time: a reload gives the held cell back and takes a
 * new one into the layout row, and a refresh then writes the shown dice's skill into it. A refresh
 * with no cell held draws nothing, so ReloadData has to come before RefreshUi.
 */
#include "game/screens/lobby/dice/ui_dice_skill_tab.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_group.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/screens/widgets/ui_skill_info.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {

// --- UiDiceSkillCellView -----------------------------------------------------------------------------

void UiDiceSkillCellView::RefreshUi(const DiceInfo* diceInfo, const Vessa::RowSkill* skill, int skillLevel)
{
    (void)diceInfo;
    if (UiDiceSkillInfo* info = skillInfo.Get())
        info->RefreshUi(skill, skillLevel);
}

// --- UiTabViewDiceSkill ------------------------------------------------------------------------------

void UiTabViewDiceSkill::OnInitialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    // The template's placeholders go: the row holds the pooled cell only.
    engine::LayoutGroup* row = layoutGroup.Get();
    if (!row)
        return;
    // Gathered before any is destroyed: removing children while walking the holder by index would
    // shift the later ones down and skip some.
    std::vector<engine::GameObject*> children;
    engine::Transform* holder = row->GetTransform();
    for (std::size_t i = 0; i < holder->ChildCount(); ++i)
        children.push_back(holder->GetChild(i)->GetGameObject());
    for (engine::GameObject* child : children)
        engine::Object::DestroyImmediate(child);
}

void UiTabViewDiceSkill::ReleaseCell()
{
    if (UiDiceSkillCellView* cell = _activeSkillInfo.Get())
        if (ResourceController* pools = ResourceController::instance())
            pools->Release(cell);
    _activeSkillInfo = nullptr;
}

void UiTabViewDiceSkill::ReloadData()
{
    OnInitialize(); // once, on the first kind: the template references are bound by then
    // The old cell goes back before the new one is asked for, so the page holds one at most, and
    // none when the row or the pool is absent.
    ReleaseCell();
    engine::LayoutGroup* row = layoutGroup.Get();
    ResourceController* pools = ResourceController::instance();
    if (!row || !pools)
        return;
    if (auto* cell = pools->Get<UiDiceSkillCellView>(dice_address::kDiceSkillCellView, row->GetTransform())) {
        cell->GetTransform()->SetParent(row->GetTransform(), false);
        _activeSkillInfo = cell;
    }
}

void UiTabViewDiceSkill::RefreshUi()
{
    const DiceInfo* info = m_data.get();
    UiDiceSkillCellView* cell = _activeSkillInfo.Get();
    if (!info || !cell)
        return;
    // The dice picked for display wins and the leader stands in when none is picked; skill row and
    // level are then read from that same dice.
    const DiceClass* shown = info->CurInfoDice() ? info->CurInfoDice() : &info->LeaderDice();
    if (const Vessa::RowSkill* skill = shown->DiceSkillRow())
        cell->RefreshUi(info, skill, shown->SkillLevel());
}

void UiTabViewDiceSkill::Clear() { ReleaseCell(); }

} // namespace korvane
