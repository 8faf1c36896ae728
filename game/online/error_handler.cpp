#include "game/online/error_handler.h"

#include "game/core/time/time_manager.h"
#include "game/core/util/error_route.h"
#include "game/online/e_error_code.h"
#include "game/online/network_controller.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_shared_popups.h"

namespace korvane {

void ErrorHandler::Process(int code)
{
    NetworkManager::SetRunning(false);
    TimeManager::SetRunning(false);
    NetworkErrorHandler::Process(code);
}

void ErrorHandler::Install()
{
    ErrorRoute::SetHandler([](int code) { ErrorHandler::Process(code); });
}

void NetworkErrorHandler::Process(int code)
{
    if (code == static_cast<int>(EErrorCode::NoUserData))
        return;
    UiController* ui = UiController::instance();
    if (!ui)
        return;
    engine::Ref<UiController> handle(ui);
    auto info = std::make_shared<ErrorInfo>();
    info->Key = ErrorCodeName(code);
    info->CallBack = [handle](bool answer) {
        if (UiController* controller = handle.Get())
            controller->ApplicationQuit(answer);
    };
    // An error already on screen keeps it: its confirmation quits either way.
    ui->ShowPopup<UiErrorPopup>(ui_address::kErrorPopup, EPopupViewType::OVERLAY, std::move(info), true);
}

} // namespace korvane
