/*
 * Ties one control's look and clicks to the feature chosen by its type. Start finds the feature,
 * connects the button and the feature's update signal, then calls the update handler itself so the
 * first look and later ones come from the same code. Clicks come by two routes: the button's
 * signal opens the feature's screen directly, while the pointer event checks the lock first. Both
 * rest on _feature, which stays null when no feature was found.
 */
#include "game/screens/lobby/ui_feature_control.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/player/korvane_player.h"
#include "game/progression/features/feature.h"
#include "game/progression/features/feature_system.h"
#include "game/screens/widgets/const_str.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/rows/row_feature.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_controller.h"

namespace korvane {

void UiFeatureControl::Start()
{
    KorvanePlayer* player = KorvanePlayer::Player();
    FeatureSystem* features = player ? player->FeatureSys() : nullptr;
    Feature* feature = features ? (*features)[type] : nullptr;
    // Leaving here connects nothing and keeps _feature null, so both click handlers do nothing.
    if (!feature)
        return;
    _feature = feature;
    _button = GetComponent<UiButton>();
    if (UiButton* button = _button.Get())
        _click = button->onClick.Connect(
            engine::BindLive(this, [](UiFeatureControl& control, UiButton*) { control.OnClickIcon(); }));
    _updated = feature->onUpdated.Connect(
        engine::BindLive(this, [](UiFeatureControl& control, Feature& updated) { control.OnFeatureUpdated(updated); }));
    _featureUnlocked = feature->IsActive();
    _tabBtn = GetComponent<UiTab>();
    if (!_button && !_tabBtn)
        engine::Log::Warning("feature control " + GetGameObject()->Name() + " has no button");
    OnFeatureUpdated(*feature);
}

void UiFeatureControl::OnDestroy()
{
    _updated.Disconnect();
    _click.Disconnect();
    _feature = nullptr;
}

void UiFeatureControl::OnFeatureUpdated(Feature& feature)
{
    const bool unlocked = feature.IsActive();
    _featureUnlocked = unlocked;
    UiButton* button = _button.Get();
    UiTab* tab = _tabBtn.Get();
    // With neither a button nor a tab the whole object is the indicator, and the three state
    // objects are left alone.
    if (!button && !tab) {
        GetGameObject()->SetActive(unlocked);
        return;
    }
    if (tab)
        tab->SetActivate(unlocked);
    if (button) {
        button->SetEnabled(unlocked);
        button->SetActivate(unlocked);
    }
    engine::GameObject* active = goActive.Get();
    engine::GameObject* inactive = goInactive.Get();
    engine::GameObject* disable = goDisable.Get();
    // Force-disable outranks unlocked. Without a disable object the active and inactive ones keep
    // their present state.
    if (feature.Row.IsForceDisable) {
        if (!disable)
            return;
        if (active)
            active->SetActive(false);
        if (inactive)
            inactive->SetActive(false);
        disable->SetActive(true);
        return;
    }
    if (active)
        active->SetActive(unlocked);
    if (inactive)
        inactive->SetActive(!unlocked);
    // goDisable may be the same object as goInactive; hiding it then would undo the line above for
    // a locked feature.
    if (disable && disable != inactive)
        disable->SetActive(false);
}

void UiFeatureControl::OnPointerClick(engine::PointerEventData& eventData)
{
    (void)eventData;
    // Returns even when no toast can be shown, so a locked feature never reaches ShowUi from here.
    if (_feature && !_feature->IsActive()) {
        if (UiController* ui = UiController::instance())
            ui->ShowToast(LocalizeController::ToLocalize(ConstStr::LK_Feature_Locked), false);
        return;
    }
    if (_feature && isShowUiOnClick)
        _feature->ShowUi();
}

void UiFeatureControl::OnClickIcon()
{
    if (_feature)
        _feature->ShowUi();
}

} // namespace korvane
