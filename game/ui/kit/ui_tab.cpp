/*
 * Runs a row of tabs of which one is selected by key. The group fills m_list from its children
 * and, if asked, the pool, gives each tab its key and then selects the initial one. A click
 * travels from UiTab through OnSelectTab into the same Select, which stores m_selected, updates
 * looks and views through OnSelected, and then raises onSelect. m_instances remembers which tabs
 * came from the pool, so those are released while surplus child tabs are merely hidden.
 */
#include "game/ui/kit/ui_tab.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/text/composite_format.h"
#include "engine/ui/rect_transform.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/sound_controller.h"
#include "game/ui/drag_detection.h"
#include "game/ui/ui_tab_view.h"

namespace korvane {

// --- UiTab ------------------------------------------------------------------------------------------

void UiTab::Initialize(UiTabGroup* group, InitializeData data, const std::string& initKey)
{
    (void)initKey;
    m_tabGroup = group;
    Data = std::move(data);
    if (UITabView* bound = view.Get())
        bound->Initialize();
}

UITabView* UiTab::OnSelected(std::string_view selected)
{
    const bool isSelected = Data.key == selected;
    if (engine::GameObject* look = goSelect.Get())
        look->SetActive(isSelected);
    if (engine::GameObject* look = goUnSelect.Get())
        look->SetActive(!isSelected);
    UITabView* bound = view.Get();
    if (bound) {
        // With KeepActivation the view's object is left as it is, and the view learns of the
        // change through OnActivate alone. For other views the object is switched before
        // OnActivate runs.
        if (!bound->KeepActivation)
            bound->GetGameObject()->SetActive(isSelected);
        bound->OnActivate(isSelected);
    }
    return bound;
}

void UiTab::SetActivate(bool active)
{
    IsActive = active;
    if (UITabView* bound = view.Get())
        bound->ForceActive(active);
    onActivate.Invoke(this);
}

void UiTab::OnPointerClick(engine::PointerEventData& eventData)
{
    (void)eventData;
    // A blocked click is dropped whole: no sound, no onClick and no selection.
    if (m_cancelByDrag || !IsActive)
        return;
    if (!AddrTabClickSfx.empty())
        if (SoundController* sound = SoundController::instance())
            sound->PlaySfx(AddrTabClickSfx);
    // Raised before the group selects, so handlers still see the previous selection.
    onClick.Emit(this);
    if (UiTabGroup* group = m_tabGroup.Get())
        group->OnSelectTab(this);
}

void UiTab::OnPointerMove(engine::PointerEventData& eventData)
{
    (void)eventData;
    if (const DragDetection* detector = DragDetection::Existing(); detector && detector->IsDragging())
        m_cancelByDrag = true;
}

void UiTab::LateUpdate()
{
    if (!m_cancelByDrag)
        return;
    const DragDetection* detector = DragDetection::Existing();
    // A missing detector counts as no drag; otherwise the flag could stay set and the tab would go
    // on ignoring clicks.
    if (!detector || !detector->IsDragging())
        m_cancelByDrag = false;
}

// --- UiTabGroup -------------------------------------------------------------------------------------

void UiTabGroup::CollectChildTabs()
{
    m_list.clear();
    for (UiTab* tab : GetComponentsInChildren<UiTab>(true)) {
        m_list.emplace_back(tab);
        // Initialize hides surplus child tabs, so one hidden by an earlier call is switched on
        // again here.
        tab->GetGameObject()->SetActive(true);
    }
}

void UiTabGroup::Initialize(const std::vector<UiTab::InitializeData>& data, std::string_view address,
                            SelectCallback selectCallback, std::string initKey, bool keepTabSelected, bool notify)
{
    m_list.clear();
    m_initKey = std::move(initKey);
    m_keepTabSelected = keepTabSelected;
    onSelect.Set(std::move(selectCallback));
    // m_instances is not cleared: a pooled tab from an earlier call that is still a child is
    // collected again and stays known as pooled for the trimming below.
    CollectChildTabs();

    if (!address.empty()) {
        ResourceController* pool = ResourceController::instance();
        while (pool && m_list.size() < data.size()) {
            UiTab* tab = pool->Get<UiTab>(address, GetRectTransform()->GetTransform());
            // The list does not grow without a tab, so going on could loop forever.
            if (!tab)
                break;
            m_instances.emplace_back(tab);
            m_list.emplace_back(tab);
        }
    }
    // Surplus tabs are taken from the back: 5 child tabs with 3 records keep the first three and
    // hide the other two. A pooled tab leaves m_instances before its release, so OnDestroy does
    // not release it again.
    while (m_list.size() > data.size()) {
        UiTab* tab = m_list.back().Get();
        m_list.pop_back();
        if (!tab)
            continue;
        const auto pooled = std::find(m_instances.begin(), m_instances.end(), tab);
        if (pooled != m_instances.end()) {
            m_instances.erase(pooled);
            ReleaseInstance(tab);
        } else {
            tab->GetGameObject()->SetActive(false);
        }
    }
    if (data.size() > m_list.size())
        engine::Log::Error(engine::Format("a tab group got {0} tab records but has {1} tabs; the rest are left out",
                                          static_cast<int>(data.size()), static_cast<int>(m_list.size()))
                               .value_or("a tab group got more tab records than it has tabs"));

    // The first record's key becomes the initial key when none is given, and OnDisable later
    // returns to it.
    if (m_initKey.empty() && !data.empty())
        m_initKey = data.front().key;
    for (std::size_t i = 0; i < data.size() && i < m_list.size(); ++i) {
        if (data[i].key == m_initKey)
            m_indexSelected = static_cast<int>(i);
        if (UiTab* tab = m_list[i].Get())
            tab->Initialize(this, data[i]);
    }
    // Comes after the tabs have their Data, because the refresh compares those keys. Selecting a
    // key that no tab has shows them all as unselected and passes null to the callback.
    Select(m_initKey, notify);
}

void UiTabGroup::InitializeFromCurrent(SelectCallback selectCallback, bool initSelect, std::string initKey,
                                       bool keepTabSelected)
{
    m_list.clear();
    m_initKey = std::move(initKey);
    m_keepTabSelected = keepTabSelected;
    onSelect.Set(std::move(selectCallback));
    CollectChildTabs();
    for (std::size_t i = 0; i < m_list.size(); ++i)
        if (UiTab* tab = m_list[i].Get()) {
            const int index = static_cast<int>(i);
            tab->Initialize(
                this, {engine::Format("{0}", index).value_or(""), engine::Format("child_{0}", index).value_or("")});
        }
    // Without initSelect the tabs get their keys, but their looks and views stay untouched until a
    // later Select.
    if (initSelect)
        Select(m_initKey.empty() ? std::string("0") : m_initKey, true);
}

void UiTabGroup::Select(const std::string& key, bool notify)
{
    if (key == m_selected)
        return;
    // Stored before the refresh and the callback: RefreshTabs compares against it, and a callback
    // may ask for GetTabSelected. Storing the empty key also lets the former key be selected again
    // with a full refresh.
    m_selected = key;
    if (key.empty())
        return;
    RefreshTabs();
    if (notify)
        onSelect.Invoke(GetTab(key));
}

void UiTabGroup::Select(int index, bool notify)
{
    if (index < 0 || index >= static_cast<int>(m_list.size()) || !m_list[index])
        return;
    // Goes through the key, so an index whose tab is already selected does nothing.
    Select(m_list[index]->Data.key, notify);
}

void UiTabGroup::RefreshTabs()
{
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        UiTab* tab = m_list[i].Get();
        if (!tab)
            continue;
        // Keys are expected to be unique. With the keys a, b, b, selecting b leaves index 2 here,
        // while GetTab returns the tab at index 1.
        if (tab->Data.key == m_selected)
            m_indexSelected = static_cast<int>(i);
        tab->OnSelected(m_selected);
    }
}

