/*
 * Turns a text's fields and its pixel box into a style, and the style into a cached layout. Fitted
 * builds on StyleFor and LaidOut, lowering the pixel size until Fits accepts the result. Two
 * caches work together: one holds the last layout, the other the size best fit settled on.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutMirror.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

std::string& DefaultLanguageSlot() {
    static std::string language = "en";
    return language;
}

HorizontalAlign HorizontalOf(TextAnchor anchor) {
    // Anchors are numbered row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives right
    // here and 5 / 3 = 1 gives middle in VerticalOf.
    switch (static_cast<int>(anchor) % 3) {
        case 0:
            return HorizontalAlign::Left;
        case 1:
            return HorizontalAlign::Center;
        default:
            return HorizontalAlign::Right;
    }
}

VerticalAlign VerticalOf(TextAnchor anchor) {
    switch (static_cast<int>(anchor) / 3) {
        case 0:
            return VerticalAlign::Top;
        case 1:
            return VerticalAlign::Middle;
        default:
            return VerticalAlign::Bottom;
    }
}

}  // namespace

void Text::SetDefaultLanguage(std::string language) {
    DefaultLanguageSlot() = std::move(language);
}

const std::string& Text::DefaultLanguage() {
    return DefaultLanguageSlot();
}

TextStyle Text::StyleFor(float boxWidth, float boxHeight, float scale) const {
    TextStyle style;
    style.font = font;
    style.language = language.empty() ? DefaultLanguage() : language;
    // Size 14 at scale 1.5 gives 21 pixels; the lower bound of 1 also keeps the clamp range in
    // Fitted valid.
    style.pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)), 1, 512);
    style.lineSpacing = lineSpacing;
    // A box of zero width would mean "unbounded" to the layout; one pixel keeps it a box.
    style.boxWidth = std::max(boxWidth, 1.0f);
    style.boxHeight = std::max(boxHeight, 1.0f);
    style.horizontalAlign = HorizontalOf(mirrored() ? MirroredAlignment(alignment) : alignment);
    style.verticalAlign = VerticalOf(alignment);
    style.horizontalOverflow = horizontalOverflow;
    style.verticalOverflow = verticalOverflow;
    return style;
}

bool Text::Fits(const LaidOutText& layout, const TextStyle& style) {
    constexpr float kSlack = 0.5f;  // pixel rounding
    return !layout.truncated && layout.width <= style.boxWidth + kSlack &&
           layout.height <= style.boxHeight + kSlack;
}

// The returned reference points into the cached layout, so a later call with another text or style
// may replace what it refers to.
const LaidOutText& Text::Fitted(float boxWidth, float boxHeight, float scale) {
    TextStyle style = StyleFor(boxWidth, boxHeight, scale);
    if (!resizeTextForBestFit) return LaidOut(style);
    // The key is the style at full font size, so it is compared before pixelSize is overwritten
    // with the fitted size.
    if (fittedSize_ > 0 && fittedText_ == text && fittedFor_ == style) {
        style.pixelSize = fittedSize_;
        return LaidOut(style);
    }
    fittedText_ = text;
    fittedFor_ = style;
    // Capped at the starting size, so a minimum larger than the font size never enlarges the text.
    const int smallest = std::clamp(
        static_cast<int>(std::lround(static_cast<float>(resizeTextMinSize) * scale)), 1, style.pixelSize);
    // One pixel at a time: button labels are short, and the answer is kept until text or box change.
    while (style.pixelSize > smallest && !Fits(LaidOut(style), style)) --style.pixelSize;
    fittedSize_ = style.pixelSize;
    return LaidOut(style);
}

const LaidOutText& Text::LaidOut(const TextStyle& style) {
    if (!layout_ || layoutText_ != text || !(layoutStyle_ == style)) {
        layout_ = UiTextEngine().layout(text, style);
        layoutText_ = text;
        layoutStyle_ = style;
    }
    return *layout_;
}

}  // namespace engine
