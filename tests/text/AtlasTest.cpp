/*
 * Lays out short texts and checks what the glyph atlas and the layout cache keep between calls. A
 * layout call puts glyphs that are new to the atlas on its pages and marks those pages dirty,
 * while repeated text gets its earlier layout back. Small page sizes and cache capacities force
 * page overflow, oversized glyphs and cache emptying with little text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "tests/text/TextFixture.h"

namespace engine::test {
namespace {

// The coverage under a glyph's quad, read back through its atlas coordinates.
int InkUnder(const GlyphAtlas& atlas, const PositionedGlyph& g) {
    const AtlasPage& page = atlas.page(g.page);
    // Atlas coordinates are fractions of the page. Rounding matters because a product such as
    // 11.9999 would be cut to 11 by a plain cast.
    const int x0 = static_cast<int>(std::lround(g.u0 * page.width));
    const int y0 = static_cast<int>(std::lround(g.v0 * page.height));
    const int x1 = static_cast<int>(std::lround(g.u1 * page.width));
    const int y1 = static_cast<int>(std::lround(g.v1 * page.height));
    EXPECT_EQ(x1 - x0, g.x1 - g.x0);  // texel for pixel
    EXPECT_EQ(y1 - y0, g.y1 - g.y0);
    int ink = 0;
    // The end texels are exclusive. Pixels hold one coverage value per texel, in rows exactly one
    // page width long.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ink += page.pixels[y * page.width + x];
    return ink;
}

TEST(GlyphAtlasTest, FillsPagesAndRendersEachGlyphOnce) {
    TextEngine text({.atlasPageSize = 64});
    TextStyle style;
    style.pixelSize = 28;
    const std::string letters = "ABCDEFGHIJKLMNOP";
    const auto laidOut = text.layout(letters, style);
    GlyphAtlas& atlas = text.atlas();
    EXPECT_GT(atlas.pageCount(), 1u);  // sixteen 28 px letters cannot share one 64 px page
    // The sixteen letters are all different, so one glyph each is expected.
    EXPECT_EQ(atlas.glyphCount(), letters.size());
    for (const PositionedGlyph& g : laidOut->glyphs) {
        ASSERT_TRUE(g.inked);
        EXPECT_GT(InkUnder(atlas, g), 0) << "glyph at byte " << g.sourceByte;
        EXPECT_GE(g.u0, 0.0f);
        EXPECT_LE(g.u1, 1.0f);
        EXPECT_LE(g.v1, 1.0f);
    }

    // The same letters in another order need no new glyph; a new size does.
    text.layout("PONMLKJIHGFEDCBA", style);
    EXPECT_EQ(atlas.glyphCount(), letters.size());
    style.pixelSize = 12;
    text.layout("A", style);
    // Size is part of a glyph's identity: A at 12 px is stored beside A at 28 px, making 17.
    EXPECT_EQ(atlas.glyphCount(), letters.size() + 1);
}

TEST(GlyphAtlasTest, DirtyFlagMarksOnlyPagesWithNewGlyphs) {
    TextEngine text;
    TextStyle style;
    text.layout("Play", style);
    GlyphAtlas& atlas = text.atlas();
    ASSERT_EQ(atlas.pageCount(), 1u);
    EXPECT_TRUE(atlas.page(0).dirty);
    // Without this reset, the flag left by the first layout would hide whether the next one set it
    // again.
    atlas.clearDirty(0);

    text.layout("yalP", style);  // known glyphs only
    EXPECT_FALSE(atlas.page(0).dirty);

    const auto added = text.layout("W", style);
    const AtlasPage& page = atlas.page(0);
    ASSERT_TRUE(page.dirty);
    const PositionedGlyph& w = added->glyphs[0];
    const int texX = static_cast<int>(std::lround(w.u0 * page.width));
    const int texY = static_cast<int>(std::lround(w.v0 * page.height));
    // The dirty rectangle must enclose just the new W, not the glyphs placed before the reset.
    EXPECT_EQ(page.dirtyX0, texX);
    EXPECT_EQ(page.dirtyY0, texY);
    EXPECT_EQ(page.dirtyX1, texX + static_cast<int>(w.x1 - w.x0));
    EXPECT_EQ(page.dirtyY1, texY + static_cast<int>(w.y1 - w.y0));
}

TEST(GlyphAtlasTest, GlyphLargerThanAPageIsLeftBlankAndReported) {
    TextEngine text({.atlasPageSize = 64});
    TextStyle style;
    style.pixelSize = 200;
    LogCapture log;
    const auto laidOut = text.layout("W", style);
    ASSERT_EQ(laidOut->glyphs.size(), 1u);
    EXPECT_FALSE(laidOut->glyphs[0].inked);
    // A nonzero glyph index shows that the font does have a W; it is blank because of its size
    // alone.
    EXPECT_GT(laidOut->glyphs[0].glyph, 0u);
    EXPECT_TRUE(log.contains("larger than a 64 px atlas page"));
}

TEST(TextCacheTest, UnchangedTextReusesItsLayout) {
    TextEngine text;
    TextStyle style;
    style.boxWidth = 100;
    const auto first = text.layout("Need a key", style);
    // Compares the returned pointers, not the contents, so an equal but rebuilt layout would fail.
    EXPECT_EQ(text.layout("Need a key", style), first);
    style.boxWidth = 50;
    const auto narrower = text.layout("Need a key", style);
    EXPECT_NE(narrower, first);
    EXPECT_GT(narrower->lines.size(), first->lines.size());
}

TEST(TextCacheTest, AFullCacheEmptiesWithoutInvalidatingHeldLayouts) {
    TextEngine text({.layoutCacheCapacity = 2, .paragraphCacheCapacity = 2});
    const auto held = text.layout("Play\nGioca\nJugar", TextStyle{});
    text.layout("Main", TextStyle{});
    text.layout("Jouer", TextStyle{});  // the cache was full: emptied
    // Capacity is 2, so the third text emptied the cache and this call builds a new layout. The
    // held one is still alive, so the two cannot share an address.
    EXPECT_NE(text.layout("Play\nGioca\nJugar", TextStyle{}), held);
    EXPECT_EQ(held->lines.size(), 3u);
    // Line breaks produce no glyphs: 4 + 5 + 5 = 14.
    EXPECT_EQ(held->glyphs.size(), std::string("PlayGiocaJugar").size());
}

}  // namespace
}  // namespace engine::test
