// The text measure: the size a text draw item takes when the SDL painter draws it, with the same
// font file, sizes and line breaks as the window (engine/present/text_layout.h). It needs no
// window or display, so headless checks measure exactly what the window would show.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/present/draw_list.h"

namespace engine {

class TextMeasure {
public:
    // The laid-out block of a text, in screen pixels.
    struct Block {
        float width = 0.0f;  // the widest line
        float height = 0.0f; // all lines
        int lines = 0;
    };

    // The window's font unless told otherwise (SdlPresenterOptions::kDefaultFont).
    TextMeasure();
    explicit TextMeasure(std::filesystem::path fontPath);
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // False when the text library or the font file could not be opened (the reason is logged).
    bool HasFont() const;
    // The block of a TEXT item laid out in its rectangle (wrapped at its width when it wraps);
    // nothing without the font.
    std::optional<Block> Measure(const DrawItem& item);
    // Whether the block lies within the item's rectangle (to half a pixel).
    static bool Fits(const Block& block, const DrawItem& item);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace engine
