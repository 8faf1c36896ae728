/*
 * Keeps the main font's fallback list matched to the current language, and reads and writes a font
 * asset as its bare name, so the fallback list is not saved with it.
 */
#include "game/services/media/localize_setting.h"

#include "engine/codec/json_record.h"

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
        // Stopping here makes the first entry win when a language is listed twice.
        return;
    }
}

void LocalizeSetting::UnloadLanguage(int language)
{
    (void)language;
    mainFontAsset.fallbackFontAssetTable.clear();
}

} // namespace korvane

void engine::codec::JsonCodec<korvane::FontAsset>::Write(Json& out, const korvane::FontAsset& font)
{
    JsonCodec<std::string>::Write(out, font.name);
}

bool engine::codec::JsonCodec<korvane::FontAsset>::Read(const Json& in, korvane::FontAsset& font, JsonReadError& error)
{
    return JsonCodec<std::string>::Read(in, font.name, error);
}
