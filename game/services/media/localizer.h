// Localizer: shows a localisation key on the label (engine::Text) or image (engine::Image) of its
// object and refreshes when the language changes while it is enabled. With an atlas set, the
// localised text names a sprite of that atlas for the image. A font preset of the settings asset
// sets the label's font and material.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/reactive/signal.h"
#include "engine/text/composite_format.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace korvane {

class Localizer : public engine::Behaviour {
public:
    static constexpr std::string_view kEmptyFormatKey = "EMPTY_FORMAT";

    std::string Key;
    engine::AssetPtr<engine::SpriteAtlas> AtlasForImage;
    std::string presetKey;

    void SetKey(std::string key);
    void SetKeyWithArgs(std::string key, std::vector<engine::FormatArg> args);
    // The arguments keep their types, so format specifiers apply to numbers.
    void SetArgs(std::vector<engine::FormatArg> args);
    // Sets one argument's text (the list grows with empty entries); all arguments are then texts.
    void SetArg(std::size_t index, const engine::FormatArg& value);
    // Shows the text as it is, until another key is set.
    void SetText(std::string text);

    void SetColor(engine::Color color);
    // Transparent black without a graphic.
    engine::Color GetColor();

    const std::vector<std::string>& Args() const { return m_args; }
    const std::string& Result() const { return m_result; }
    // Authored arguments (before the component wakes).
    std::vector<std::string> m_args;

    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindDisplays();
    void RebuildCachedArgsFromTexts();
    void Show(const std::string& text);

    // Whether m_result still is what Refresh would make: the inputs it was made from.
    bool ResultIsCurrent() const;
    void KeepInputsOfResult();

    std::optional<std::vector<engine::FormatArg>> m_cachedArgs;
    std::string m_result;
    // A change of the arguments counts one up; the inputs m_result was made from.
    std::uint64_t m_argsRevision = 0;
    bool m_resultMade = false;
    std::string m_resultKey;
    std::string m_resultPreset;
    std::uint64_t m_resultArgsRevision = 0;
    int m_resultLanguage = 0;
    const void* m_resultTable = nullptr;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Graphic> m_graphic;
    engine::ScopedConnection m_languageChange;
    bool m_isStarted = false;
};

} // namespace korvane
