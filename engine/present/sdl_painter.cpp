/*
 * Paint turns a frame's list of draw items into renderer calls, in list order, so later items
 * cover earlier ones. Items measure y upwards from the bottom while the renderer measures it
 * downwards from the top; ToTarget makes that change for rectangles, using the height Paint stores
 * first. Textures for texts, picture files and engine textures are made on first use and cached,
 * and those of texts and engine textures are dropped at the end of Paint once unused for a few
 * frames. The painter owns these textures but not the renderer, which has to outlive it.
 */
#include "engine/present/sdl_painter.h"

#include "engine/present/sdl_api.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/assets/asset_address.h"
#include "engine/codec/json.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/texture.h"

namespace engine::present_detail {
namespace {

constexpr SDL_Color kBackground{18, 18, 24, 255};
// An upper limit: Outline draws thinner edges on small rectangles.
constexpr int kOutlinePixels = 3;
constexpr int kPieSegmentsPerTurn = 96;

// Clamping comes first so that the cast cannot wrap: 0.5 gives 128, and 1.2 gives 255 rather than
// a small number.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(value) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool IsImageFile(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp";
}

// The image file a sprite address names: a loose picture ("Sprite/coin.png") or the sheet of an
// atlas ("Atlas/ui.spriteatlas[guest]" lies on "Atlas/ui.png").
std::string PictureFile(const std::string& address)
{
    std::string path = address;
    // The sprite name in brackets is cut off first, as the extension could not be recognised with
    // it attached.
    if (const auto bracket = path.find('['); bracket != std::string::npos)
        path.erase(bracket);
    if (IsImageFile(path))
        return path;
    const std::filesystem::path atlas(path);
    if (atlas.extension() == ".spriteatlas")
        return (atlas.parent_path() / (atlas.stem().string() + ".png")).generic_string();
    // Empty means that no picture file is known for the address; Picture then returns null and
    // Fill paints a plain colour.
    return {};
}

// Keeps the part of a convex polygon inside one half-plane (Sutherland-Hodgman step).
std::vector<SDL_FPoint> ClipPolygon(const std::vector<SDL_FPoint>& in, int axis, float bound, bool keepBelow)
{
    std::vector<SDL_FPoint> out;
    // Points exactly on the bound count as inside, so a polygon that only touches it keeps those
    // corners.
    auto inside = [&](SDL_FPoint p) {
        const float v = axis == 0 ? p.x : p.y;
        return keepBelow ? v <= bound : v >= bound;
    };
    // Walks the edges in order, the last one closing back to the first corner. Pushing a kept
    // corner before the crossing on its edge preserves the corner order, which the next cut and
    // the triangle fan need. An empty polygon skips the loop and stays empty.
    for (std::size_t i = 0; i < in.size(); ++i) {
        const SDL_FPoint a = in[i], b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia)
            out.push_back(a);
        if (ia != ib) {
            const float va = axis == 0 ? a.x : a.y, vb = axis == 0 ? b.x : b.y;
            // The ends lie on different sides, so vb - va is not zero. An edge from x = 0 to x =
            // 10 cut at 4 gives t = 0.4.
            const float t = (bound - va) / (vb - va);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::filesystem::path fontPath, std::filesystem::path contentRoot) :
      m_renderer(renderer),
      m_fonts(std::move(fontPath)),
      m_contentRoot(std::move(contentRoot))
{
    // Lets fills with an alpha below 255 mix with what is already drawn.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter()
{
    for (auto& [key, text] : m_texts)
        SDL_DestroyTexture(text.texture);
    for (auto& [path, texture] : m_files)
        if (texture)
            SDL_DestroyTexture(texture);
    for (auto& [texture, entry] : m_packed)
        SDL_DestroyTexture(entry.texture);
}

void SdlPainter::Paint(std::span<const DrawItem> items, int width, int height)
{
    // Counted up before drawing, so that textures used now are stamped with the number Evict
    // compares against.
    ++m_frame;
    // Must be set before the first SetClip or draw, since ToTarget measures from it.
    m_height = height;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(m_renderer);
    (void)width;
    for (const DrawItem& item : items) {
        if (!SetClip(item))
            continue;
        switch (item.kind) {
        case EDrawKind::FILL:
            Fill(item);
            break;
        case EDrawKind::OUTLINE:
            Outline(item);
            break;
        case EDrawKind::PIE:
            Pie(item);
            break;
        case EDrawKind::TEXT:
            DrawText(item);
            break;
        }
    }
    // The clip would otherwise stay on the renderer and cut whatever is drawn next.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    Evict();
}

// Rounds the edges and takes the size from their difference, so rectangles that share an edge meet
// without a gap or overlap: 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21. The y axis is
// turned over: on a target 100 high, y from 10 to 30 becomes rows 70 to 90.
SDL_Rect SdlPainter::ToTarget(const Rect& rect) const
{
    const int x0 = static_cast<int>(std::lround(rect.XMin()));
    const int x1 = static_cast<int>(std::lround(rect.XMax()));
    const int top = static_cast<int>(std::lround(static_cast<float>(m_height) - rect.YMax()));
    const int bottom = static_cast<int>(std::lround(static_cast<float>(m_height) - rect.YMin()));
    return {x0, top, x1 - x0, bottom - top};
}

// False when the clip leaves nothing to draw.
bool SdlPainter::SetClip(const DrawItem& item)
{
    // An item without a clip has to switch off the one left by the item before it.
    if (!item.clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return true;
    }
    const SDL_Rect clip = ToTarget(*item.clip);
    if (clip.w <= 0 || clip.h <= 0)
        return false;
    SDL_RenderSetClipRect(m_renderer, &clip);
    return true;
}

void SdlPainter::Fill(const DrawItem& item)
{
    const SDL_Rect rect = ToTarget(item.rect);
    if (rect.w <= 0 || rect.h <= 0)
        return;
    SDL_Rect source{};
    Vector4 border;
    // With a picture, pictureColor tints it; item.color is used only for the plain rectangle
    // below.
    if (SDL_Texture* picture = Picture(item, source, border)) {
        const SDL_Color color = ToSdl(item.pictureColor);
        // Set for each draw because the texture is cached and still carries the tint of its last
        // use.
        SDL_SetTextureColorMod(picture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(picture, color.a);
        const bool hasBorder = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
        if (item.sliced && hasBorder && source.w > 0 && source.h > 0) {
            DrawSliced(picture, source, border, rect, item.sliceScale);
            return;
        }
        // The two flips are bits and may be combined, hence the cast back to the enum. An empty
        // source stands for the whole texture, and the null centre turns the picture about the
        // middle of rect.
        const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
        // The target's y runs down, so a counter-clockwise turn is a negative angle there.
        SDL_RenderCopyEx(m_renderer, picture, source.w > 0 ? &source : nullptr, &rect, -item.rotation, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const SDL_Color color = ToSdl(item.color);
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(m_renderer, &rect);
}

void SdlPainter::Outline(const DrawItem& item)
{
    const SDL_Rect r = ToTarget(item.rect);
    const SDL_Color color = ToSdl(item.color);
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    // Half the shorter side is the limit, so opposite edges never overlap: a 10 by 4 rectangle
    // gets min(3, 5, 2) = 2. A side of 1 pixel gives 0, and nothing is drawn.
    const int t = std::min({kOutlinePixels, r.w / 2, r.h / 2});
    if (t <= 0)
        return;
    // The side bars leave out the rows of the top and bottom bars; covering the corners twice
    // would darken them when the colour is translucent.
    const SDL_Rect edges[4] = {{r.x, r.y, r.w, t},
                               {r.x, r.y + r.h - t, r.w, t},
                               {r.x, r.y + t, t, r.h - 2 * t},
                               {r.x + r.w - t, r.y + t, t, r.h - 2 * t}};
    SDL_RenderFillRects(m_renderer, edges, 4);
}

// The swept part of the rectangle as a fan of triangles: the arc around the centre, far enough out
// to cover the rectangle, cut to the rectangle.
void SdlPainter::Pie(const DrawItem& item)
{
    // The sweep is in turns, 1 being a full circle, and its sign gives the direction.
    const float sweep = Mathf::Clamp(item.pieSweep, -1.0f, 1.0f);
    if (std::fabs(sweep) <= 0.0f)
        return;
    const SDL_Rect r = ToTarget(item.rect);
    // pieCenter is a fraction of the rectangle counted from its bottom-left corner, so y is taken
    // off the bottom edge.
    const float cx = static_cast<float>(r.x) + item.pieCenter.x * static_cast<float>(r.w);
    const float cy = static_cast<float>(r.y + r.h) - item.pieCenter.y * static_cast<float>(r.h);
    // For a centre inside the rectangle no corner is further away than w + h. Doubling that keeps
    // the straight outer sides of the wedges beyond the corners too: 100 by 50 gives a radius of
    // 300 against a diagonal of about 112.
    const float radius = 2.0f * static_cast<float>(r.w + r.h);
    // A quarter turn gives 24 wedges. Tiny sweeps still get 2.
    const int segments = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) * kPieSegmentsPerTurn)));
    const SDL_Color color = ToSdl(item.color);
    std::vector<SDL_Vertex> vertices;
    for (int i = 0; i < segments; ++i) {
        // Each wedge is cut on its own because ClipPolygon needs a convex shape, which a whole pie
        // of more than half a turn is not.
        std::vector<SDL_FPoint> wedge{{cx, cy}};
        for (int k = 0; k < 2; ++k) {
            // The end of wedge i and the start of wedge i + 1 come from the same i + k, so
            // neighbours share their edge exactly.
            const float turns = item.pieStart + sweep * static_cast<float>(i + k) / static_cast<float>(segments);
            const float angle = turns * 2.0f * Mathf::PI;
            // Turn 0 points right and 0.25 points up, so a positive sweep runs counter-clockwise
            // on the screen.
            wedge.push_back({cx + std::cos(angle) * radius, cy - std::sin(angle) * radius}); // y down
        }
        wedge = ClipPolygon(wedge, 0, static_cast<float>(r.x), false);
        wedge = ClipPolygon(wedge, 0, static_cast<float>(r.x + r.w), true);
        wedge = ClipPolygon(wedge, 1, static_cast<float>(r.y), false);
        wedge = ClipPolygon(wedge, 1, static_cast<float>(r.y + r.h), true);
        // Splits the cut wedge into triangles from its first corner: 5 corners give 3 triangles.
        // With fewer than 3 corners left, the loop does not run.
        for (std::size_t k = 1; k + 1 < wedge.size(); ++k)
            for (const SDL_FPoint& p : {wedge[0], wedge[k], wedge[k + 1]})
                vertices.push_back({p, color, {0.0f, 0.0f}});
    }
    if (!vertices.empty())
        SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// The key is font and text without the colour, so one texture serves every colour of the same
// words. The returned pointer leads into the cache and is good until Evict runs at the end of
// Paint.
SdlPainter::CachedText* SdlPainter::TextTexture(TTF_Font* font, const std::string& text)
{
    auto [it, added] = m_texts.try_emplace({font, text});
    CachedText& cached = it->second;
    cached.usedAt = m_frame;
    // A text that failed to render keeps its entry without a texture, so it is not rendered again
    // while it is still being drawn.
    if (!added)
        return cached.texture ? &cached : nullptr;
    // White glyphs, coloured per draw by the texture's colour and alpha modulation.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        return nullptr;
    cached.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    cached.width = surface->w;
    cached.height = surface->h;
    SDL_FreeSurface(surface);
    return cached.texture ? &cached : nullptr;
}

void SdlPainter::DrawText(const DrawItem& item)
{
    const std::vector<TextLine> lines = LayOutText(item, m_fonts);
    float blockHeight = 0.0f;
    for (const TextLine& line : lines)
        blockHeight += line.height;
    const SDL_Rect box = ToTarget(item.rect);
    // The alignment counts through the columns row by row: 5 gives column 2 and row 1, the middle
    // right.
    const int column = static_cast<int>(item.alignment) % 3; // left, centre, right
    const int row = static_cast<int>(item.alignment) / 3;    // upper, middle, lower
    // A block taller than its box runs over: 30 in a box of 20 starts 5 above it when centred, and
    // 10 above it when aligned to the bottom.
    float y = static_cast<float>(box.y);
    if (row == 1)
        y += (static_cast<float>(box.h) - blockHeight) * 0.5f;
    else if (row == 2)
        y += static_cast<float>(box.h) - blockHeight;
    for (const TextLine& line : lines) {
        float x = static_cast<float>(box.x);
        if (column == 1)
            x += static_cast<float>(box.w - line.width) * 0.5f;
        else if (column == 2)
            x += static_cast<float>(box.w - line.width);
        for (const TextPiece& piece : line.pieces) {
            // A single space needs no texture; it only moves x on by the piece's width.
            CachedText* cached = piece.text == " " ? nullptr : TextTexture(piece.font, piece.text);
            if (cached) {
                const SDL_Color color = ToSdl(piece.run->color);
                SDL_SetTextureColorMod(cached->texture, color.r, color.g, color.b);
                SDL_SetTextureAlphaMod(cached->texture, color.a);
                // The glyphs sit at the bottom of the line box, as a line's extra height is above it.
                const float top = y + line.height - static_cast<float>(cached->height);
                // Only the drawn position is rounded. x and y go on as fractions, so rounding
                // errors do not add up along a line or down the block.
                const SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(top)),
                                      cached->width, cached->height};
                SDL_RenderCopy(m_renderer, cached->texture, nullptr, &target);
            }
            x += static_cast<float>(piece.width);
        }
        y += line.height;
    }
}

// Cuts source and target into three by three cells. Corners keep the border size times scale, edge
// cells stretch along one axis, and the middle stretches along both. The border holds left in x,
// bottom in y, right in z and top in w.
void SdlPainter::DrawSliced(SDL_Texture* picture, const SDL_Rect& source, const Vector4& border, const SDL_Rect& target,
                            float scale)
{
    // The borders on the target; where two of them would overlap, both shrink alike.
    float left = border.x * scale, right = border.z * scale, top = border.w * scale, bottom = border.y * scale;
    // Borders of 30 and 30 on a target 40 wide become 20 each, leaving no width for the middle.
    if (const float across = left + right; across > static_cast<float>(target.w) && across > 0.0f) {
        left *= static_cast<float>(target.w) / across;
        right *= static_cast<float>(target.w) / across;
    }
    if (const float down = top + bottom; down > static_cast<float>(target.h) && down > 0.0f) {
        top *= static_cast<float>(target.h) / down;
        bottom *= static_cast<float>(target.h) / down;
    }
    auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    // Source rows run down from the sprite's top; its top border is the first band.
    const int sx[4] = {source.x, source.x + px(border.x), source.x + source.w - px(border.z), source.x + source.w};
    const int sy[4] = {source.y, source.y + px(border.w), source.y + source.h - px(border.y), source.y + source.h};
    const int tx[4] = {target.x, target.x + px(left), target.x + target.w - px(right), target.x + target.w};
    const int ty[4] = {target.y, target.y + px(top), target.y + target.h - px(bottom), target.y + target.h};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect from{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const SDL_Rect to{tx[column], ty[row], tx[column + 1] - tx[column], ty[row + 1] - ty[row]};
            // A zero border leaves empty cells. Rounding can even make one negative: two borders
            // of 20.5 on a width of 41 round to 21 each, and the middle gets -1.
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0)
                SDL_RenderCopy(m_renderer, picture, &from, &to);
        }
}

