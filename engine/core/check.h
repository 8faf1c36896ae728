// ENGINE_CHECK: the one form for a programming fault at a call (a null where an object is owed, an
// entry that is not in its list). A failed check logs "file:line: check failed: cond" as an error;
// a debug build (no NDEBUG) then aborts, so the fault stops the run where it happened, and a
// release build returns from the calling function, leaving its state as it was.
//
//   ENGINE_CHECK(actor);              // in a function returning void
//   ENGINE_CHECK(actor, false);       // returns false
//
// The second argument is what the function returns when the check fails.
#pragma once

namespace engine::detail {
// Logs the failed check; aborts in a debug build.
void CheckFailed(const char* file, int line, const char* condition);
} // namespace engine::detail

#define ENGINE_CHECK(cond, ...)                                                                                        \
    do {                                                                                                               \
        if (!(cond)) [[unlikely]] {                                                                                    \
            ::engine::detail::CheckFailed(__FILE__, __LINE__, #cond);                                                  \
            return __VA_ARGS__;                                                                                        \
        }                                                                                                              \
    } while (false)
