// LocalizeController: the current language (the engine's system-language number, stored under
// "CurrentLanguage"), the texts of localisation keys from the Localize table, and the
// language-change event.
//
// Ten languages are supported: Chinese 6, English 10, French 14, Indonesian 20, Japanese 22,
// Korean 23, Russian 30, Spanish 34, Thai 36, Vietnamese 39; any other number counts as English.
// Until a language is set it is Korean. Missing and blank keys show marked texts ("[-key-]",
// "[EMPTY]") so a missing text is visible on screen; they never fail.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/signal.h"
#include "engine/text/composite_format.h"
#include "game/services/media/localize_setting.h"
#include "game/tables/rows/row_localize.h"

namespace korvane {

using OnChangeLanguage = engine::Signal<int>;

class LocalizeController {
public:
    static constexpr std::string_view kSettingAddress = "DataAsset/localizationsetting.asset";
    static constexpr std::string_view kTableAddress = "Table/TableLocalize.bytes";
    static constexpr std::string_view PREFS_KEY_LANGUAGE = "CurrentLanguage";
    static constexpr std::string_view EMPTY_KEY_CONTENTS = "[EMPTY]";
    static constexpr int DEFAULT_LANGUAGE_FOR_NOT_SUPPORT = 10; // English
    static constexpr int kInitialLanguage = 23;                 // Korean

    // Loads the settings asset and, when the Localize table is empty, that table alone; then sets
    // the stored language, or the device's when none is stored.
    static void Initialize();
    // Sets the valid form of the language, applies it to the settings asset, stores it and
    // raises onChangeLanguage, also when it does not change.
    static void SetLanguage(int language);
    static void ForceChangeLang(int language) { SetLanguage(language); }
    static int Language() { return s_language; }
    static int ValidLanguage(int language);

    static std::string ToLocalize(std::string_view key);
    static std::string ToLocalize(std::string_view key, std::span<const engine::FormatArg> args);
    template <class... Args>
    requires(sizeof...(Args) > 0 && (std::constructible_from<engine::FormatArg, const Args&> && ...)) static std::string
        ToLocalize(std::string_view key, const Args&... args)
    {
        const std::vector<engine::FormatArg> list{engine::FormatArg(args)...};
        return ToLocalize(key, std::span<const engine::FormatArg>(list));
    }
    // The row's text in the current language (English for a language without a column).
    static const std::string& GetLocalString(const Vessa::RowLocalize& row);

    // The preset of that name for the settings asset's current language; none for "" or "none".
    static const LocalizerData* GetLocalizerData(std::string_view presetKey);
    // Which text table a lookup reads: every load of the table gives a new one, so a text made
    // with the same key, arguments, language and table is the same text.
    static const void* TextTableIdentity();
    // Appends "none" and then every preset name (editor dropdowns).
    static void GetLocalizerDataKeys(std::vector<std::string>& list);
    // The font of the language's first entry; empty when none.
    static std::string GetFontAsset(int language);

    // The settings asset, loaded when missing (null when it does not load).
    static LocalizeSetting* Setting();

    static OnChangeLanguage& onChangeLanguage();

    // Back to the state before first use (tests).
    static void Reset();

private:
    static inline int s_language = kInitialLanguage;
    static inline std::shared_ptr<LocalizeSetting> s_setting;
};

} // namespace korvane
