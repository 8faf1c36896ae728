#pragma once
// Two-state and utility widgets the screens place in their templates:
//
//   UiOnOff          a two-state mark; a click toggles it (only with RaycastTarget, never with
//                    FixSelect), plays its click sound and raises onUpdate. RefreshUi sets it
//                    silently.
//   UiOnOffGroup     marks of which one is on unless AllowMultiple; turning the lit member off
//                    leaves none on. Its handler goes on each member once, however often it is
//                    initialised.
//   UiLock           a lock / unlock pair of looks.
//   UiInfoBtn        opens its info panel through the screen controller, or closes it when shown.
//   UiSeperator, UiSeperatorCellView  a separator label and an empty list cell.
//   UiControlScrollRect  scrolls its scroll view so that a point comes into view; an axis whose
//                    content does not overhang the viewport keeps its position.
//   UiDropDownMenu, UiDropDownItem  data only.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_interfaces.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_text.h"

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

namespace korvane {

class UiInfoPopup;

inline constexpr const char* kMarkClickSfx = "Sound/fx_ui_button_click.wav";

class UiOnOff : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    bool RaycastTarget = false;
    bool FixSelect = false;
    bool IsOn = false;
    std::string AddrClickSfx = kMarkClickSfx;
    engine::Delegate<void(UiOnOff*)> onUpdate;

    void RefreshUi(bool on);
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

class UiOnOffGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<UiOnOff>> Members;
    bool AllowMultiple = false;
    engine::Signal<UiOnOff*> onUpdated;

    // Nothing without members or with select past them; a negative select turns every member off.
    void Initialize(int select);
    bool AnyOn() const;
    void OnMemberUpdated(UiOnOff* member);

private:
    std::vector<std::pair<engine::Ref<UiOnOff>, engine::ScopedConnection>> m_hooked;
};

class UiLock : public UiComponent {
public:
    engine::Ref<engine::GameObject> UnLock;
    engine::Ref<engine::GameObject> Lock;

    void RefreshUi(bool unlock);
};

class UiInfoBtn : public engine::Behaviour {
public:
    engine::Ref<UiInfoPopup> InfoPopup;
    std::string AddrClickSfx = kMarkClickSfx;

    void OnClick();

protected:
    void Awake() override;

private:
    engine::ScopedConnection m_click;
};

class UiSeperator : public UiComponent {
public:
    engine::Ref<UiText> txtValue;

    void RefreshUi(const std::string& value);
};

class UiSeperatorCellView : public UiCellView {
public:
    void RefreshCellView() override {}
    void OnAwakeInit() override {}
    void Dispose() override {}
};

class UiControlScrollRect : public UiComponent {
public:
    bool useTween = true;
    float tweenDur = 0.25f;

    // positiveOnly false: the target (content units) becomes the normalised position target / d,
    // d = content - viewport per axis. positiveOnly true: only a target beyond the viewport's far
    // edge moves the view, by that excess and a tenth more. Not clamped.
    void AutoScrollInViewport(engine::Vector2 target, bool positiveOnly);
    engine::ScrollRect* ScrollRect() const { return m_scrollRect.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Tween m_tween;
};

struct DropDownItemTemplate {};

class UiDropDownItem : public engine::Behaviour {};

class UiDropDownMenu : public UiComponent {
public:
    std::vector<DropDownItemTemplate> Templates;
    std::string ItemTemplateAddress; // a UiDropDownItem template
};

} // namespace korvane
