/*
 * Works out the mirrored counterparts of rectangles and text anchors; whether to mirror is derived
 * from the default language on each call.
 */
#include "engine/ui/LayoutMirror.h"

#include "engine/text/LanguageTag.h"

namespace engine {

bool LayoutMirrored() {
    return IsRightToLeftLanguage(LanguageTagFor(Text::DefaultLanguage()));
}

UiRect MirroredWithin(const UiRect& rect, const UiRect& parent) {
    const float axis = parent.min.x + parent.max.x;
    // The edges swap roles so min stays left of max: 10..30 inside 0..100 becomes 70..90.
    return {{axis - rect.max.x, rect.min.y}, {axis - rect.min.x, rect.max.y}};
}

TextAnchor MirroredAlignment(TextAnchor anchor) {
    const int row = static_cast<int>(anchor) / 3;
    const int column = static_cast<int>(anchor) % 3;
    return static_cast<TextAnchor>(row * 3 + (2 - column));
}

}  // namespace engine
