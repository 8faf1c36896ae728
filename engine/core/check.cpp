#include "engine/core/check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"

namespace engine::detail {

void CheckFailed(const char* file, int line, const char* condition)
{
    const std::string message = std::string(file) + ":" + std::to_string(line) + ": check failed: " + condition;
    Log::Error(message);
#ifndef NDEBUG
    // Written past any sink a test installed, so the reason is on the way out of the process too.
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
#endif
}

} // namespace engine::detail
