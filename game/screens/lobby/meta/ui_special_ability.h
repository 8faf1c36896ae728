#pragma once
// The SPECIAL_ABILITY tab: the special-ability tree on a board that scrolls both ways.
//
//   UiTabViewSpecialAbility    the trophy counter over the board; every selection scrolls to the
//                              ability to master next, and an opened info panel is scrolled into
//                              view whole.
//   UiSpecialAbilityBoard      one slot per ability at its tier (column) and step (row), a line from
//                              each ability to the one it requires, and a separator above the last
//                              slot before each higher condition level, shown while the player is
//                              below that level. The board grows to hold every slot.
//   UiSpecialAbilitySlot       one ability: its tier frame, its icon, dimmed until mastered, its
//                              badge while it can be mastered; a press opens the info panel.
//   UiSpecialAbilityInfoPopup  the one info panel: name, description, the first unmet requirement,
//                              the cost and the master button; a master fills the slot's line over
//                              0.5 s and hides the panel.
//   UiSpecialAbilityStepNode   a row of tierMax slots holding one step's abilities by tier.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "engine/ui/event_interfaces.h"
#include "game/core/events/subscriber.h"
#include "game/player/special_ability/special_ability.h"
#include "game/player/special_ability/special_ability_system.h"
#include "game/ui/effects/ui_effect_motion.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace engine {
class AssetStore;
class GameObject;
class Image;
class LayoutGroup;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine

namespace korvane {

class Localizer;
class RedDotBehaviour;
class UiControlScrollRect;
class UiCurrency;
class UiCurrencyCost;
class UiSeperator;

namespace special_ability_address {
inline constexpr std::string_view kSlot = "UiPrefab/Contents/SpecialAbility/ui_special_ability_slot.prefab";
inline constexpr std::string_view kLine = "UiPrefab/Common/ui_line_linked.prefab";
inline constexpr std::string_view kSeparator = "UiPrefab/Contents/SpecialAbility/ui_special_ability_seperator.prefab";
} // namespace special_ability_address

class UiSpecialAbilitySlot : public UiComponent, public IUiLineLinkable, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::GameObject> goEnable;
    engine::Ref<engine::RectTransform> rtIconRoot;
    std::vector<engine::Ref<engine::Image>> imgTier;
    engine::Ref<engine::Image> imgDim;
    engine::Ref<RedDotBehaviour> redDot;
    engine::Ref<engine::RectTransform> lineRoot;
    engine::Signal<UiSpecialAbilitySlot*> onClicked;

    engine::Transform* LineRoot() const override;
    engine::Vector2 GetLinePosAnchored() const override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void RefreshUi(SpecialAbility* ability);
    void Initialize();
    void Clear();
    void InternalRefresh();
    void SetLineLinked(UiLineLinked* line);
    bool TryMaster();
    void OnSpecialAbilityUpdated() { InternalRefresh(); }

    SpecialAbility* Ability() const { return _ability; }
    UiLineLinked* LineLinked() const { return _lineLinked.Get(); }
    engine::GameObject* AbilityIcon() const { return _rtAbilityIcon.Get(); }

protected:
    void OnDestroy() override { Clear(); }

private:
    SpecialAbility* _ability = nullptr;
    engine::Ref<UiLineLinked> _lineLinked;
    engine::Ref<engine::GameObject> _rtAbilityIcon;
    engine::ScopedConnection _updated;
};

class UiSpecialAbilityInfoPopup : public UiComponent, public engine::IPointerDownHandler {
public:
    engine::Ref<Localizer> localName;
    engine::Ref<Localizer> localDesc;
    engine::Ref<UiCurrencyCost> currencyCost;
    engine::Ref<UiText> txtRequire;
    engine::Ref<UiButton> btnMaster;
    engine::Ref<engine::GameObject> panelDesc;
    engine::Ref<engine::GameObject> panelBtn;
    engine::Ref<engine::LayoutGroup> layoutGroup;
    // The panel's size with both parts shown.
    engine::Rect FullSizeRect;

    // The one panel of the scene; none before one is made or after it is gone.
    static UiSpecialAbilityInfoPopup* instance() { return s_instance.Get(); }

    void ShowAbility(UiSpecialAbilitySlot* slot);
    void ActiveShow(bool show);
    void RefreshUi();
    void RefreshDesc();
    void OnClickActivation();
    // A press on the panel stays with it rather than reaching the board under it.
    void OnPointerDown(engine::PointerEventData&) override {}

    UiSpecialAbilitySlot* Slot() const { return _uiSlot.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<UiSpecialAbilityInfoPopup> s_instance;
    engine::Ref<UiSpecialAbilitySlot> _uiSlot;
    SpecialAbility* _ability = nullptr;
    engine::Ref<UiScaleTweenAnim> _tweenAnim;
};

class UiSpecialAbilityBoard : public UiComponent, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::RectTransform> lineRoot;
    engine::Ref<engine::RectTransform> slotRoot;
    int tierMax = 3;
    float slotWidth = 200.0f;
    float slotHeight = 200.0f;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float spacingHorz = 0.0f;
    float spacingVert = 0.0f;
    engine::Signal<UiSpecialAbilityInfoPopup*> onPopupActive;

    void Build(SpecialAbilitySystem* sys);
    engine::Vector2 GetShouldMasterSlotPos() const;
    void UpdateSeperatorActivation(int level);
    void OnSlotClicked(UiSpecialAbilitySlot* slot);
    void OnPlayerLevelUpdated(int level) { UpdateSeperatorActivation(level); }
    void OnPointerDown(engine::PointerEventData& eventData) override;

    const std::vector<engine::Ref<UiSpecialAbilitySlot>>& Slots() const { return _slots; }
    const std::map<int, engine::Ref<UiSeperator>>& Seperators() const { return _seperators; }
    UiSpecialAbilitySlot* SlotOf(const SpecialAbility* ability) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _subscriber.reset(); }

private:
    SpecialAbilitySystem* _system = nullptr;
    std::vector<engine::Ref<UiSpecialAbilitySlot>> _slots;
    std::map<int, engine::Ref<UiSeperator>> _seperators;
    std::unique_ptr<Subscriber> _subscriber;
};

class UiTabViewSpecialAbility : public UITabViewDataBased<SpecialAbilitySystem> {
public:
    engine::Ref<UiSpecialAbilityBoard> board;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<UiCurrency> UiTrophy;
    engine::Ref<UiControlScrollRect> controlScrollRect;

    void OnInitialize() override;
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override {}
    void Dispose() override {}

    void OnInfoPopupActivate(UiSpecialAbilityInfoPopup* panel);

private:
    engine::Routine JumpTo();

    engine::ScopedConnection _popupActive;
};

class UiSpecialAbilityStepNode : public UiComponent {
public:
    engine::Ref<engine::LayoutGroup> layoutGroup;
    int tierMax = 3;

    void RefreshUi(const SpecialAbilityStepNode& stepNode);
    const std::vector<engine::Ref<UiSpecialAbilitySlot>>& SlotViews() const { return _slots; }

private:
    std::vector<engine::Ref<UiSpecialAbilitySlot>> _slots;
};

namespace ui {
class Node;
} // namespace ui
// The SPECIAL_ABILITY tab's page under the lobby's pager.
ui::Node SpecialAbilityTabNode(std::string name);
void RegisterSpecialAbilityTemplates(engine::AssetStore& store);

} // namespace korvane
