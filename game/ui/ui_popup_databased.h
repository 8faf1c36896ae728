#pragma once
// UiPopupDatabased<TData>: a popup shown with one data object, with the life cycle every screen
// shares: ReloadData when a new object arrives (subscribe to it, build lists), RefreshUi on every
// show (redraw from Data), Clear on hide (drop the per-show state), PurgeCurrentData for what
// belonged to the object being replaced.
//
// The data show, in order: the popup is activated (InternalShow); with no data it is cleared,
// Data is dropped and nothing more runs (no RefreshUi, no onShow); otherwise Data takes the new
// object at once and, when the popup held none or another object, PurgeCurrentData, Clear and
// ReloadData run (all three see the new Data; a purge that needs the old object keeps its own
// reference to it); then RefreshUi and onShow. Data of another class counts as none for Data but
// goes through the same steps. The same object again only redraws (unless the popup was told to
// forget it).

#include <memory>

#include "game/ui/ui_popup.h"

namespace korvane {

template <class TData> class UiPopupDatabased : public UiPopup {
public:
    using DataType = TData;

    const std::shared_ptr<TData>& Data() const { return m_data; }

    void ShowWithData(const ViewData& data, bool modal) override
    {
        InternalShow(modal);
        if (!data.HasValue()) {
            Clear();
            m_data.reset();
            return;
        }
        std::shared_ptr<TData> next = data.As<TData>();
        const std::shared_ptr<TData> previous = m_data;
        m_data = next;
        if (!previous || previous != next) {
            PurgeCurrentData();
            Clear();
            m_data = next;
            ReloadData();
        }
        RefreshUi();
        onShow.Emit(this);
    }

    void OnShow() override
    {
        if (m_data)
            RefreshUi();
    }
    void OnForceActivate(bool active) override
    {
        if (active)
            RefreshUi();
    }
    void OnHide() override { Clear(); }
    void Dispose() override
    {
        if (m_data)
            PurgeCurrentData();
        Clear();
    }

    // Lets go of the data object without running any step: the next show with data, the same
    // object refilled included, reloads as a new object would.
    void ForgetData() { m_data.reset(); }

    virtual void ReloadData() = 0;
    virtual void RefreshUi() = 0;
    virtual void Clear() = 0;
    virtual void PurgeCurrentData() = 0;

protected:
    std::shared_ptr<TData> m_data;
};

} // namespace korvane
