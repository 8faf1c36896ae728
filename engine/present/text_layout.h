// Text layout shared by the painter and the text measure, so that what a test measures is what
// the window draws: the same font file, the same sizes and the same line breaks.
// Internal to engine/present (it sees SDL_ttf).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/present/sdl_api.h"

#include "engine/present/draw_list.h"

namespace engine::present_detail {

// The fonts of one file by pixel size and style, each opened once. The text library must be
// started (TTF_Init) for as long as the cache lives.
class FontCache {
public:
    explicit FontCache(std::filesystem::path fontPath) : m_fontPath(std::move(fontPath)) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the font file cannot be opened (the reason is logged once; texts are then left out).
    TTF_Font* Get(float pixels, bool bold, bool italic);
    bool Ok() const { return m_ok; }

private:
    std::filesystem::path m_fontPath;
    bool m_ok = true;
    std::map<int, TTF_Font*> m_fonts;
};

struct TextPiece { // one word or space of a laid-out line
    std::string text;
    const TextRun* run;
    TTF_Font* font;
    int width; // pixels
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;       // pixels
    float height = 0.0f; // pixels: the line's largest size × the line-height factor × spacing
};

// Lines of words and spaces of a TEXT item; with wrapping a word that does not fit starts a new
// line (a word longer than the whole width stands alone on its line, wider than the rectangle).
// Empty without the font. The pieces point into item's runs.
std::vector<TextLine> LayOutText(const DrawItem& item, FontCache& fonts);

} // namespace engine::present_detail
