/*
 * Decodes an image file into unpadded RGBA rows, top row first, then reads single pixels or counts
 * those near a colour.
 */
#include "engine/present/image_file.h"

#include "engine/present/sdl_api.h"

#include <cstdlib>
#include <cstring>

namespace engine {

Color32 RgbaImage::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color32(0, 0, 0, 0);
    // Four bytes per pixel, row after row: in an image 10 wide, (3, 2) starts at byte (2 * 10 + 3)
    // * 4 = 92.
    const std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u];
    return Color32(p[0], p[1], p[2], p[3]);
}

int RgbaImage::CountNear(int x, int y, int w, int h, Color32 color, int tolerance) const
{
    int count = 0;
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) {
            const Color32 c = At(column, row);
            // At gives transparent black out here, which would otherwise count as a match for dark
            // colours.
            if (column < 0 || row < 0 || column >= width || row >= height)
                continue;
            // Channels are compared separately and alpha is ignored: with tolerance 8, red 100
            // accepts 92 to 108.
            if (std::abs(c.r - color.r) <= tolerance && std::abs(c.g - color.g) <= tolerance &&
                std::abs(c.b - color.b) <= tolerance)
                ++count;
        }
    return count;
}

std::optional<RgbaImage> LoadImageFile(const std::filesystem::path& path, std::string& error)
{
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        error = "cannot read " + path.string() + ": " + IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 fixes the order of bytes in memory, red first on any endianness, as At expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert " + path.string() + ": " + SDL_GetError();
        return std::nullopt;
    }
    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4u);
    // Copied row by row because the surface's pitch may exceed width * 4; the padding is left
    // behind.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4u],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4u);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine
