#pragma once
// Fills an RGB image from a UiDrawList the way a renderer would: quads in order, straight
// alpha blending, glyph pages as coverage. Sprites have no pixels here and show their tint.
#include <cstdint>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace tools {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows top first, 3 bytes a pixel
};

RgbImage RasterizeDrawList(const engine::UiDrawList& list);

}  // namespace tools
