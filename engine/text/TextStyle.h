#pragma once
// How a piece of text is set: font, size, language, the box it sits in and how it fills the box.
#include <string>

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
// Wrap breaks lines to the box width; Overflow lets lines run past it.
enum class HorizontalOverflow { Wrap, Overflow };
// Truncate drops the lines that do not fit whole in the box height; Overflow keeps them all.
enum class VerticalOverflow { Truncate, Overflow };
// Auto takes each paragraph's direction from its first strong letter, or from the language when the
// paragraph has none (digits, punctuation).
enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct TextStyle {
    std::string font = "sans";    // fontconfig family, "sans", or a "Fonts/..." resource path
    std::string language = "en";  // language tag or English name (see LanguageTagFor)
    int pixelSize = 16;           // em size in pixels, 1..512
    float lineSpacing = 1.0f;     // multiple of the font's own line height
    float boxWidth = 0;           // pixels; 0 means unbounded (no wrapping, align to the widest line)
    float boxHeight = 0;          // pixels; 0 means unbounded (no truncation, align to the top)
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    TextDirection direction = TextDirection::Auto;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
