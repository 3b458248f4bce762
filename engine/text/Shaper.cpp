/*
 * Turns UTF-8 text into positioned glyphs, and later puts the parts of a line in screen order.
 * shape() decodes the text, resolves bidi levels, gives each code point a script and a font, cuts
 * runs where one of these changes and shapes the runs with HarfBuzz. Everything is indexed by code
 * point of the whole paragraph, including glyph clusters, so line breaking can use the advances
 * directly. VisualPieces() works from the stored levels and types once lines are known.
 */
#include "engine/text/Shaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <numeric>

#include "engine/text/LanguageTag.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

bool IsNeutralScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Spaces, punctuation and combining marks take the script of the text around them, so "Play, ok"
// stays one run and a mark stays with its letter.
std::vector<hb_script_t> ResolveScripts(std::u32string_view text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size());
    // For "(Да" the first pass leaves the bracket Common and the backward pass makes it Cyrillic.
    // Text without any letters stays Common throughout.
    hb_script_t last = HB_SCRIPT_COMMON;
    for (size_t i = 0; i < text.size(); ++i) {
        const hb_script_t own = hb_unicode_script(unicode, text[i]);
        if (!IsNeutralScript(own)) last = own;
        scripts[i] = IsNeutralScript(own) ? last : own;
    }
    // Neutrals before the first letter belong to the script that follows them.
    hb_script_t next = HB_SCRIPT_COMMON;
    for (size_t i = text.size(); i-- > 0;) {
        if (scripts[i] != HB_SCRIPT_COMMON)
            next = scripts[i];
        else
            scripts[i] = next;
    }
    return scripts;
}

// The chain's first font with the code point; neutral characters stay in the font before them when
// it has them, so a fallback font is used only where it is needed.
std::vector<FontId> AssignFonts(std::u32string_view text, const std::vector<FontId>& chain,
                                FontLibrary& fonts, std::string_view family) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    // `chain` must not be empty; shape() returns before this call if it is. The first font is the
    // default, and a control character at the start keeps it.
    std::vector<FontId> assigned(text.size(), chain.front());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = text[i];
        const bool neutral = IsNeutralScript(hb_unicode_script(unicode, cp));
        if (i > 0 && (cp < 0x20 || (neutral && fonts.hasCodepoint(assigned[i - 1], cp)))) {
            assigned[i] = assigned[i - 1];
            continue;
        }
        const auto inChain =
            std::find_if(chain.begin(), chain.end(), [&](FontId f) { return fonts.hasCodepoint(f, cp); });
        if (inChain != chain.end()) {
            assigned[i] = *inChain;
        } else if (cp >= 0x20) {
            // fontCovering() may load another font but does not touch the cached chains, so
            // `chain` stays valid. If no font has the character, the first one shows its missing
            // glyph.
            assigned[i] = fonts.fontCovering(cp, family).value_or(chain.front());
        }
    }
    return assigned;
}

// An explicit request wins, then the first strong letter. Text without one, such as "123", follows
// the language: right to left for "ar".
FriBidiParType BaseDirection(const std::vector<FriBidiCharType>& types, const ShapeRequest& request) {
    if (request.direction == TextDirection::LeftToRight) return FRIBIDI_PAR_LTR;
    if (request.direction == TextDirection::RightToLeft) return FRIBIDI_PAR_RTL;
    const FriBidiParType found =
        fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size()));
    if (found == FRIBIDI_PAR_LTR || found == FRIBIDI_PAR_RTL) return found;
    return IsRightToLeftLanguage(request.languageTag) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
}

void ResolveBidi(ShapedParagraph& p, const ShapeRequest& request) {
    const auto n = static_cast<FriBidiStrIndex>(p.text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(p.text.data());
    std::vector<FriBidiCharType> types(p.text.size());
    std::vector<FriBidiBracketType> brackets(p.text.size());
    std::vector<FriBidiLevel> levels(p.text.size());
    fribidi_get_bidi_types(chars, n, types.data());
    // Bracket types are derived from the bidi types, so those must be filled first.
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
    FriBidiParType base = BaseDirection(types, request);
    // Zero signals failure, and the text is then treated as a single left-to-right level. `base`
    // is passed in and may be updated. Empty text skips the call but still gets its direction from
    // the request or the language.
    if (n > 0 &&
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), 0);
    }
    p.rightToLeft = FRIBIDI_IS_RTL(base);
    p.bidiTypes.assign(types.begin(), types.end());
    p.levels.assign(levels.begin(), levels.end());
}

// Splits the paragraph wherever the bidi level, script or font changes.
std::vector<ShapedRun> SplitRuns(const ShapedParagraph& p, const std::vector<hb_script_t>& scripts,
                                 const std::vector<FontId>& fonts) {
    std::vector<ShapedRun> runs;
    for (uint32_t i = 0; i < p.text.size(); ++i) {
        // Scripts are compared with the run's first code point, which stands for the whole run.
        // "abc " followed by two Hebrew letters in a left-to-right paragraph has levels 0 0 0 0 1
        // 1, giving runs [0, 4) and [4, 6). Runs come out in logical order without gaps.
        const bool same = !runs.empty() && runs.back().level == p.levels[i] && runs.back().font == fonts[i] &&
                          scripts[runs.back().begin] == scripts[i];
        if (same) {
            runs.back().end = i + 1;
        } else {
            runs.push_back({i, i + 1, p.levels[i], fonts[i], 0, 0});
        }
    }
    return runs;
}

}  // namespace

// One HarfBuzz buffer is reused for successive runs, so a Shaper handles one paragraph at a time.
Shaper::Shaper(FontLibrary& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}

Shaper::~Shaper() {
    hb_buffer_destroy(buffer_);
}

