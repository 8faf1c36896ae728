/*
 * Shows the text of a key on the object's label, and the sprite of that name on its image. The key
 * and argument setters end in Refresh, which looks the text up, applies the font preset and hands
 * over to Show. Refresh also runs on Start, on later enables and on language changes. m_args holds
 * the arguments as texts, m_cachedArgs holds the values used for formatting, and m_argsRevision
 * tells Refresh whether they changed since the last result.
 */
#include "game/services/media/localizer.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "game/services/media/localize_controller.h"

namespace korvane {

void Localizer::Awake()
{
    FindDisplays();
    RebuildCachedArgsFromTexts();
}

void Localizer::Start()
{
    m_isStarted = true;
    Refresh();
}

void Localizer::OnEnable()
{
    // The Ref tests false once the component is destroyed, so a late signal does nothing.
    m_languageChange = LocalizeController::onChangeLanguage().Connect([handle = engine::Ref<Localizer>(this)](int) {
        if (handle)
            handle->Refresh();
    });
    // Before Start this is skipped, as Start makes the first refresh itself.
    if (m_isStarted)
        Refresh();
}

void Localizer::OnDisable() { m_languageChange.Disconnect(); }

void Localizer::FindDisplays()
{
    m_label = GetComponent<engine::Text>();
    m_image = GetComponent<engine::Image>();
    m_graphic = GetComponent<engine::Graphic>();
}

void Localizer::RebuildCachedArgsFromTexts()
{
    ++m_argsRevision;
    if (m_args.empty()) {
        m_cachedArgs.reset();
        return;
    }
    std::vector<engine::FormatArg> args;
    args.reserve(m_args.size());
    for (const auto& text : m_args)
        args.emplace_back(text);
    m_cachedArgs = std::move(args);
}

void Localizer::SetKey(std::string key)
{
    Key = std::move(key);
    Refresh();
}

void Localizer::SetKeyWithArgs(std::string key, std::vector<engine::FormatArg> args)
{
    Key = std::move(key);
    SetArgs(std::move(args));
}

void Localizer::SetArgs(std::vector<engine::FormatArg> args)
{
    m_args.clear();
    for (const auto& arg : args)
        m_args.push_back(arg.ToText().value_or(std::string()));
    m_cachedArgs = std::move(args);
    ++m_argsRevision;
    Refresh();
}

void Localizer::SetArg(std::size_t index, const engine::FormatArg& value)
{
    // Index 2 on an empty list makes two empty arguments before the value.
    if (m_args.size() <= index)
        m_args.resize(index + 1);
    m_args[index] = value.ToText().value_or(std::string());
    // The rebuild makes all arguments text, including numbers given earlier to SetArgs.
    RebuildCachedArgsFromTexts();
    Refresh();
}

void Localizer::SetText(std::string text)
{
    // This key makes Refresh return at once, so a language change cannot replace the literal text.
    Key = std::string(kEmptyFormatKey);
    m_args = {text};
    m_cachedArgs = std::vector<engine::FormatArg>{engine::FormatArg(text)};
    m_result = text;
    // Without this, setting the earlier key again could match the old inputs and show this
    // literal, as m_argsRevision is not raised here.
    m_resultMade = false;
    Show(m_result);
}

bool Localizer::ResultIsCurrent() const
{
    return m_resultMade && m_resultArgsRevision == m_argsRevision &&
        m_resultLanguage == LocalizeController::Language() &&
        m_resultTable == LocalizeController::TextTableIdentity() && m_resultKey == Key && m_resultPreset == presetKey;
}

void Localizer::KeepInputsOfResult()
{
    m_resultMade = true;
    m_resultArgsRevision = m_argsRevision;
    m_resultLanguage = LocalizeController::Language();
    m_resultTable = LocalizeController::TextTableIdentity();
    m_resultKey = Key;
    m_resultPreset = presetKey;
}

void Localizer::Refresh()
{
    if (Key.empty() || Key == kEmptyFormatKey)
        return;
    // A label shown again (a recycled list cell, a page back in view) keeps its text when nothing
    // it is made from changed: no lookup, no formatting, no new string.
    if (ResultIsCurrent()) {
        // Other code may have written to the label since, so its text is compared and restored if
        // needed.
        if (engine::Text* label = m_label.Get(); label && label->GetText() != m_result)
            label->SetText(m_result);
        return;
    }
    if (m_cachedArgs) {
        m_result = LocalizeController::ToLocalize(Key, std::span<const engine::FormatArg>(*m_cachedArgs));
    } else {
        m_result = LocalizeController::ToLocalize(Key);
    }
    const LocalizerData* preset = LocalizeController::GetLocalizerData(presetKey);
    if (engine::Text* label = m_label.Get()) {
        if (preset) {
            label->SetFontName(preset->asset);
            label->SetMaterial(std::make_shared<engine::Material>("UI/Default", preset->preset));
        }
    }
    KeepInputsOfResult();
    Show(m_result);
}

void Localizer::Show(const std::string& text)
{
    if (engine::Text* label = m_label.Get())
        label->SetText(text);
    if (engine::Image* image = m_image.Get(); image && AtlasForImage) {
        // Text "gold" with atlas address "Atlas/ui.spriteatlas" selects
        // "Atlas/ui.spriteatlas[gold]"; a name the atlas lacks passes an empty address.
        image->SetSprite(AtlasForImage->GetSprite(text) ? AtlasForImage->Address() + "[" + text + "]" : std::string());
    }
}

void Localizer::SetColor(engine::Color color)
{
    // Covers calls made before Awake has found the graphic.
    if (!m_graphic)
        FindDisplays();
    if (engine::Graphic* graphic = m_graphic.Get())
        graphic->SetColor(color);
}

engine::Color Localizer::GetColor()
{
    if (!m_graphic)
        FindDisplays();
    if (engine::Graphic* graphic = m_graphic.Get())
        return graphic->GetColor();
    return engine::Color::Clear();
}

} // namespace korvane