// An engine texture comes first; the picture file named by the sprite address is used when there
// is none or it yields no renderer texture. A null result means there is no picture to draw. A
// source left empty means the whole texture, and border may be replaced by the one from the atlas.
SDL_Texture* SdlPainter::Picture(const DrawItem& item, SDL_Rect& source, Vector4& border)
{
    source = {};
    border = item.sliceBorder;
    if (item.texture)
        if (SDL_Texture* packed = PackedTexture(item.texture)) {
            if (item.spriteRect.width > 0.0f) {
                int h = 0;
                SDL_QueryTexture(packed, nullptr, nullptr, nullptr, &h);
                const Rect& s = item.spriteRect;
                // The sprite's rectangle counts from the bottom, the renderer's from the top: on a
                // sheet 64 high, y = 8 with height 16 starts at row 64 - 24 = 40.
                source = {static_cast<int>(s.x), h - static_cast<int>(s.y + s.height), static_cast<int>(s.width),
                          static_cast<int>(s.height)};
            }
            return packed;
        }
    if (item.spriteAddress.empty() || m_contentRoot.empty())
        return nullptr;
    const std::string file = PictureFile(item.spriteAddress);
    const bool atlas = item.spriteAddress.find('[') != std::string::npos;
    if (file.empty())
        return nullptr;
    // An image given its sprite by address alone: its place on the sheet is read from the atlas's
    // description.
    const Rect* place = &item.spriteRect;
    // An item that brings its own rectangle needs no atlas description, so the atlas file is not
    // read for it.
    if (atlas && place->width <= 0.0f) {
        const Sprite* described = AtlasSprite(item.spriteAddress);
        if (!described)
            return nullptr; // an atlas sprite is drawn only when its place on the sheet is known
        place = &described->rect;
        border = described->border;
    }
    SDL_Texture* texture = FileTexture(m_contentRoot / file);
    // A loose picture keeps the empty source and is drawn whole.
    if (texture && atlas) {
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &h);
        const Rect& s = *place; // pixels from the sheet's bottom-left corner
        source = {static_cast<int>(s.x), h - static_cast<int>(s.y + s.height), static_cast<int>(s.width),
                  static_cast<int>(s.height)};
    }
    return texture;
}

