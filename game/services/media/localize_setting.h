// LocalizeSetting: the localisation settings asset ("DataAsset/localizationsetting.asset"):
// the main font, the font of each language (placed first in the main font's fallback list while
// that language is current) and font presets for labels.
//   {"mainFontAsset": "NotoSans SDF",
//    "languageDatas": [{"language": 22, "font": "NotoSansJP SDF"}],
//    "localizerPreset": [{"Key": "title", "Language": [{"language": 10, "asset": "Title SDF", "preset": "Title
//    Outline"}]}]}
// Languages are the engine's system-language numbers. Fonts and materials are named.
#pragma once

#include <string>
#include <vector>

#include "engine/codec/json_fields.h"

namespace korvane {

struct FontAsset {
    std::string name;
    std::vector<std::string> fallbackFontAssetTable;
};

struct LanguageData {
    int language = 0;
    std::string font;
    ENGINE_JSON_FIELDS(language, font)
};

struct LocalizerData {
    int language = 0;
    std::string asset;  // font asset name
    std::string preset; // material name for that font
    ENGINE_JSON_FIELDS(language, asset, preset)
};

struct LocalizerDataPair {
    std::string Key;
    std::vector<LocalizerData> Language;
    ENGINE_JSON_FIELDS(Key, Language)
};

class LocalizeSetting {
public:
    FontAsset mainFontAsset;
    int currentLanguage = 0;
    std::string languageFontAsset; // empty: the language has no font of its own
    std::vector<LanguageData> languageDatas;
    std::vector<LocalizerDataPair> localizerPreset;
    LocalizerData localizerData;
    ENGINE_JSON_FIELDS(mainFontAsset, languageDatas, localizerPreset, localizerData)

    // Applies a language: the main font's fallback list then holds only that language's font
    // (or nothing when it has none).
    void ChangeLanguage(int language);
    // Empties the main font's fallback list.
    void UnloadLanguage(int language);
};

} // namespace korvane

// A font asset is written by its name.
template <> struct engine::codec::JsonCodec<korvane::FontAsset> {
    static void Write(Json& out, const korvane::FontAsset& font);
    static bool Read(const Json& in, korvane::FontAsset& font, JsonReadError& error);
};
