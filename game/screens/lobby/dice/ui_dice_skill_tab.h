#pragma once
// The skill page of a dice kind: one skill cell, taken from the object pool for each kind handed
// over, shows the active skill of the kind's display dice in a horizontal row.

#include <string_view>

#include "engine/core/ref.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_tab_view.h"

namespace engine {
class AssetStore;
class LayoutGroup;
} // namespace engine

namespace Vessa {
struct RowSkill;
} // namespace Vessa

namespace korvane {

class DiceInfo;
class UiDiceSkillInfo;

namespace dice_address {
inline constexpr std::string_view kDiceSkillCellView = "UiPrefab/Dice/ui_dice_skill_cellview.prefab";
inline constexpr std::string_view kTabDiceSkill = "UiPrefab/Dice/ui_tab_dice_skill.prefab";
} // namespace dice_address

class UiDiceSkillCellView : public UiComponent {
public:
    engine::Ref<UiDiceSkillInfo> skillInfo;

    // The skill of that row at that skill level.
    void RefreshUi(const DiceInfo* diceInfo, const Vessa::RowSkill* skill, int skillLevel);
};

class UiTabViewDiceSkill : public UITabViewDataBased<DiceInfo> {
public:
    engine::Ref<engine::LayoutGroup> layoutGroup;

    void OnInitialize() override;
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void Dispose() override {}

    UiDiceSkillCellView* ActiveSkillInfo() const { return _activeSkillInfo.Get(); }

private:
    void ReleaseCell();

    engine::Ref<UiDiceSkillCellView> _activeSkillInfo;
    // Never filled: the kinds have no passive skill to show.
    engine::Ref<UiDiceSkillCellView> _passiveSkillInfo;
    bool m_initialized = false;
};

// The skill cell and the skill page.
void RegisterDiceSkillTabTemplates(engine::AssetStore& store);

} // namespace korvane
