#pragma once
// Turns one paragraph (no line breaks) into positioned glyphs: bidi levels from FriBiDi, runs of one
// direction, script and font, each shaped by HarfBuzz with the paragraph around it as context.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextStyle.h"

using hb_buffer_t = struct hb_buffer_t;

namespace engine {

struct ShapedGlyph {
    uint32_t glyph = 0;  // glyph index in its font; 0 is the font's "missing" glyph
    FontId font = 0;
    uint32_t cluster = 0;  // first code point of the cluster this glyph draws
    float advance = 0;     // pixels
    float offsetX = 0;     // pixels, from the pen position
    float offsetY = 0;     // pixels, upwards
};

// Code points [begin, end) sharing one bidi level, script and font. Its glyphs are stored in the
// order they appear on screen within the run (reversed for right-to-left runs).
struct ShapedRun {
    uint32_t begin = 0;
    uint32_t end = 0;
    uint8_t level = 0;  // bidi embedding level; odd runs read right to left
    FontId font = 0;
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
};

struct ShapedParagraph {
    std::u32string text;
    std::vector<uint32_t> byteOffsets;  // code point -> UTF-8 offset in the paragraph, plus the end
    std::vector<uint32_t> bidiTypes;    // FriBiDi character types, kept for per-line reordering
    std::vector<uint8_t> levels;        // bidi level per code point
    bool rightToLeft = false;           // the paragraph's base direction
    std::vector<ShapedRun> runs;        // logical order
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> advances;        // width each code point adds; later code points of a cluster add 0
    std::vector<bool> clusterStarts;    // where a line may be cut without splitting a cluster
    std::optional<FontId> primaryFont;  // the first font of the chain: its metrics set the line height
};

struct ShapeRequest {
    std::string_view family;
    std::string_view languageTag;
    int pixelSize = 16;
    TextDirection direction = TextDirection::Auto;
};

// Part of one run that falls on a line.
struct RunPiece {
    uint32_t run = 0;
    uint32_t begin = 0;
    uint32_t end = 0;
};

class Shaper {
public:
    explicit Shaper(FontLibrary& fonts);
    ~Shaper();
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    // `utf8` must not contain '\n'; the layout splits paragraphs first.
    ShapedParagraph shape(std::string_view utf8, const ShapeRequest& request);

private:
    void shapeRun(ShapedParagraph& p, ShapedRun& run, uint32_t script, const ShapeRequest& request);

    FontLibrary& fonts_;
    hb_buffer_t* buffer_ = nullptr;
};

// The pieces of `p`'s runs that cover code points [begin, end), ordered left to right on screen.
std::vector<RunPiece> VisualPieces(const ShapedParagraph& p, uint32_t begin, uint32_t end);

}  // namespace engine
