/*
 * Draws laid-out text by walking its glyphs and mixing the colour into the image by the atlas
 * coverage of each pixel. Composite skips glyphs without ink and picks the atlas page, DrawQuad
 * clips and copies, and Blend mixes one channel.
 */
#include "tools/textshot/Composite.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

// Adding 127 rounds to nearest. Coverage 0 returns under and 255 returns over exactly; white over
// black at 128 gives 32767 / 255 = 128.
uint8_t Blend(uint8_t under, uint8_t over, int coverage) {
    return static_cast<uint8_t>((under * (255 - coverage) + over * coverage + 127) / 255);
}

void DrawQuad(RgbImage& image, const engine::PositionedGlyph& glyph, const engine::AtlasPage& page,
              int originX, int originY, Rgb colour) {
    // Quads are whole pixels and texel-sized, so each screen pixel reads exactly one texel.
    const int x0 = originX + static_cast<int>(glyph.x0);
    const int y0 = originY + static_cast<int>(glyph.y0);
    // Rounded because the float product can land just below a whole texel: 36.999 must become 37,
    // not 36.
    const int texX = static_cast<int>(std::lround(glyph.u0 * page.width));
    const int texY = static_cast<int>(std::lround(glyph.v0 * page.height));
    const int w = static_cast<int>(glyph.x1 - glyph.x0);
    const int h = static_cast<int>(glyph.y1 - glyph.y0);
    // With y0 = -3 the loop starts at row 3, the first one inside the image; columns work the same
    // way.
    for (int row = std::max(0, -y0); row < h && y0 + row < image.height; ++row) {
        for (int col = std::max(0, -x0); col < w && x0 + col < image.width; ++col) {
            const int coverage = page.pixels[(texY + row) * page.width + texX + col];
            if (coverage == 0) continue;
            uint8_t* px = &image.pixels[((y0 + row) * image.width + x0 + col) * 3];
            px[0] = Blend(px[0], colour.r, coverage);
            px[1] = Blend(px[1], colour.g, coverage);
            px[2] = Blend(px[2], colour.b, coverage);
        }
    }
}

}  // namespace

RgbImage::RgbImage(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 3) {
    for (size_t i = 0; i < pixels.size(); i += 3) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
    }
}

void Composite(RgbImage& image, const engine::LaidOutText& text, const engine::GlyphAtlas& atlas, int originX,
               int originY, Rgb colour) {
    for (const engine::PositionedGlyph& glyph : text.glyphs) {
        if (glyph.inked) DrawQuad(image, glyph, atlas.page(glyph.page), originX, originY, colour);
    }
}

}  // namespace tools
