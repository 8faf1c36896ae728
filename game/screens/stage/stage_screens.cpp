// The formation popup's template, and the registration of every stage screen: the HUD, the stage
// popups (formation, result, pause, merge, dice info) and the board. The HUD and the popup roots
// are built inactive, so each wakes when it is first shown; the popup roots lie over the screen
// they open on and take the touches behind them.

#include "game/player/formation/formation_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/stage_templates.h"
#include "game/screens/stage/ui_dice_inventory.h"
#include "game/screens/stage/ui_filter_view.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_grade_result.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_hud.h"
#include "game/screens/stage/ui_slot_effect_gacha.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

// The dice-info popup over the editor while the player holds a dice.
engine::Ref<UiDiceInfoPopup>& ShownDiceInfo()
{
    static engine::Ref<UiDiceInfoPopup> shown;
    return shown;
}

DiceInfoView EditorDiceInfoView()
{
    DiceInfoView view;
    view.show = [](DiceClass& dice, const FormationEffect* applied) {
        UiController* ui = UiController::instance();
        if (!ui)
            return;
        auto data = std::make_shared<DiceInfoPopupData>();
        data->Dice = &dice;
        data->EffectApplied = applied;
        if (KorvanePlayer* player = KorvanePlayer::Player(); player && player->FormationSys())
            data->OwnEffect = player->FormationSys()->EffectOf(dice);
        if (UiDiceInfoPopup* popup = ShownDiceInfo().Get(); popup && popup->GetGameObject()->ActiveInHierarchy()) {
            popup->ShowWithData(ViewData(data), false); // another dice picked up while it shows
            return;
        }
        // Where its template puts it, on the HUD's canvas with the editor: an overlay would suspend
        // the selection that holds the dice.
        UiDiceInfoPopup* popup =
            ui->ShowPopup<UiDiceInfoPopup>(stage_address::kDiceInfoPopup, EPopupViewType::ORIGIN, data);
        if (popup && !popup->GetTransform()->Parent() && UiHud::HasInstance())
            popup->GetTransform()->SetParent(UiHud::instance()->GetTransform(), false);
        ShownDiceInfo() = popup;
    };
    view.hide = [] {
        if (UiDiceInfoPopup* popup = ShownDiceInfo().Get())
            UiPopup::HidePopup(popup);
    };
    view.isShown = [] {
        const UiDiceInfoPopup* popup = ShownDiceInfo().Get();
        return popup && popup->GetGameObject()->ActiveInHierarchy();
    };
    return view;
}

} // namespace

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
    RegisterRewardViewTemplates(store);
    RegisterSlotEffectGachaTemplates(store);
    RegisterGradeResultTemplates(store);
    UiFormationPopup::SetDiceInfoView(EditorDiceInfoView());
}

} // namespace korvane
