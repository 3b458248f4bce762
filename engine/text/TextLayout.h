#pragma once
// Lines and positioned glyph quads for a whole text in its box, built from shaped paragraphs.
// Coordinates are pixels with the origin at the box's top-left corner and y growing downwards.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Shaper.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct PositionedGlyph {
    FontId font = 0;
    uint32_t glyph = 0;       // 0 means no font had the character
    uint32_t sourceByte = 0;  // where the glyph's cluster starts in the laid-out UTF-8 string
    float penX = 0;           // pen position on the baseline
    float baselineY = 0;
    // The quad to draw; a blank glyph (a space) has inked == false and nothing to draw.
    bool inked = false;
    uint16_t page = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen rectangle
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, 0..1
};

struct TextLine {
    uint32_t byteBegin = 0;  // the line's drawn part in the source string: [byteBegin, byteEnd)
    uint32_t byteEnd = 0;
    float x = 0;  // left edge after alignment
    float baselineY = 0;
    float width = 0;
};

struct LaidOutText {
    std::vector<PositionedGlyph> glyphs;  // left to right within each line, lines top to bottom
    std::vector<TextLine> lines;          // only the lines kept (see VerticalOverflow)
    float width = 0;                      // widest kept line
    float height = 0;                     // kept lines times the line height
    int missingGlyphs = 0;
    bool truncated = false;  // lines were dropped to fit the box height
};

// Shapes one paragraph (UTF-8 without '\n'); the result must stay alive while the layout is built.
using ParagraphShaper = std::function<std::shared_ptr<const ShapedParagraph>(std::string_view)>;

// Splits `utf8` into paragraphs at '\n' (a "\r" before it is dropped), wraps, aligns and places the
// glyphs, rendering any new ones into `atlas`.
LaidOutText LayOutText(std::string_view utf8, const TextStyle& style, const ParagraphShaper& shapeParagraph,
                       FontLibrary& fonts, GlyphAtlas& atlas);

}  // namespace engine