const Sprite* SdlPainter::AtlasSprite(const std::string& address)
{
    if (auto it = m_atlasSprites.find(address); it != m_atlasSprites.end())
        return it->second;
    // Entered as null before anything can fail, so an address that leads nowhere is remembered and
    // not parsed again.
    const Sprite*& place = m_atlasSprites[address];
    place = nullptr;
    const std::optional<AssetAddress> parsed = AssetAddress::Parse(address);
    if (!parsed || !parsed->HasSubObject())
        return nullptr;
    auto atlas = m_atlases.find(parsed->path);
    if (atlas == m_atlases.end()) {
        // The empty entry goes in before the file is read, so an atlas that cannot be read is
        // tried once, whichever of its sprites is asked for.
        atlas = m_atlases.emplace(parsed->path, std::nullopt).first;
        std::ifstream in(m_contentRoot / parsed->path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        codec::JsonReadError error;
        if (const std::optional<Json> json = codec::ParseJson(text))
            atlas->second = SpriteAtlas::FromJson(parsed->path, *json, error);
    }
    if (atlas->second)
        if (const Sprite* sprite = atlas->second->GetSprite(parsed->subObject); sprite && sprite->rect.width > 0.0f)
            place = sprite; // the atlases stay put in their map, and so their sprites
    return place;
}

// Each path is looked up on disk once. Failures are kept as null, so the warning is not repeated
// every frame, and the textures stay until the painter is destroyed.
SDL_Texture* SdlPainter::FileTexture(const std::filesystem::path& path)
{
    const std::string key = path.string();
    if (auto it = m_files.find(key); it != m_files.end())
        return it->second;
    SDL_Texture* texture = nullptr;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        texture = IMG_LoadTexture(m_renderer, key.c_str());
        if (!texture)
            Log::Warning("present: cannot load the picture " + key + ": " + IMG_GetError());
    }
    m_files[key] = texture;
    return texture;
}

