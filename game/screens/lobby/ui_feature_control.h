#pragma once
// UiFeatureControl: ties a button or a tab to a content feature. It shows the unlocked, locked or
// force-disabled look, refuses a click on a locked feature with the "toast_popup_lock" toast and,
// when asked, opens the feature's screen. A feature unlocked while the control is shown changes its
// look at once. Without a player or a feature of its type it stays as the template made it.

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/event_interfaces.h"
#include "game/tables/rows/shared_enums.h"
#include "game/ui/ui_component.h"

#include "game/ui/ui_button.h"

namespace engine {
class GameObject;
} // namespace engine

namespace korvane {

class Feature;
class UiTab;

class UiFeatureControl : public UiComponent, public engine::IPointerClickHandler {
public:
    EFeature type = EFeature::NONE;
    engine::Ref<engine::GameObject> goActive;
    engine::Ref<engine::GameObject> goInactive;
    engine::Ref<engine::GameObject> goDisable;
    bool isShowUiOnClick = false;

    void OnFeatureUpdated(Feature& feature);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnClickIcon();

    bool FeatureUnlocked() const { return _featureUnlocked; }
    Feature* BoundFeature() const { return _feature; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<UiButton> _button;
    engine::Ref<UiTab> _tabBtn;
    Feature* _feature = nullptr;
    bool _featureUnlocked = false;
    engine::ScopedConnection _updated;
    engine::ScopedConnection _click;
};

} // namespace korvane
