// The frame as a flat list of things to draw, in draw order (later items on top), built from the
// scene and UI model without any drawing library: the world of every camera (sprite renderers
// and world text labels by sorting layer and order), then the canvases by sorting order, each in
// hierarchy order. Sprites and world labels under a canvas (a dice body in a cell) are drawn in
// the canvas's pass at their place in its hierarchy, mapped as the canvas maps its rectangles,
// and not by the cameras. Positions are screen pixels, origin at the bottom-left, y up, as the
// engine's Screen has them; the painter turns them into whatever its surface wants.
//
// No art ships with the game, so what has no picture is drawn as an honest placeholder: a sprite
// that cannot be shown is a filled rectangle in the sprite's colour, or, when that colour is
// white, in a colour made from the sprite's address (the same address always gets the same
// colour); a button whose graphic draws nothing gets an outline, with its object's name when no
// text labels it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/text.h"

namespace engine {

class Texture;

enum class EDrawKind : std::uint8_t {
    FILL,    // a filled rectangle (or the part a fill amount leaves)
    OUTLINE, // a rectangle's border
    PIE,     // a radial fill: the part of the rectangle swept by fill (0..1) from fillStart
    TEXT,    // text runs laid out in the rectangle
};

struct DrawItem {
    EDrawKind kind = EDrawKind::FILL;
    Rect rect;                // screen pixels, y up
    std::optional<Rect> clip; // screen pixels; nothing drawn outside
    Color color = Color::White();
    // The colour a picture is tinted with when the painter has one (the model's own colour; the
    // colour above may be a placeholder's).
    Color pictureColor = Color::White();
    // An image file or packed texture to draw instead of the colour, when the painter has it.
    std::string spriteAddress; // the sprite's address ("" for none)
    Rect spriteRect;           // the sprite's rectangle on its sheet, pixels (empty: the whole sheet)
    const Texture* texture = nullptr;
    bool flipX = false;
    bool flipY = false;
    // A picture turned about the rectangle's centre, in degrees counter-clockwise (a sprite drawn
    // turned with its transform); the placeholder of one without a picture is not.
    float rotation = 0.0f;
    // A sliced image: its corners keep their size (sheet pixels times sliceScale, the screen
    // pixels per canvas unit), its edges and centre stretch between them. sliceBorder holds the
    // sprite's borders (left, bottom, right, top, sheet pixels) when the model has the sprite's
    // data; with none the painter reads them from the atlas's description.
    bool sliced = false;
    Vector4 sliceBorder;
    float sliceScale = 1.0f;
    // PIE: the part of the rectangle swept around pieCenter (0..1 of the rectangle) from
    // pieStart by pieSweep, in turns counter-clockwise from the right (negative: clockwise).
    Vector2 pieCenter{0.5f, 0.5f};
    float pieStart = 0.0f;
    float pieSweep = 1.0f;
    // TEXT: the runs, their sizes in pixels, and how they sit in the rectangle.
    std::vector<TextRun> runs;
    ETextAnchor alignment = ETextAnchor::UPPER_LEFT;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // The object it came from, for tests and diagnostics.
    int instanceId = 0;
};

// Builds the frame for a screen of the engine's current size (Screen::Width × Height). The
// first camera's view is cleared to its background colour; outside every camera (or with none)
// the painter's own background shows.
//
// The builder keeps its items and working lists from build to build and fills them in place, so
// once the scene is warm (the same things drawn, texts unchanged) a build allocates nothing. The
// presenter keeps one.
class DrawListBuilder {
public:
    DrawListBuilder();
    ~DrawListBuilder();
    DrawListBuilder(const DrawListBuilder&) = delete;
    DrawListBuilder& operator=(const DrawListBuilder&) = delete;

    // The frame's items in draw order, valid until the next build.
    std::span<const DrawItem> Build();

    struct Storage;

private:
    std::unique_ptr<Storage> m_storage;
};

// A fresh list of the frame (tests and tools; a frame loop keeps a builder).
std::vector<DrawItem> BuildDrawList();

// The placeholder colour for a sprite address: opaque, mid-bright, stable across runs.
Color PlaceholderColor(const std::string& address);

} // namespace engine