SDL_Texture* SdlPainter::PackedTexture(const Texture* texture)
{
    const auto* pixels = dynamic_cast<const Texture2D*>(texture);
    if (!pixels || pixels->Width() <= 0 || pixels->Height() <= 0)
        return nullptr;
    Packed& entry = m_packed[texture];
    entry.usedAt = m_frame;
    // The pixels are uploaded again only after the engine texture's apply count has changed.
    if (entry.texture && entry.applyCount == pixels->ApplyCount())
        return entry.texture;
    if (!entry.texture)
        entry.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->Width(),
                                          pixels->Height());
    // The entry stays without a texture, so the next draw tries again.
    if (!entry.texture)
        return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // The texture's rows run from the bottom; the renderer's from the top.
    const int w = pixels->Width(), h = pixels->Height();
    // The factors are widened before multiplying, so the byte count is not computed in int.
    std::vector<Uint8> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With h = 4, target row 0 reads texture row 3 and target row 3 reads row 0.
            const Color32 c = pixels->GetPixel(x, h - 1 - y);
            Uint8* p =
                &rows[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4u];
            // SDL_PIXELFORMAT_RGBA32 means the bytes r, g, b, a in this order in memory, whatever
            // the machine's byte order.
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    SDL_UpdateTexture(entry.texture, nullptr, rows.data(), w * 4);
    // Recorded after the upload, so the next draw can return early.
    entry.applyCount = pixels->ApplyCount();
    return entry.texture;
}

// Texts and packed textures not drawn in the last frames go; they are made again when they
// return (a packed texture freed meanwhile may even come back at the same address).
void SdlPainter::Evict()
{
    constexpr std::uint64_t kKeepFrames = 2;
    auto evict = [this](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            // usedAt is never ahead of m_frame, so the unsigned difference cannot wrap. Something
            // last drawn in frame 10 survives frames 11 and 12 and goes at the end of 13.
            if (m_frame - it->second.usedAt <= kKeepFrames) {
                ++it;
                continue;
            }
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry, as the old iterator is no longer valid.
            it = cache.erase(it);
        }
    };
    evict(m_texts);
    evict(m_packed);
}

} // namespace engine::present_detail
