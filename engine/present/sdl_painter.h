// Draws a frame's draw list with an SDL renderer onto its current target (a window's game-area
// texture, or an off-screen surface). Texts use SDL_ttf with one font file; sprite pictures come
// from image files under the content folder and from packed textures, each loaded once.
// Internal to engine/present: the only place besides the presenters that sees SDL.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/present/sdl_api.h"

#include "engine/assets/asset_types.h"
#include "engine/present/draw_list.h"
#include "engine/present/text_layout.h"

namespace engine::present_detail {

class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, std::filesystem::path fontPath, std::filesystem::path contentRoot);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears the target to the background and draws the items; the target is width × height
    // pixels and the items' screen pixels map onto it one to one (y flipped).
    void Paint(std::span<const DrawItem> items, int width, int height);
    // False when the font could not be opened (texts are then left out); the reason is logged once.
    bool HasFont() const { return m_fonts.Ok(); }

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t usedAt = 0;
    };
    SDL_Rect ToTarget(const Rect& rect) const;
    bool SetClip(const DrawItem& item);
    void Fill(const DrawItem& item);
    void Outline(const DrawItem& item);
    void Pie(const DrawItem& item);
    void DrawText(const DrawItem& item);
    CachedText* TextTexture(TTF_Font* font, const std::string& text);
    // The picture of a filled item and its part on the texture (empty: all of it); border gets
    // the sprite's borders in sheet pixels (zero when it has none).
    SDL_Texture* Picture(const DrawItem& item, SDL_Rect& source, Vector4& border);
    // The nine parts of a sliced picture: corners at the item's scale, edges and centre stretched.
    void DrawSliced(SDL_Texture* picture, const SDL_Rect& source, const Vector4& border, const SDL_Rect& target,
                    float scale);
    SDL_Texture* FileTexture(const std::filesystem::path& path);
    // An atlas sprite ("Atlas/item.spriteatlas[gold]") as the atlas's description under the
    // content folder has it (its place on the sheet, its borders); null when it has none.
    const Sprite* AtlasSprite(const std::string& address);
    SDL_Texture* PackedTexture(const Texture* texture);
    void Evict();

    SDL_Renderer* m_renderer;
    FontCache m_fonts;
    std::filesystem::path m_contentRoot;
    int m_height = 0;
    std::uint64_t m_frame = 0;
    std::map<std::tuple<TTF_Font*, std::string>, CachedText> m_texts;
    std::map<std::string, SDL_Texture*> m_files;                 // null: no such picture
    std::map<std::string, const Sprite*> m_atlasSprites;         // by sprite address; null: none
    std::map<std::string, std::optional<SpriteAtlas>> m_atlases; // by description path; none: unreadable
    struct Packed {
        SDL_Texture* texture = nullptr;
        int applyCount = 0; // the texture's upload count when it was copied
        std::uint64_t usedAt = 0;
    };
    std::map<const Texture*, Packed> m_packed;
};

} // namespace engine::present_detail
