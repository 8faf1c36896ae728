#pragma once
// A tab group: a row of tab buttons of which one is selected by a string key; a tab may be bound
// to a tab view that is shown while its tab is selected.
//
//   UiTab       one tab: its selected and unselected looks, its view, a click that selects it
//               (not while it is inactive, and not when a drag passed over it during the gesture:
//               the flag set by the drag is cleared at the first frame end without a drag);
//   UiTabGroup  the tabs in use, built from data records (child tabs, then pooled ones from a
//               template address) or from the child tabs as they are. Selecting the selected key
//               does nothing; the empty key resets the group without refreshing the tabs. Hidden,
//               it goes back to its initial key unless it keeps its selection; shown again it
//               refreshes the tabs and raises onSelect once more.
//
// onSelect is replaced as a whole by Initialize and InitializeFromCurrent; everyone else adds and
// removes handlers (the paged scrollers bind after the group's Initialize for that reason).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/event_interfaces.h"
#include "game/ui/ui_component.h"

namespace engine {
class GameObject;
} // namespace engine

namespace korvane {

class UITabView;
class UiTabGroup;

class UiTab : public UiComponent, public engine::IPointerClickHandler, public engine::IPointerMoveHandler {
public:
    struct InitializeData {
        std::string key;
        std::string nameKey;
    };

    engine::Ref<engine::GameObject> goSelect;
    engine::Ref<engine::GameObject> goUnSelect;
    engine::Ref<UITabView> view;
    bool IsActive = true;
    std::string AddrTabClickSfx = "Sound/fx_ui_button_click_1.wav";
    InitializeData Data;
    engine::Signal<UiTab*> onClick;
    engine::Delegate<void(UiTab*)> onActivate;

    UiTabGroup* tabGroup() const { return m_tabGroup.Get(); }
    bool CancelByDrag() const { return m_cancelByDrag; }

    void Initialize(UiTabGroup* group, InitializeData data, const std::string& initKey = {});
    void SetTitle(std::string nameKey) { Data.nameKey = std::move(nameKey); }
    // Refreshes the looks and the view against the selected key; returns the view.
    UITabView* OnSelected(std::string_view selected);
    void SetActivate(bool active);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerMove(engine::PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    engine::Ref<UiTabGroup> m_tabGroup;
    bool m_cancelByDrag = false;
};

class UiTabGroup : public UiComponent {
public:
    using SelectCallback = std::function<void(UiTab*)>;

    engine::Delegate<void(UiTab*)> onSelect;

    // A tab for every data item must exist: child tabs, then pooled ones when address is given;
    // with more items than that, an error is logged and the tabs there are are built.
    void Initialize(const std::vector<UiTab::InitializeData>& data, std::string_view address,
                    SelectCallback selectCallback, std::string initKey, bool keepTabSelected, bool notify);
    // The child tabs as they are, keyed "0", "1", ... with the title keys "child_0", "child_1", ...
    void InitializeFromCurrent(SelectCallback selectCallback, bool initSelect, std::string initKey,
                               bool keepTabSelected);

    void Select(const std::string& key, bool notify);
    void Select(int index, bool notify);
    void OnSelectTab(UiTab* tab) { Select(tab ? tab->Data.key : std::string(), true); }

    UiTab* GetTab(std::string_view key) const;
    UiTab* GetTabSelected() const { return GetTab(m_selected); }
    bool IsTabActive(int index) const;
    int IndexOf(const UiTab* tab) const;

    // The tabs in use, in order (a destroyed one reads as none).
    std::vector<UiTab*> List() const;
    const std::string& Selected() const { return m_selected; }
    int IndexSelected() const { return m_indexSelected; }
    std::size_t InstanceCount() const { return m_instances.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CollectChildTabs();
    void RefreshTabs();
    void ReleaseInstance(UiTab* tab);

    std::string m_selected;
    std::vector<engine::Ref<UiTab>> m_list;
    std::vector<engine::Ref<UiTab>> m_instances;
    int m_indexSelected = 0;
    std::string m_initKey;
    bool m_keepTabSelected = false;
};

} // namespace korvane
