#pragma once
// The page of a main tab whose screen is not part of this build yet: its title alone. It takes the
// data the lobby hands every tab and shows nothing of it.

#include "game/ui/ui_tab_view.h"

namespace korvane {

class UiTabPending : public UITabView {
public:
    void Initialize() override {}
    void OnActivate(bool active) override { (void)active; }
    void UpdateUi(const ViewData& data, bool forceReload) override
    {
        (void)data;
        (void)forceReload;
    }
    using UITabView::UpdateUi;
};

} // namespace korvane
