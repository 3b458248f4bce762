#pragma once
// Rendered glyphs packed into square 8-bit coverage pages kept on the CPU. A renderer uploads the
// pages whose dirty flag is set and then clears it. Glyphs are never evicted, so a glyph's place
// stays valid for the atlas's lifetime. Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace engine {

// Rows of `width` bytes, top row first; 0 is empty, 255 fully covered.
struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    bool dirty = false;
    // Pixels changed since the dirty flag was last cleared: [x0, x1) x [y0, y1).
    int dirtyX0 = 0, dirtyY0 = 0, dirtyX1 = 0, dirtyY1 = 0;
};

struct AtlasGlyph {
    uint16_t page = 0;
    uint16_t x = 0, y = 0;           // top-left texel of the bitmap in the page
    uint16_t width = 0, height = 0;  // 0 for blank glyphs such as spaces
    int16_t left = 0;                // bitmap's left edge right of the pen, pixels
    int16_t top = 0;                 // bitmap's top edge above the baseline, pixels
    bool inked() const { return width > 0 && height > 0; }
};

class GlyphAtlas {
public:
    // `pageSize` in texels (16 to 8192), the side of every page.
    explicit GlyphAtlas(int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph's place, rendering and packing it on first use (a new page opens when the last is
    // full). A glyph that cannot be rendered, or is bigger than a page, comes back blank.
    const AtlasGlyph& glyph(FontId font, FontFace& face, uint32_t glyphIndex);

    int pageSize() const { return pageSize_; }
    size_t pageCount() const { return pages_.size(); }
    const AtlasPage& page(size_t index) const { return pages_[index]; }
    void clearDirty(size_t index);
    size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Packer;

    AtlasGlyph render(FontFace& face, uint32_t glyphIndex);
    bool pack(int width, int height, AtlasGlyph& placed);
    void openPage();
    void blit(AtlasGlyph& placed, const uint8_t* source, int pitch);

    int pageSize_;
    std::vector<AtlasPage> pages_;
    std::vector<std::unique_ptr<Packer>> packers_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;  // key: font, pixel size, glyph index
};

}  // namespace engine
