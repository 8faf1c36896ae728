#include "engine/present/text_measure.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/present/sdl_presenter.h"
#include "engine/present/text_layout.h"

namespace engine {
namespace {

constexpr float kTolerancePixels = 0.5f;
constexpr float kProbePixels = 12.0f; // any size: opening one shows whether the file is a font

} // namespace

struct TextMeasure::State {
    bool ttfInit = false;
    std::unique_ptr<present_detail::FontCache> fonts;

    ~State()
    {
        fonts.reset(); // the fonts close before the text library stops
        if (ttfInit)
            TTF_Quit();
    }
};

TextMeasure::TextMeasure() : TextMeasure(SdlPresenterOptions::kDefaultFont) {}

TextMeasure::TextMeasure(std::filesystem::path fontPath) : m_state(std::make_unique<State>())
{
    if (TTF_Init() != 0) {
        Log::Error(std::string("present: the text library does not start: ") + TTF_GetError());
        return;
    }
    m_state->ttfInit = true;
    m_state->fonts = std::make_unique<present_detail::FontCache>(std::move(fontPath));
    // Opened now, so that a missing font shows at once rather than at the first text.
    m_state->fonts->Get(kProbePixels, false, false);
}

TextMeasure::~TextMeasure() = default;

bool TextMeasure::HasFont() const { return m_state->fonts && m_state->fonts->Ok(); }

std::optional<TextMeasure::Block> TextMeasure::Measure(const DrawItem& item)
{
    if (!HasFont())
        return std::nullopt;
    const std::vector<present_detail::TextLine> lines = present_detail::LayOutText(item, *m_state->fonts);
    if (lines.empty())
        return std::nullopt;
    Block block;
    for (const present_detail::TextLine& line : lines) {
        block.width = std::max(block.width, static_cast<float>(line.width));
        block.height += line.height;
    }
    block.lines = static_cast<int>(lines.size());
    return block;
}

bool TextMeasure::Fits(const Block& block, const DrawItem& item)
{
    return block.width <= item.rect.width + kTolerancePixels && block.height <= item.rect.height + kTolerancePixels;
}

} // namespace engine
