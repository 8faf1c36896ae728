// The skill page's templates: the skill cell (one skill panel) and the page, a horizontal row the
// cell is put into.

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/ui/layout_group.h"
#include "game/player/dice/dice_info.h"
#include "game/screens/lobby/dice/ui_dice_skill_tab.h"
#include "game/screens/widgets/ui_skill_info.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {

namespace {

constexpr engine::Vector2 kCellSize{1000.0f, 320.0f};

// One constant sizes the panel, the cell and its layout element, so a change to it keeps the three
// in step.
ui::Node SkillCellTemplate()
{
    return ui::Rect("ui_dice_skill_cellview", {SkillInfoNode("skillInfo", kCellSize).Stretch()})
        .Size(kCellSize)
        .LayoutSize(kCellSize.x, kCellSize.y)
        .Controller<UiDiceSkillCellView>({{"skillInfo", &UiDiceSkillCellView::skillInfo}});
}

// The row does not expand its children, so the cell keeps its 1000 by 320; against the page's 1040
// by 400 that leaves 40 of width and 80 of height spare.
ui::Node SkillTabTemplate()
{
    // The binding path below is spelled from the node names, so renaming viewRoot or layoutGroup
    // means changing the path too.
    return ui::Rect("ui_tab_dice_skill",
                    {ui::Panel("viewRoot",
                               {ui::HorizontalLayout("layoutGroup")
                                    .Stretch()
                                    .Spacing(20.0f)
                                    .ExpandChildren(false, false)
                                    .ChildAlignment(engine::EChildAlignment::MIDDLE_CENTER)})})
        .Size({1040.0f, 400.0f})
        .Controller<UiTabViewDiceSkill>({{"viewRoot/layoutGroup", &UiTabViewDiceSkill::layoutGroup}});
}

} // namespace

void RegisterDiceSkillTabTemplates(engine::AssetStore& store)
{
    // This is the address ReloadData asks the pool for.
    ui::RegisterTemplate(store, std::string(dice_address::kDiceSkillCellView), SkillCellTemplate);
    ui::RegisterTemplate(store, std::string(dice_address::kTabDiceSkill), SkillTabTemplate);
}

} // namespace korvane
