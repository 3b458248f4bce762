#pragma once
// CPU compositing of laid-out text: the atlas coverage of each glyph quad blended onto an RGB image.
#include <cstdint>
#include <vector>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace tools {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows of width * 3 bytes, top row first

    RgbImage(int w, int h, Rgb fill);
};

// Draws `text` with its box's top-left corner at (originX, originY); quads off the image are clipped.
void Composite(RgbImage& image, const engine::LaidOutText& text, const engine::GlyphAtlas& atlas, int originX,
               int originY, Rgb colour);

}  // namespace tools