ShapedParagraph Shaper::shape(std::string_view utf8, const ShapeRequest& request) {
    ShapedParagraph p;
    DecodedText decoded = DecodeUtf8(utf8);
    p.text = std::move(decoded.codepoints);
    // Fonts have no glyph for a tab; it shows as the space it stands for.
    std::replace(p.text.begin(), p.text.end(), U'\t', U' ');
    p.byteOffsets = std::move(decoded.byteOffsets);
    // Sized to the text up front because shapeRun() indexes both by cluster. Code points that
    // receive no glyph keep advance 0 and are not cluster starts.
    p.advances.assign(p.text.size(), 0.0f);
    p.clusterStarts.assign(p.text.size(), false);
    ResolveBidi(p, request);

    const std::vector<FontId>& chain = fonts_.fallbackChain(request.family, request.languageTag);
    // Without a font the result still carries text, offsets and direction, but no runs. Empty text
    // goes one step further and also reports its primary font.
    if (chain.empty()) return p;
    p.primaryFont = chain.front();
    if (p.text.empty()) return p;

    const std::vector<hb_script_t> scripts = ResolveScripts(p.text);
    p.runs = SplitRuns(p, scripts, AssignFonts(p.text, chain, fonts_, request.family));
    for (ShapedRun& run : p.runs) shapeRun(p, run, scripts[run.begin], request);
    return p;
}

void Shaper::shapeRun(ShapedParagraph& p, ShapedRun& run, uint32_t script, const ShapeRequest& request) {
    // Set before the face is opened, so a run whose face fails is a valid empty range: its glyph
    // count stays 0.
    run.firstGlyph = static_cast<uint32_t>(p.glyphs.size());
    FontFace* face = fonts_.face(run.font, request.pixelSize);
    if (!face) return;

    hb_buffer_clear_contents(buffer_);
    // The whole paragraph goes in as context so letters at a run's edge still join their neighbours.
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(p.text.data()),
                        static_cast<int>(p.text.size()), run.begin, static_cast<int>(run.end - run.begin));
    // Odd bidi levels run right to left. Clearing the buffer dropped the previous run's direction,
    // script and language, so they are set again for this one.
    hb_buffer_set_direction(buffer_, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, static_cast<hb_script_t>(script));
    const std::string tag(request.languageTag);
    hb_buffer_set_language(buffer_, hb_language_from_string(tag.c_str(), -1));
    hb_shape(face->hbFont(), buffer_, nullptr, 0);

    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    for (unsigned int g = 0; g < count; ++g) {
        // HarfBuzz positions are in 1/64 pixel here: 832 becomes 13 px.
        const float advance = positions[g].x_advance / 64.0f;
        p.glyphs.push_back({infos[g].codepoint, run.font, infos[g].cluster, advance,
                            positions[g].x_offset / 64.0f, positions[g].y_offset / 64.0f});
        // Clusters are paragraph indices, not run offsets, because the whole text was added with
        // an item offset. If "fi" at 3 and 4 forms a ligature, advances[3] holds the full width,
        // advances[4] stays 0 and only 3 starts a cluster, so an over-long word is not cut inside
        // it. Several glyphs of one cluster add up.
        p.advances[infos[g].cluster] += advance;
        p.clusterStarts[infos[g].cluster] = true;
    }
    run.glyphCount = count;
}

// Clips the runs to the line [begin, end), which must lie within the text. A run broken across
// lines yields a piece on each, and `r` links the piece back to its run.
std::vector<RunPiece> VisualPieces(const ShapedParagraph& p, uint32_t begin, uint32_t end) {
    std::vector<RunPiece> pieces;
    for (uint32_t r = 0; r < p.runs.size(); ++r) {
        const uint32_t b = std::max(begin, p.runs[r].begin);
        const uint32_t e = std::min(end, p.runs[r].end);
        if (b < e) pieces.push_back({r, b, e});
    }
    if (pieces.size() < 2) return pieces;

    // FriBiDi reorders the line (including its end-of-line rules); each piece is then placed where its
    // first character on screen landed.
    const auto n = static_cast<FriBidiStrIndex>(end - begin);
    // Copies of the line's slice: the reordering rewrites levels in place, for instance for
    // trailing spaces, while the paragraph stays unchanged for other lines.
    std::vector<FriBidiCharType> types(p.bidiTypes.begin() + begin, p.bidiTypes.begin() + end);
    std::vector<FriBidiLevel> levels(p.levels.begin() + begin, p.levels.begin() + end);
    std::vector<FriBidiStrIndex> map(n);
    // Starts as the identity; after reordering, map[v] is the logical index shown at screen
    // position v.
    std::iota(map.begin(), map.end(), 0);
    const FriBidiParType base = p.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), n, 0, base, levels.data(), nullptr,
                             map.data()) == 0) {
        return pieces;  // out of memory: logical order is the best left
    }
    std::vector<FriBidiStrIndex> visualPosition(n);
    // Inverts the map. Two right-to-left pieces [0, 2) and [2, 4) give map 3 2 1 0, so their
    // leftmost positions are 2 and 0 and the second piece comes first on screen.
    for (FriBidiStrIndex v = 0; v < n; ++v) visualPosition[map[v]] = v;

    const auto leftmost = [&](const RunPiece& piece) {
        FriBidiStrIndex best = n;
        for (uint32_t i = piece.begin; i < piece.end; ++i) best = std::min(best, visualPosition[i - begin]);
        return best;
    };
    std::vector<std::pair<FriBidiStrIndex, RunPiece>> keyed;
    for (const RunPiece& piece : pieces) keyed.emplace_back(leftmost(piece), piece);
    // Pieces are non-empty and do not overlap, so no two keys are equal and the order is fully
    // determined.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) pieces[i] = keyed[i].second;
    return pieces;
}

}  // namespace engine
