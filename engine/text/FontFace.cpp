#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

namespace engine {

FontFace::FontFace(FT_Library library, std::shared_ptr<const std::vector<unsigned char>> data, int index,
                   int pixelSize)
    : data_(std::move(data)), pixelSize_(pixelSize) {
    if (FT_New_Memory_Face(library, data_->data(), static_cast<FT_Long>(data_->size()), index, &face_) != 0) {
        face_ = nullptr;
        return;
    }
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return;
    const FT_Size_Metrics& m = face_->size->metrics;
    metrics_ = {m.ascender / 64.0f, m.descender / 64.0f, m.height / 64.0f};
    // The HarfBuzz font takes its scale from the FreeType size set above, so advances come out in
    // 26.6 pixels at this size.
    hbFont_ = hb_ft_font_create_referenced(face_);
}

FontFace::~FontFace() {
    if (hbFont_) hb_font_destroy(hbFont_);
    if (face_) FT_Done_Face(face_);
}

}  // namespace engine
