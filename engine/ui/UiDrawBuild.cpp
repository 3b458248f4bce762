// Turns the laid-out canvases into a UiDrawList.
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

#include "engine/input/Screen.h"

namespace engine {

namespace {

// Adds the image as one quad, cut to `clip`. A fully transparent image adds nothing.
void DrawImage(Image& image, const UiRect& rect, const UiRect& clip, UiDrawList& out) {
    if (image.color.a <= 0.0f) return;
    if (image.sprite.empty()) {
        // Without a sprite only the colour counts. Texture is 0 for all such quads, so
        // neighbouring ones share a draw command.
        out.AddClippedQuad(rect, clip, glm::vec2(0.0f), glm::vec2(1.0f), image.color, UiTextureKind::None, 0);
    } else {
        // Swapping the left and right u mirrors the picture while the rectangle stays as laid out.
        const bool flip = image.flipWhenMirrored && image.mirrored();
        out.AddClippedQuad(rect, clip, {flip ? 1.0f : 0.0f, 0.0f}, {flip ? 0.0f : 1.0f, 1.0f}, image.color,
                           UiTextureKind::Sprite, out.SpriteIndex(image.sprite));
    }
}

// Glyph quads come in box pixels with y down from the rectangle's top-left corner.
void DrawText(Text& text, const UiRect& rect, const UiRect& clip, float scale, UiDrawList& out) {
    if (text.color.a <= 0.0f || text.text.empty()) return;
    const glm::vec2 size = rect.size();
    const LaidOutText& laidOut = text.Fitted(size.x, size.y, scale);
    const glm::vec2 topLeft(rect.min.x, rect.max.y);
    for (const PositionedGlyph& glyph : laidOut.glyphs) {
        if (!glyph.inked) continue;
        // Flips y: with the top at 500, a glyph from y0 10 to y1 30 covers 470 to 490.
        const UiRect quad{{topLeft.x + glyph.x0, topLeft.y - glyph.y1},
                          {topLeft.x + glyph.x1, topLeft.y - glyph.y0}};
        out.AddClippedQuad(quad, clip, {glyph.u0, glyph.v0}, {glyph.u1, glyph.v1}, text.color,
                           UiTextureKind::GlyphPage, glyph.page);
    }
}

}  // namespace

// Lays out first, because the rectangles, clips, scales and canvas order read below come from that
// pass. Clear leaves screenSize and atlas alone, so both are set again here. The atlas is borrowed
// and must outlive the list's use.
void UiSystem::BuildDrawList(UiDrawList& out) {
    LayOut();
    out.Clear();
    out.screenSize = glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    out.atlas = &UiTextEngine().atlas();
    for (CanvasEntry& entry : canvases_) {
        const float scale = entry.canvas->scaleFactor();
        for (const PlacedGraphic& placed : entry.graphics) {
            // Graphics that are neither Image nor Text are skipped.
            if (auto* image = dynamic_cast<Image*>(placed.graphic)) {
                DrawImage(*image, placed.rect, placed.clip, out);
            } else if (auto* text = dynamic_cast<Text*>(placed.graphic)) {
                DrawText(*text, placed.rect, placed.clip, scale, out);
            }
        }
    }
}

}  // namespace engine
