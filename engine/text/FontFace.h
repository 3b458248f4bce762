#pragma once
// One font file opened at one pixel size: the FreeType face that renders glyphs and the HarfBuzz
// font that shapes with it.
#include <cstdint>
#include <memory>
#include <vector>

using FT_Library = struct FT_LibraryRec_*;
using FT_Face = struct FT_FaceRec_*;
using hb_font_t = struct hb_font_t;

namespace engine {

// Vertical metrics in pixels at the face's size; y grows upwards from the baseline.
struct FontMetrics {
    float ascender = 0;
    float descender = 0;  // negative: below the baseline
    float lineHeight = 0;
};

class FontFace {
public:
    // `data` is the whole font file, shared by every size of the same font and kept alive by the face.
    // `index` picks a face inside a collection (.ttc). Check ok() afterwards.
    FontFace(FT_Library library, std::shared_ptr<const std::vector<unsigned char>> data, int index,
             int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool ok() const { return hbFont_ != nullptr; }
    int pixelSize() const { return pixelSize_; }
    const FontMetrics& metrics() const { return metrics_; }
    FT_Face ftFace() const { return face_; }
    hb_font_t* hbFont() const { return hbFont_; }

private:
    std::shared_ptr<const std::vector<unsigned char>> data_;
    FT_Face face_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    int pixelSize_ = 0;
    FontMetrics metrics_;
};

}  // namespace engine
