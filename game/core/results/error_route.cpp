#include "game/core/results/error_route.h"

#include <string>
#include <utility>

#include "engine/log/log.h"

namespace korvane {
namespace {

ErrorRoute::Handler& CurrentHandler()
{
    static auto* handler = new ErrorRoute::Handler();
    return *handler;
}

} // namespace

void ErrorRoute::Process(int code)
{
    // Copied: the handler may replace itself while it runs.
    Handler handler = CurrentHandler();
    if (handler) {
        handler(code);
        return;
    }
    engine::Log::Error("Error " + std::to_string(code) + " reported with no error handler installed");
}

ErrorRoute::Handler ErrorRoute::SetHandler(Handler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

} // namespace korvane
