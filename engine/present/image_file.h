// Pictures read back from image files (PNG screenshots, for tests and tools that check what was
// drawn): RGBA pixels, row by row from the top-left, as image files and windows have them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // 4 bytes a pixel

    // Transparent black outside the picture.
    Color32 At(int x, int y) const;
    // How many pixels of the block (x, y from the top-left) lie within tolerance of color on every
    // channel (alpha aside).
    int CountNear(int x, int y, int width, int height, Color32 color, int tolerance) const;
};

// Nothing, with the reason in error, for a file that cannot be read as a picture.
std::optional<RgbaImage> LoadImageFile(const std::filesystem::path& path, std::string& error);

} // namespace engine
