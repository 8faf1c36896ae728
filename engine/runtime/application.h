// Application: what the game knows of the running program — version text, quit request,
// platform kind, target frame rate, system language — and the pause and focus notifications,
// which it dispatches to the active behaviours in creation order.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class EPlatformKind { DESKTOP, ANDROID, IOS };

// The engine's system-language numbering (the number the preference store keeps).
enum class ESystemLanguage {
    AFRIKAANS = 0,
    ARABIC = 1,
    BASQUE = 2,
    BELARUSIAN = 3,
    BULGARIAN = 4,
    CATALAN = 5,
    CHINESE = 6,
    CZECH = 7,
    DANISH = 8,
    DUTCH = 9,
    ENGLISH = 10,
    ESTONIAN = 11,
    FAROESE = 12,
    FINNISH = 13,
    FRENCH = 14,
    GERMAN = 15,
    GREEK = 16,
    HEBREW = 17,
    HUNGARIAN = 18,
    ICELANDIC = 19,
    INDONESIAN = 20,
    ITALIAN = 21,
    JAPANESE = 22,
    KOREAN = 23,
    LATVIAN = 24,
    LITHUANIAN = 25,
    NORWEGIAN = 26,
    POLISH = 27,
    PORTUGUESE = 28,
    ROMANIAN = 29,
    RUSSIAN = 30,
    SERBO_CROATIAN = 31,
    SLOVAK = 32,
    SLOVENIAN = 33,
    SPANISH = 34,
    SWEDISH = 35,
    THAI = 36,
    TURKISH = 37,
    UKRAINIAN = 38,
    VIETNAMESE = 39,
    CHINESE_SIMPLIFIED = 40,
    CHINESE_TRADITIONAL = 41,
    UNKNOWN = 42,
};

class Application {
public:
    // The app version text ("0.1.0" from the build unless set).
    static const std::string& Version();
    static void SetVersion(std::string version);

    // Asks the run loop to end after the current frame; OnApplicationQuit is sent then. The first
    // request tells the quit listeners at once, which may hold the quit for work that must end
    // first (a last save and the logout leaving): frames keep running until every hold is
    // released, or kQuitHoldLimitSeconds of real time after the request at the latest.
    static void Quit();
    static bool IsQuitRequested();
    static constexpr double kQuitHoldLimitSeconds = 10.0;
    // Returns an id for RemoveQuitListener (never 0).
    static int AddQuitListener(std::function<void()> listener);
    static void RemoveQuitListener(int id);
    // Returns the hold's id (never 0); release it once the work is done.
    static int HoldQuit();
    static void ReleaseQuit(int hold);
    static int QuitHoldCount();
    // For the run loop: a quit was requested and no hold keeps the run going any longer.
    static bool ShouldEndRun();

    // DESKTOP unless a test sets another.
    static EPlatformKind Platform();
    static void SetPlatform(EPlatformKind platform);
    static bool IsMobilePlatform();

    // Stored for the game; the engine always steps at 60 frames per second.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // ENGLISH unless set.
    static ESystemLanguage SystemLanguage();
    static void SetSystemLanguage(ESystemLanguage language);

    // The platform (or a test) reports pause and focus changes; each change is sent at once as
    // OnApplicationPause / OnApplicationFocus. Repeating the current state sends nothing.
    static bool IsPaused();
    static void SetPaused(bool paused);
    static bool IsFocused();
    static void SetFocused(bool focused);

    static void Reset();
};

} // namespace engine
