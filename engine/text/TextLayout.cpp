/*
 * Splits the source into paragraphs, wraps each into lines, drops the lines that don't fit the box
 * height, then aligns the rest and walks a pen along each one to emit glyph quads. Line spans
 * count code points within their own paragraph, and the paragraph's byte offset turns them back
 * into positions in the source. Metrics are read before truncation, which may leave no lines at
 * all.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

// Sharing ownership keeps the shaped paragraph alive until placement, even if the cache that
// supplied it is emptied while later paragraphs are shaped.
struct ParagraphLine {
    std::shared_ptr<const ShapedParagraph> paragraph;
    uint32_t paragraphByte = 0;  // where the paragraph starts in the source
    LineSpan span;
};

// Share of the spare width that goes to the left of the line: with 120 pixels spare, Center shifts
// it by 60 and Right by 120.
float AlignmentFactor(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}

float AlignmentFactor(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

std::vector<ParagraphLine> BreakIntoLines(std::string_view utf8, const TextStyle& style,
                                          const ParagraphShaper& shapeParagraph) {
    const bool wrap = style.horizontalOverflow == HorizontalOverflow::Wrap && style.boxWidth > 0;
    std::vector<ParagraphLine> lines;
    size_t start = 0;
    // The comparison includes the end of the text, so an empty string still shapes one empty
    // paragraph, and "a\n" shapes "a" and then an empty one.
    while (start <= utf8.size()) {
        const size_t newline = std::min(utf8.find('\n', start), utf8.size());
        std::string_view text = utf8.substr(start, newline - start);
        if (text.ends_with('\r')) text.remove_suffix(1);
        auto shaped = shapeParagraph(text);
        for (const LineSpan& span : WrapParagraph(shaped->text, shaped->advances, shaped->clusterStarts,
                                                  wrap ? style.boxWidth : 0)) {
            lines.push_back({shaped, static_cast<uint32_t>(start), span});
        }
        start = newline + 1;
    }
    return lines;
}

// The first line's primary font sets the spacing for the whole text, so `lines` must not be empty.
// Without a usable face the metrics come from the pixel size: 12.8, -3.2 and 16 at 16 pixels.
FontMetrics LineMetrics(const std::vector<ParagraphLine>& lines, const TextStyle& style, FontLibrary& fonts) {
    const auto& primary = lines.front().paragraph->primaryFont;
    if (FontFace* face = primary ? fonts.face(*primary, style.pixelSize) : nullptr) return face->metrics();
    const auto size = static_cast<float>(style.pixelSize);
    return {size * 0.8f, -size * 0.2f, size};
}

class LinePlacer {
public:
    LinePlacer(LaidOutText& out, const TextStyle& style, FontLibrary& fonts, GlyphAtlas& atlas)
        : out_(out), style_(style), fonts_(fonts), atlas_(atlas) {}

    void place(const ParagraphLine& line, float x, float baselineY) {
        const ShapedParagraph& p = *line.paragraph;
        float pen = x;
        for (const RunPiece& piece : VisualPieces(p, line.span.begin, line.span.contentEnd)) {
            const ShapedRun& run = p.runs[piece.run];
            FontFace* face = fonts_.face(run.font, style_.pixelSize);
            for (uint32_t g = run.firstGlyph; g < run.firstGlyph + run.glyphCount; ++g) {
                const ShapedGlyph& shaped = p.glyphs[g];
                // A run may continue on another line, so only glyphs whose cluster lies in this
                // piece are drawn here.
                if (shaped.cluster < piece.begin || shaped.cluster >= piece.end) continue;
                // Clusters index the paragraph, so its start is added: in "ab\ncd" the "d" is at 3
                // + 1 = byte 4.
                addGlyph(shaped, line.paragraphByte + p.byteOffsets[shaped.cluster], pen, baselineY, face);
                // The pen keeps its fraction and only the quads are rounded, so rounding errors
                // don't build up along the line.
                pen += shaped.advance;
            }
        }
        out_.lines.push_back({line.paragraphByte + p.byteOffsets[line.span.begin],
                              line.paragraphByte + p.byteOffsets[line.span.contentEnd], x, baselineY,
                              line.span.width});
    }

private:
    void addGlyph(const ShapedGlyph& shaped, uint32_t sourceByte, float pen, float baselineY,
                  FontFace* face) {
        PositionedGlyph placed{shaped.font, shaped.glyph, sourceByte, pen, baselineY};
        if (shaped.glyph == 0) ++out_.missingGlyphs;
        const AtlasGlyph* inAtlas = face ? &atlas_.glyph(shaped.font, *face, shaped.glyph) : nullptr;
        if (inAtlas && inAtlas->inked()) {
            // Whole pixels, so the coverage bitmap maps texel for texel onto the screen.
            const float scale = 1.0f / static_cast<float>(atlas_.pageSize());
            placed.inked = true;
            placed.page = inAtlas->page;
            // A pen at 10.4 with offset 0.3 and left 1 gives round(10.7) + 1 = 12.
            placed.x0 = std::round(pen + shaped.offsetX) + inAtlas->left;
            // Shaping offsets point up while y grows downwards, hence the subtraction.
            placed.y0 = baselineY - std::round(shaped.offsetY) - inAtlas->top;
            placed.x1 = placed.x0 + inAtlas->width;
            placed.y1 = placed.y0 + inAtlas->height;
            placed.u0 = inAtlas->x * scale;
            placed.v0 = inAtlas->y * scale;
            placed.u1 = (inAtlas->x + inAtlas->width) * scale;
            placed.v1 = (inAtlas->y + inAtlas->height) * scale;
        }
        // Blank and missing glyphs are stored too, so their pen positions and source bytes remain
        // available.
        out_.glyphs.push_back(placed);
    }

    LaidOutText& out_;
    const TextStyle& style_;
    FontLibrary& fonts_;
    GlyphAtlas& atlas_;
};

}  // namespace

LaidOutText LayOutText(std::string_view utf8, const TextStyle& style, const ParagraphShaper& shapeParagraph,
                       FontLibrary& fonts, GlyphAtlas& atlas) {
    LaidOutText out;
    std::vector<ParagraphLine> lines = BreakIntoLines(utf8, style, shapeParagraph);
    const FontMetrics metrics = LineMetrics(lines, style, fonts);
    const float lineHeight = metrics.lineHeight * style.lineSpacing;

    // Vertical fit: drop the lines that do not fit whole.
    size_t kept = lines.size();
    if (style.verticalOverflow == VerticalOverflow::Truncate && style.boxHeight > 0 && lineHeight > 0) {
        // The small addend keeps a line when division lands just under a whole number, such as
        // 2.99999. A box of 50 with 20-pixel lines keeps 2, and a box shorter than one line keeps
        // none.
        kept = std::min(kept, static_cast<size_t>(std::floor(style.boxHeight / lineHeight + 1e-4f)));
    }
    out.truncated = kept < lines.size();
    lines.resize(kept);
    out.height = static_cast<float>(kept) * lineHeight;
    // Runs after the resize, so dropped lines don't widen the result.
    for (const ParagraphLine& line : lines) out.width = std::max(out.width, line.span.width);

    // Alignment inside the box, or against the text's own extent when the box is unbounded.
    const float alignWidth = style.boxWidth > 0 ? style.boxWidth : out.width;
    const float top =
        style.boxHeight > 0 ? (style.boxHeight - out.height) * AlignmentFactor(style.verticalAlign) : 0;
    LinePlacer placer(out, style, fonts, atlas);
    for (size_t i = 0; i < lines.size(); ++i) {
        // A line wider than the box gets a negative x unless aligned left: 140 pixels centred in
        // 100 starts at -20.
        const float x =
            std::round((alignWidth - lines[i].span.width) * AlignmentFactor(style.horizontalAlign));
        // Computed from the top each time, so fractional line heights don't drift: height 18.4 and
        // ascender 15 give baselines 15, 33 and 52.
        const float baseline = std::round(top + static_cast<float>(i) * lineHeight + metrics.ascender);
        placer.place(lines[i], x, baseline);
    }
    return out;
}

}  // namespace engine
