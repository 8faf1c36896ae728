// The formation popup's template, and the registration of every stage screen: the HUD, the stage
// popups (formation, result, pause, merge, dice info) and the board. The HUD and the popup roots
// are built inactive, so each wakes when it is first shown; the popup roots lie over the screen
// they open on and take the touches behind them.

#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/stage_templates.h"
#include "game/screens/stage/ui_dice_inventory.h"
#include "game/screens/stage/ui_filter_view.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_hud.h"
#include "game/screens/stage/ui_slot_effect_gacha.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

void RegisterStageScreenTemplates(engine::AssetStore& store)
{
    SetStageViewLookup([]() -> IStageView* { return UiHud::HasInstance() ? UiHud::instance() : nullptr; });
    ui::RegisterTemplate(store, std::string(stage_address::kHud), stage_templates::HudTemplate);
    RegisterFormationPopupTemplate(store);
    ui::RegisterTemplate(store, std::string(stage_address::kResultPopup), stage_templates::ResultPopupTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kPausePopup), stage_templates::PausePopupTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kMergePopup), stage_templates::MergePopupTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kDiceInfoPopup), stage_templates::DiceInfoPopupTemplate);
    RegisterGridTemplates(store);
    RegisterFormationTemplates(store);
    RegisterDiceInventoryTemplates(store);
    RegisterFilterViewTemplates(store);
    RegisterDiceWidgetTemplates(store);
    RegisterSlotEffectGachaTemplates(store);
}

} // namespace korvane
