#pragma once
// UITabView: a page of a tab group or of a paged scroller; its first child (viewRoot) holds the
// page content. UITabViewDataBased<TData> binds the page to one data object: UpdateUi with a new
// object (or forceReload) reloads, every UpdateUi redraws, and data of another class (or none)
// clears the page, reloading and redrawing it only with forceReload. Tab views have no purge step:
// a view that replaces its data drops old subscriptions in ReloadData or Clear.
//
// The small bases that carry no logic of their own live here too: UiData (records made for a
// screen), UiActorController and UiDiceController (markers on UI objects).

#include <memory>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/ui/i_view_scroll_selection.h"
#include "game/ui/ui_component.h"
#include "game/ui/view_data.h"

namespace engine {
class GameObject;
} // namespace engine

namespace korvane {

class UITabView : public UiComponent, public IViewScrollSelection {
public:
    // Template values: the tab group leaves the object active while its tab is not selected; the
    // view is never hidden by its tab or scroller.
    bool KeepActivation = false;
    bool ShowAlways = false;
    engine::Ref<engine::GameObject> viewRoot; // the first child, taken when the view is created
    engine::Signal<UITabView*> onActivate;

    virtual void Initialize() = 0;
    virtual void OnActivate(bool active) = 0;
    virtual void UpdateUi(const ViewData& data, bool forceReload) = 0;
    template <class T> void UpdateUi(std::shared_ptr<T> data, bool forceReload = false)
    {
        UpdateUi(ViewData(std::move(data)), forceReload);
    }
    // The paged scroller shows or hides the page: viewRoot follows unless ShowAlways.
    void ActiveFromScroll(bool active) override;
    // Shows or hides the view's object unless ShowAlways; raises onActivate either way it acts.
    void ForceActive(bool active);

protected:
    void Awake() override;
};

template <class TData> class UITabViewDataBased : public UITabView {
public:
    const std::shared_ptr<TData>& Data() const { return m_data; }

    void Initialize() override { OnInitialize(); }
    void OnActivate(bool active) override { (void)active; }
    void UpdateUi(const ViewData& data, bool forceReload) override
    {
        if (std::shared_ptr<TData> next = data.As<TData>()) {
            const std::shared_ptr<TData> previous = m_data;
            m_data = next;
            if (previous != next || forceReload)
                ReloadData();
            RefreshUi();
            return;
        }
        Clear();
        m_data.reset();
        if (forceReload) {
            ReloadData();
            RefreshUi();
        }
    }
    using UITabView::UpdateUi;

    virtual void OnInitialize() = 0;
    virtual void ReloadData() = 0;
    virtual void RefreshUi() = 0;
    virtual void Clear() = 0;
    virtual void Dispose() = 0;

protected:
    void OnDestroy() override { Dispose(); }

    std::shared_ptr<TData> m_data;
};

// The base of data records made for a screen.
class UiData {
public:
    virtual ~UiData() = default;
};

// Markers placed on UI objects that show actors and dice.
class UiActorController : public engine::Behaviour {};
class UiDiceController : public engine::Behaviour {};

} // namespace korvane
