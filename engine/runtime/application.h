// Application: what the game knows of the running program — version text, quit request,
// platform kind, target frame rate, system language — and the pause and focus notifications,
// which it dispatches to the active behaviours in creation order.
#pragma once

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

    // Asks the run loop to end after the current frame; OnApplicationQuit is sent then.
    static void Quit();
    static bool IsQuitRequested();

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
