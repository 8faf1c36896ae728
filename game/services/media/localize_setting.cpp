#include "game/services/media/localize_setting.h"

namespace korvane {

void LocalizeSetting::ChangeLanguage(int language)
{
    mainFontAsset.fallbackFontAssetTable.clear();
    languageFontAsset.clear();
    currentLanguage = language;
    for (const auto& data : languageDatas) {
        if (data.language != language)
            continue;
        languageFontAsset = data.font;
        mainFontAsset.fallbackFontAssetTable.push_back(data.font);
        return;
    }
}

void LocalizeSetting::UnloadLanguage(int language)
{
    (void)language;
    mainFontAsset.fallbackFontAssetTable.clear();
}

void from_json(const nlohmann::json& json, LanguageData& data)
{
    data.language = json.value("language", 0);
    data.font = json.value("font", std::string());
}

void from_json(const nlohmann::json& json, LocalizerData& data)
{
    data.language = json.value("language", 0);
    data.asset = json.value("asset", std::string());
    data.preset = json.value("preset", std::string());
}

void from_json(const nlohmann::json& json, LocalizerDataPair& pair)
{
    pair.Key = json.value("Key", std::string());
    pair.Language = json.value("Language", std::vector<LocalizerData>());
}

void from_json(const nlohmann::json& json, LocalizeSetting& setting)
{
    setting.mainFontAsset.name = json.value("mainFontAsset", std::string());
    setting.languageDatas = json.value("languageDatas", std::vector<LanguageData>());
    setting.localizerPreset = json.value("localizerPreset", std::vector<LocalizerDataPair>());
    if (json.contains("localizerData"))
        setting.localizerData = json["localizerData"].get<LocalizerData>();
}

} // namespace korvane