UiTab* UiTabGroup::GetTab(std::string_view key) const
{
    // The tabs in use are searched before the pooled ones, so a match in m_list wins.
    for (const auto* list : {&m_list, &m_instances})
        for (const engine::Ref<UiTab>& tab : *list)
            if (tab && tab->Data.key == key)
                return tab.Get();
    return nullptr;
}

bool UiTabGroup::IsTabActive(int index) const
{
    return index >= 0 && index < static_cast<int>(m_list.size()) && m_list[index] && m_list[index]->IsActive;
}

// A tab that is not in the list also gives 0, so the result alone does not prove that the tab is
// the first one.
int UiTabGroup::IndexOf(const UiTab* tab) const
{
    for (std::size_t i = 0; i < m_list.size(); ++i)
        if (m_list[i].Get() == tab)
            return static_cast<int>(i);
    return 0;
}

std::vector<UiTab*> UiTabGroup::List() const
{
    std::vector<UiTab*> tabs;
    tabs.reserve(m_list.size());
    // Destroyed tabs stay in the result as null, so positions match the group's indices and
    // callers must check each entry.
    for (const engine::Ref<UiTab>& tab : m_list)
        tabs.push_back(tab.Get());
    return tabs;
}

void UiTabGroup::OnEnable()
{
    // A group enabled before anything was selected has nothing to show, and no callback is raised.
    if (m_selected.empty())
        return;
    RefreshTabs();
    onSelect.Invoke(GetTab(m_keepTabSelected ? m_selected : m_initKey));
}

void UiTabGroup::OnDisable()
{
    // Written directly rather than through Select, so nothing is refreshed or raised while the
    // group is being hidden; OnEnable does both later.
    if (!m_keepTabSelected)
        m_selected = m_initKey;
}

void UiTabGroup::ReleaseInstance(UiTab* tab)
{
    // Never makes a pool controller on the way out of a scene.
    if (ResourceController::HasInstance())
        ResourceController::instance()->Release(tab);
}

void UiTabGroup::OnDestroy()
{
    // Surplus tabs already released are no longer in this list, and child tabs were not put there.
    for (const engine::Ref<UiTab>& tab : m_instances)
        if (tab)
            ReleaseInstance(tab.Get());
    m_instances.clear();
}

} // namespace korvane
