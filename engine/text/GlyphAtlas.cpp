/*
 * Renders glyphs through FreeType on first request and packs them into square pages. glyph() looks
 * in the cache, and on a miss render() rasterises, pack() reserves a padded place and blit()
 * copies the coverage and widens the page's dirty rectangle. `pages_` and `packers_` run in
 * parallel, one packer for each page, and new glyphs go to the last page. A consumer reads the
 * dirty rectangle and then calls clearDirty().
 */
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_rect_pack.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Empty texels around every glyph so bilinear sampling never bleeds a neighbour in.
constexpr int kPadding = 1;

// Font in bits 48 to 63, pixel size in 32 to 47, glyph index below. Font 2 at 24 px, glyph 36,
// gives 0x0002001800000024.
uint64_t GlyphKey(FontId font, int pixelSize, uint32_t glyphIndex) {
    return (uint64_t{font} << 48) | (uint64_t(pixelSize & 0xFFFF) << 32) | glyphIndex;
}

}  // namespace

// The context points into `nodes`, so the two must stay together; packers are held by unique_ptr
// so that growing the list does not move them. One node per texel of width lets stb_rect_pack work
// without rounding widths up.
struct GlyphAtlas::Packer {
    explicit Packer(int size) : nodes(size) {
        stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
    }
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {
    HM_ASSERT(pageSize >= 16 && pageSize <= 8192, "atlas pages are 16 to 8192 texels square");
}

// Defined here because destroying the packers needs the complete Packer type, which the header
// only declares.
GlyphAtlas::~GlyphAtlas() = default;

const AtlasGlyph& GlyphAtlas::glyph(FontId font, FontFace& face, uint32_t glyphIndex) {
    // `face` must be the sized face of `font`: the key uses the id, the pixels come from the face.
    // Blank results are cached as well, so a failing glyph is tried once.
    const uint64_t key = GlyphKey(font, face.pixelSize(), glyphIndex);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    return glyphs_.emplace(key, render(face, glyphIndex)).first->second;
}

void GlyphAtlas::clearDirty(size_t index) {
    AtlasPage& page = pages_[index];
    page.dirty = false;
    page.dirtyX0 = page.dirtyY0 = page.dirtyX1 = page.dirtyY1 = 0;
}

AtlasGlyph GlyphAtlas::render(FontFace& face, uint32_t glyphIndex) {
    AtlasGlyph placed;
    // Outlines only, lightly hinted: embedded bitmaps would come in other pixel formats, and full
    // hinting would move glyphs away from the unhinted advances HarfBuzz positions them with.
    const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face.ftFace(), glyphIndex, flags) != 0) {
        LogWarning("Text", "cannot render glyph {} at {} px", glyphIndex, face.pixelSize());
        return placed;
    }
    // The slot is overwritten by the next load on this face, so the bitmap is copied into the page
    // before returning.
    const FT_GlyphSlot slot = face.ftFace()->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    placed.left = static_cast<int16_t>(slot->bitmap_left);
    placed.top = static_cast<int16_t>(slot->bitmap_top);
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return placed;
    if (!pack(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), placed)) {
        LogWarning("Text", "glyph {} at {} px is larger than a {} px atlas page", glyphIndex,
                   face.pixelSize(), pageSize_);
        // A fresh value also drops the offsets already set in `placed`.
        return AtlasGlyph{};
    }
    blit(placed, bitmap.buffer, bitmap.pitch);
    return placed;
}

bool GlyphAtlas::pack(int width, int height, AtlasGlyph& placed) {
    // A 10x12 bitmap reserves 12x14 and, packed at (0, 0), starts at texel (1, 1). On a 1024 page
    // the largest side is therefore 1022. Checking this first avoids opening a page for a glyph
    // that could never fit.
    const int paddedW = width + 2 * kPadding;
    const int paddedH = height + 2 * kPadding;
    if (paddedW > pageSize_ || paddedH > pageSize_) return false;
    // Only the newest page is tried: older pages were full for some earlier glyph and rarely have room.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (packers_.empty() || attempt == 1) openPage();
        stbrp_rect rect{0, paddedW, paddedH, 0, 0, 0};
        stbrp_pack_rects(&packers_.back()->context, &rect, 1);
        if (rect.was_packed) {
            placed.page = static_cast<uint16_t>(pages_.size() - 1);
            placed.x = static_cast<uint16_t>(rect.x + kPadding);
            placed.y = static_cast<uint16_t>(rect.y + kPadding);
            placed.width = static_cast<uint16_t>(width);
            placed.height = static_cast<uint16_t>(height);
            return true;
        }
    }
    return false;
}

// Both lists must grow together, since pack() takes the last packer to belong to page
// `pages_.size() - 1`. Growing `pages_` can invalidate references obtained from page().
void GlyphAtlas::openPage() {
    AtlasPage page;
    page.width = page.height = pageSize_;
    page.pixels.assign(static_cast<size_t>(pageSize_) * pageSize_, 0);
    pages_.push_back(std::move(page));
    packers_.push_back(std::make_unique<Packer>(pageSize_));
}

void GlyphAtlas::blit(AtlasGlyph& placed, const uint8_t* source, int pitch) {
    AtlasPage& page = pages_[placed.page];
    for (int row = 0; row < placed.height; ++row) {
        // A negative pitch means the rows are stored bottom first. With 3 rows and pitch -8, row 0
        // is read from offset 16 and row 2 from offset 0.
        const uint8_t* from = pitch >= 0 ? source + row * pitch : source + (placed.height - 1 - row) * -pitch;
        std::copy_n(from, placed.width, page.pixels.begin() + (placed.y + row) * page.width + placed.x);
    }
    const int x1 = placed.x + placed.width;
    const int y1 = placed.y + placed.height;
    // A clean page has a rectangle of zeros, and merging with it would pin the corner at (0, 0),
    // so the first glyph sets it outright. A 10x12 glyph at (1, 1) gives [1, 11) x [1, 13); adding
    // an 8x9 one at (13, 1) widens it to [1, 21) x [1, 13).
    if (!page.dirty) {
        page.dirtyX0 = placed.x, page.dirtyY0 = placed.y, page.dirtyX1 = x1, page.dirtyY1 = y1;
    } else {
        page.dirtyX0 = std::min<int>(page.dirtyX0, placed.x),
        page.dirtyY0 = std::min<int>(page.dirtyY0, placed.y);
        page.dirtyX1 = std::max(page.dirtyX1, x1), page.dirtyY1 = std::max(page.dirtyY1, y1);
    }
    page.dirty = true;
}

}  // namespace engine
