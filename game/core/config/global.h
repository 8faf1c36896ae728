#pragma once
// Process-wide constants and the debug-log front. The log calls throughout the game stay in
// place and write nothing; engine::Log is where real diagnostics go.

#include <string_view>

namespace korvane {

struct Global {
    // The asset loader goes through the asset store by address (false: built-in resources).
    static inline bool useAssetStore = true;
    // Sides of a dice's cube.
    static inline int CubeStatCount = 3;
};

class DebugExt {
public:
    static inline int DebugLv = 0;
    static inline bool bUse = true;

    template <class TMessage> static void Log(const TMessage& message, int level = 0)
    {
        (void)message;
        (void)level;
    }
    template <class TMessage> static void LogError(const TMessage& message, int level = 0)
    {
        (void)message;
        (void)level;
    }
    template <class TMessage> static void LogWarning(const TMessage& message, int level = 0)
    {
        (void)message;
        (void)level;
    }
    static bool CheckLv(int level) { return DebugLv >= level; }
};

} // namespace korvane
