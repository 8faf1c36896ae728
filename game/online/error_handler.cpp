/*
 * Routes failures to a single installed delegate and shows the player the outcome. The
 * ErrorHandler overloads sort a failure by its kind, and the NetworkErrorHandler overloads all end
 * in ShowError, which halts the request runner and the game clock before it opens the popup.
 * GameError stands apart: it shows a toast and stops nothing. Install has to run before failures
 * arrive, since without a delegate they are dropped without a popup.
 */
#include "game/online/error_handler.h"

#include "engine/log/log.h"
#include "game/core/results/error_route.h"
#include "game/core/time/time_manager.h"
#include "game/online/e_error_code.h"
#include "game/online/network_manager.h"
#include "game/online/network_process.h"
#include "game/services/media/localize_controller.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_shared_popups.h"

namespace korvane {
namespace {

const char* ResultName(EResult result)
{
    switch (result) {
// Each use expands to a case that returns the enumerator's own spelling, so the text cannot drift
// from the name. A new EResult member needs a line below.
#define KORVANE_RESULT_NAME(name)                                                                                      \
    case EResult::name:                                                                                                \
        return #name;
        KORVANE_RESULT_NAME(SUCCESS)
        KORVANE_RESULT_NAME(SUCCESS_ANONYMOUSLY)
        KORVANE_RESULT_NAME(FAILURE)
        KORVANE_RESULT_NAME(FAIL_ADD_ITEM)
        KORVANE_RESULT_NAME(FAIL_ALREADY_ITEM_ADDED)
        KORVANE_RESULT_NAME(FAIL_RESERVED_1003)
        KORVANE_RESULT_NAME(FAIL_NOT_EXIST)
        KORVANE_RESULT_NAME(FAIL_NOT_ENOUGH)
        KORVANE_RESULT_NAME(FAIL_MAX_RANK)
        KORVANE_RESULT_NAME(FAIL_NOT_ENOUGH_CURRENCY)
        KORVANE_RESULT_NAME(FAIL_NOT_ENOUGH_TICKET)
        KORVANE_RESULT_NAME(FAIL_DISABLE_CHARGE)
        KORVANE_RESULT_NAME(FAIL_CUBE_SIDE_FULL)
        KORVANE_RESULT_NAME(FAIL_RESERVED_1011)
        KORVANE_RESULT_NAME(FAIL_EXCEED_LIMIT)
        KORVANE_RESULT_NAME(FAIL_RESERVED_1013)
        KORVANE_RESULT_NAME(FAIL_RESERVED_1014)
        KORVANE_RESULT_NAME(FAIL_AUTH)
        KORVANE_RESULT_NAME(FAIL_NOT_ENOUGH_ADS)
        KORVANE_RESULT_NAME(FAIL_PENDING_PURCHASE)
        KORVANE_RESULT_NAME(FAIL_IAP_PURCHASE)
        KORVANE_RESULT_NAME(FAIL_AUTO_MERGE_TARGET_ZERO)
        KORVANE_RESULT_NAME(FAIL_MERGE_DICE_LEVEL_MAX)
        KORVANE_RESULT_NAME(FAIL_ALREADY_REWARD_RECEIVED)
        KORVANE_RESULT_NAME(NONE)
#undef KORVANE_RESULT_NAME
    }
    // Reached only by a value that matches none of the cases above.
    return "NONE";
}

// The address without its query: the user id and other values stay out of the log.
std::string PathOf(const std::string& url)
{
    const std::size_t query = url.find('?');
    return query == std::string::npos ? url : url.substr(0, query);
}

} // namespace

void ErrorHandler::Initialize(std::shared_ptr<IErrorHandlerDelegate> delegate) { s_delegator = std::move(delegate); }

void ErrorHandler::Process(INetworkProcess& process)
{
    // A system error carries its code in ParseFailCode and goes on through the request overload;
    // other failures hand the delegate the whole process.
    if (process.IsSystemError()) {
        Process(process.WebRequest(), process.ParseFailCode());
        return;
    }
    // The local copy keeps the delegate alive for the whole call, even if Reset or Initialize
    // replaces s_delegator meanwhile.
    if (auto delegate = s_delegator)
        delegate->Process(process);
}

void ErrorHandler::Process(const engine::net::HttpRequest* request, int localSystemError)
{
    if (auto delegate = s_delegator)
        delegate->Process(request, localSystemError);
}

void ErrorHandler::Process(int code)
{
    // Runs whether or not a delegate is installed, so a code without a request halts both even
    // when no popup can follow.
    NetworkManager::SetRunning(false);
    TimeManager::SetRunning(false);
    if (auto delegate = s_delegator)
        delegate->Process(code);
}

void ErrorHandler::LogError(const INetworkProcess& process)
{
    engine::Log::Info("request failed: " + PathOf(process.Url()) + (process.IsParseFail() ? "::Parse Fail" : ""));
}

void ErrorHandler::GameError(EResult error)
{
    // Asks HasInstance first and gives up quietly when there is no UI to show a toast on.
    UiController* ui = UiController::HasInstance() ? UiController::instance() : nullptr;
    if (!ui)
        return;
    // Only the maximum dice level has a localised text; FAIL_NOT_ENOUGH, for example, reads "Error
    // FAIL_NOT_ENOUGH".
    const std::string text = error == EResult::FAIL_MERGE_DICE_LEVEL_MAX ? LocalizeController::ToLocalize("level_max")
                                                                         : std::string("Error ") + ResultName(error);
    ui->ShowToast(text, true);
}

void ErrorHandler::Install()
{
    Initialize(std::make_shared<NetworkErrorHandler>());
    // The lambda takes an int and so picks the overload that stops the runner and the clock.
    ErrorRoute::SetHandler([](int code) { ErrorHandler::Process(code); });
}

// Leaves the ErrorRoute handler in place: a code routed here afterwards still stops the runner and
// the clock but reaches no delegate.
void ErrorHandler::Reset() { s_delegator.reset(); }

void NetworkErrorHandler::Process(INetworkProcess& process) { ShowError(process.ParseFailCode()); }

void NetworkErrorHandler::Process(const engine::net::HttpRequest*, int localSystemError)
{
    ShowError(localSystemError);
}

void NetworkErrorHandler::Process(int code) { ShowError(code); }

void NetworkErrorHandler::ShowError(int code)
{
    // Code 201 returns before the stops below, so a request that ends with it leaves the runner
    // and the clock as they were.
    if (code == static_cast<int>(EErrorCode::NoUserData))
        return;
    // The request overloads arrive with both possibly still running; for a bare code ErrorHandler
    // has stopped them already, and the repeat sets the same value.
    NetworkManager::SetRunning(false);
    TimeManager::SetRunning(false);
    UiController* ui = UiController::instance();
    if (!ui)
        return;
    // The callback runs later, when the player answers, so it captures this handle instead of the
    // raw pointer and checks it again before use.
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
