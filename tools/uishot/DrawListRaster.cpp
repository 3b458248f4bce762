/*
 * Paints a UI draw list on the CPU, starting from black. Commands and their quads are taken in
 * order, so later ones blend over earlier ones; DrawQuad finds the pixels and Coverage gives their
 * glyph opacity. List positions have y pointing up, while image rows run down.
 */
#include "tools/uishot/DrawListRaster.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

float Coverage(const engine::UiDrawList& list, const engine::UiDrawCommand& command, glm::vec2 uv) {
    if (command.kind != engine::UiTextureKind::GlyphPage || !list.atlas) return 1.0f;
    const engine::AtlasPage& page = list.atlas->page(command.texture);
    // A uv of exactly 1 on a page 256 wide gives 256, which the clamp brings back to the last
    // texel, 255.
    const int x = std::clamp(static_cast<int>(uv.x * page.width), 0, page.width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * page.height), 0, page.height - 1);
    return page.pixels[y * page.width + x] / 255.0f;
}

// Quads come as four corners: top-left, top-right, bottom-right, bottom-left.
void DrawQuad(const engine::UiDrawList& list, const engine::UiDrawCommand& command, std::uint32_t first,
              RgbImage& image) {
    const engine::UiVertex& topLeft = list.vertices[first];
    const engine::UiVertex& bottomRight = list.vertices[first + 2];
    // Two opposite corners define the whole area, so a quad must be an upright rectangle. Its
    // colour likewise comes from the top-left corner alone.
    const glm::vec2 low(topLeft.position.x, bottomRight.position.y);
    const glm::vec2 high(bottomRight.position.x, topLeft.position.y);
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
    const int x1 = std::min(image.width, static_cast<int>(std::ceil(high.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(high.y)));
    const glm::vec4 colour = topLeft.color;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 centre(x + 0.5f, y + 0.5f);
            // Leaving out the high edge keeps touching quads from painting a pixel twice. An empty
            // quad fails this test too, so the division below never sees a zero size.
            if (centre.x < low.x || centre.x >= high.x || centre.y < low.y || centre.y >= high.y) continue;
            const glm::vec2 t = (centre - glm::vec2(low.x, high.y)) / (high - low) * glm::vec2(1, -1);
            const glm::vec2 uv = topLeft.uv + (bottomRight.uv - topLeft.uv) * t;
            const float alpha = colour.a * Coverage(list, command, uv);
            // Turns y over: y = 0 lands in the bottom row of the image.
            std::uint8_t* px = &image.pixels[((image.height - 1 - y) * image.width + x) * 3];
            for (int c = 0; c < 3; ++c) {
                const float over = std::clamp(colour[c], 0.0f, 1.0f) * 255.0f;
                px[c] = static_cast<std::uint8_t>(std::lround(px[c] * (1.0f - alpha) + over * alpha));
            }
        }
    }
}

}  // namespace

RgbImage RasterizeDrawList(const engine::UiDrawList& list) {
    RgbImage image;
    image.width = static_cast<int>(list.screenSize.x);
    image.height = static_cast<int>(list.screenSize.y);
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
    for (const engine::UiDrawCommand& command : list.commands) {
        // Each quad takes six indices, and the first must be its top-left vertex; DrawQuad finds
        // the opposite corner two vertices later.
        for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 6) {
            DrawQuad(list, command, list.indices[i], image);
        }
    }
    return image;
}

}  // namespace tools
