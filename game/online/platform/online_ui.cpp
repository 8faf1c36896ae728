/*
 * Passes busy and toast requests on to the screen controller, looked up anew on each call so that
 * none is held.
 */
#include "game/online/platform/online_ui.h"

#include "game/ui/ui_controller.h"

namespace korvane::online_ui {

void SetBusy(bool busy)
{
    if (UiController* ui = UiController::instance())
        ui->ActiveNetWorking(busy);
}

void ShowToast(const std::string& text, bool stack)
{
    if (UiController* ui = UiController::instance())
        ui->ShowToast(text, stack);
}

} // namespace korvane::online_ui
