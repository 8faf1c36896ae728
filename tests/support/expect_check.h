#pragma once
// EXPECT_CHECK_FAILS(statement): the statement fails an ENGINE_CHECK. A failed check aborts a
// debug build; a release build logs it and the call changes nothing.

#include <gtest/gtest.h>

#include "engine/log/log.h"

#ifdef NDEBUG
#define EXPECT_CHECK_FAILS(statement)                                                                                  \
    do {                                                                                                               \
        const engine::ScopedLogCapture capture;                                                                        \
        statement;                                                                                                     \
        EXPECT_TRUE(capture.Contains("check failed")) << #statement;                                                   \
    } while (false)
#else
#define EXPECT_CHECK_FAILS(statement) EXPECT_DEATH(statement, "check failed")
#endif
