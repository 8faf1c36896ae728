/*
 * Turns keys into display texts for one process-wide language, held with the settings copy in
 * static members. Initialize loads settings and table, picks the language through SetLanguage,
 * then installs ToLocalize as the lookup for lower layers. Apart from Reset, SetLanguage is the
 * single path that changes s_language, and it brings settings, stored preference and listeners
 * along. Lookup problems come back as marked text rather than errors, while preset and font
 * queries read the settings asset and give an empty result when it is absent.
 */
#include "game/services/media/localize_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/application.h"
#include "game/core/text/string_extensions.h"
#include "game/services/assets/asset_loader.h"
#include "game/tables/rows/row_text.h"
#include "game/tables/tables.h"

namespace korvane {
namespace {

bool IsBlank(std::string_view key)
{
    // An empty key counts as blank too, because all_of is true for no characters. The unsigned
    // char parameter matters: isspace is undefined for negative char values.
    return std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Bracketed(std::span<const engine::FormatArg> args)
{
    std::string out;
    for (const auto& arg : args)
        out.append("[").append(arg.ToText().value_or(std::string())).append("]");
    return out;
}

// "[-" + inner + "-]", built by appending (a chain of + on temporaries trips a false
// overlap warning in GCC 12).
std::string Marked(std::string_view inner)
{
    std::string out;
    out.reserve(inner.size() + 4);
    out.append("[-").append(inner).append("-]");
    return out;
}

std::shared_ptr<LocalizeSetting> LoadSetting()
{
    auto loaded = AssetLoader::Load<LocalizeSetting>(LocalizeController::kSettingAddress);
    if (!loaded)
        return nullptr;
    // The controller applies languages to its own copy; the stored asset stays as loaded.
    return std::make_shared<LocalizeSetting>(*loaded);
}

} // namespace

OnChangeLanguage& LocalizeController::onChangeLanguage()
{
    // Never deleted, so listeners can still disconnect while other statics are being destroyed.
    static auto* signal = new OnChangeLanguage();
    return *signal;
}

LocalizeSetting* LocalizeController::Setting()
{
    // A failed load leaves this null, so the next call tries again.
    if (!s_setting)
        s_setting = LoadSetting();
    return s_setting.get();
}

void LocalizeController::Initialize()
{
    // A failed reload keeps the previous copy. A successful one frees it, so pointers from
    // Setting() or GetLocalizerData() must not be kept across this call.
    if (auto setting = LoadSetting())
        s_setting = std::move(setting);
    auto& table = Vessa::Tables::Localize();
    if (table.Count() == 0) {
        const auto status = table.LoadFromResources(kTableAddress);
        if (!status)
            engine::Log::Warning("LocalizeController: " + status.error);
    }
    if (engine::Prefs::HasKey(PREFS_KEY_LANGUAGE)) {
        SetLanguage(engine::Prefs::GetInt(PREFS_KEY_LANGUAGE));
    } else {
        SetLanguage(static_cast<int>(engine::Application::SystemLanguage()));
    }
    // The format helpers (error texts) and the rows' texts (stat and skill descriptions) look keys up
    // through hooks below this layer; they read the current language from here.
    const auto lookup = [](std::string_view key) { return ToLocalize(key); };
    Pellam::Extensions::StringExtensions::SetLocalizer(lookup);
    Vessa::RowText::SetLocalizer(lookup);
}

int LocalizeController::ValidLanguage(int language)
{
    switch (language) {
    case 6:
    case 10:
    case 14:
    case 20:
    case 22:
    case 23:
    case 30:
    case 34:
    case 36:
    case 39:
        return language;
    default:
        return DEFAULT_LANGUAGE_FOR_NOT_SUPPORT;
    }
}

void LocalizeController::SetLanguage(int language)
{
    // An unsupported 15 becomes 10 here, so the settings, the preference and the listeners all get
    // 10.
    s_language = ValidLanguage(language);
    if (LocalizeSetting* setting = Setting())
        setting->ChangeLanguage(s_language);
    engine::Prefs::SetInt(PREFS_KEY_LANGUAGE, s_language);
    // Raised last, so listeners that look up texts or presets already see the new language.
    onChangeLanguage().Emit(s_language);
}

const std::string& LocalizeController::GetLocalString(const Vessa::RowLocalize& row)
{
    // English, 10, has no case of its own and takes the default.
    switch (s_language) {
    case 6:
        return row.Chinese;
    case 14:
        return row.French;
    case 20:
        return row.Indonesian;
    case 22:
        return row.Japanese;
    case 23:
        return row.Korean;
    case 30:
        return row.Russian;
    case 34:
        return row.Spanish;
    case 36:
        return row.Thai;
    case 39:
        return row.Vietnamese;
    default:
        return row.English;
    }
}

std::string LocalizeController::ToLocalize(std::string_view key)
{
    if (IsBlank(key))
        return std::string(EMPTY_KEY_CONTENTS);
    if (const auto* row = Vessa::Tables::Localize().Get(key))
        return GetLocalString(*row);
    return Marked(key);
}

std::string LocalizeController::ToLocalize(std::string_view key, std::span<const engine::FormatArg> args)
{
    if (args.empty())
        return ToLocalize(key);
    if (IsBlank(key))
        return std::string(EMPTY_KEY_CONTENTS).append(Bracketed(args));
    const auto* row = Vessa::Tables::Localize().Get(key);
    // Missing key "atk" with 5 and 7 gives "[-atk-][5][7]", so the arguments stay visible.
    if (!row)
        return Marked(key).append(Bracketed(args));
    const std::string& text = GetLocalString(*row);
    if (auto formatted = engine::Format(text, args))
        return *formatted;
    // If "Lv {0" cannot be formatted with 5, the result is "[-Lv {0-][Error][5]".
    return Marked(text).append("[Error]").append(Bracketed(args));
}

const void* LocalizeController::TextTableIdentity() { return Vessa::Tables::Localize().List().data(); }

const LocalizerData* LocalizeController::GetLocalizerData(std::string_view presetKey)
{
    if (presetKey.empty() || presetKey == "none")
        return nullptr;
    const LocalizeSetting* setting = Setting();
    if (!setting)
        return nullptr;
    for (const auto& pair : setting->localizerPreset) {
        if (pair.Key != presetKey)
            continue;
        for (const auto& data : pair.Language)
            if (data.language == setting->currentLanguage)
                return &data;
        // The first pair with the name decides: with no entry for the current language the answer
        // is null, and later pairs of the same name are not tried.
        return nullptr;
    }
    return nullptr;
}

void LocalizeController::GetLocalizerDataKeys(std::vector<std::string>& list)
{
    list.emplace_back("none");
    if (const LocalizeSetting* setting = Setting())
        for (const auto& pair : setting->localizerPreset)
            list.push_back(pair.Key);
}

std::string LocalizeController::GetFontAsset(int language)
{
    if (const LocalizeSetting* setting = Setting())
        for (const auto& data : setting->languageDatas)
            if (data.language == language)
                return data.font;
    return {};
}

void LocalizeController::Reset()
{
    s_language = kInitialLanguage;
    // Dropping the copy makes the next Setting() call load the asset afresh.
    s_setting.reset();
    Pellam::Extensions::StringExtensions::SetLocalizer(nullptr);
    Vessa::RowText::SetLocalizer(nullptr);
}

} // namespace korvane
