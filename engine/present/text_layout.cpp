/*
 * Turns the styled runs of a text item into lines of measured pieces, with fonts opened on demand
 * and cached by size and style. LayOutText cuts each run at spaces and newlines, and its add step
 * measures a piece and chooses its line. Pieces borrow the item's runs and the cache's fonts, so
 * both must outlive the lines.
 */
#include "engine/present/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace engine::present_detail {
namespace {

constexpr int kMaxFontPixels = 512;

} // namespace

FontCache::~FontCache()
{
    for (auto& [key, font] : m_fonts)
        TTF_CloseFont(font);
}

TTF_Font* FontCache::Get(float pixels, bool bold, bool italic)
{
    if (!m_ok)
        return nullptr;
    const int size = std::clamp(static_cast<int>(std::lround(pixels)), 1, kMaxFontPixels);
    // The two low bits hold the style, so keys never collide: 20 px bold italic gives 83, 21 px
    // plain 84.
    const int key = size * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
    if (auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(m_fontPath.c_str(), size);
    if (!font) {
        // One failure ends all later lookups, even for sizes already cached, which keeps the log
        // to one line.
        m_ok = false;
        Log::Error("present: cannot open the font " + m_fontPath.string() + ": " + TTF_GetError() +
                   "; texts are not drawn");
        return nullptr;
    }
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    m_fonts[key] = font;
    return font;
}

std::vector<TextLine> LayOutText(const DrawItem& item, FontCache& fonts)
{
    const float maxWidth = item.wrap ? item.rect.width : 0.0f;
    // Empty text still yields one line, so an empty result means no font.
    std::vector<TextLine> lines(1);
    auto add = [&](const TextRun& run, TTF_Font* font, std::string piece) {
        const bool space = piece == " ";
        TextLine* line = &lines.back();
        int w = 0, h = 0;
        TTF_SizeUTF8(font, piece.c_str(), &w, &h);
        // At width 100, a 60 px word after 50 px of pieces moves down, and the spaces before it
        // leave the old line's width.
        if (maxWidth > 0.0f && !space && !line->pieces.empty() && static_cast<float>(line->width + w) > maxWidth) {
            while (!line->pieces.empty() && line->pieces.back().text == " ") {
                line->width -= line->pieces.back().width;
                line->pieces.pop_back();
            }
            lines.emplace_back();
            line = &lines.back();
        }
        if (space && line->pieces.empty() && lines.size() > 1)
            return;
        line->height = std::max(line->height, run.size * Text::kLineHeightPerSize * item.lineSpacing);
        line->width += w;
        line->pieces.push_back({std::move(piece), &run, font, w});
    };
    for (const TextRun& run : item.runs) {
        TTF_Font* font = fonts.Get(run.size, run.bold, run.italic);
        if (!font)
            return {};
        std::string word;
        for (const char c : run.text) {
            if (c != ' ' && c != '\n') {
                word += c;
                continue;
            }
            if (!word.empty())
                add(run, font, std::move(word));
            // A moved-from string has an unspecified value, so it is reset before reuse.
            word.clear();
            if (c == ' ') {
                add(run, font, " ");
            } else {
                lines.back().height = std::max(lines.back().height, run.size * Text::kLineHeightPerSize);
                lines.emplace_back();
            }
        }
        if (!word.empty())
            add(run, font, std::move(word));
    }
    return lines;
}

} // namespace engine::present_detail
