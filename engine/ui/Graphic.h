#pragma once
// Things a canvas draws: images and texts. Each fills its object's RectTransform rectangle.
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};  // linear RGBA 0..1
    // Takes presses (and hides what is beneath) when its canvas has a GraphicRaycaster.
    bool raycastTarget = true;

    // Laid out as a mirror image (a right-to-left language), as of the last layout.
    bool mirrored() const { return mirrored_; }

private:
    friend struct UiLayoutPass;
    bool mirrored_ = false;
};

// A rectangle filled with a sprite (a texture name the renderer knows) tinted by `color`,
// or with plain colour when `sprite` is empty. A fully transparent image is not drawn but
// still takes presses when it is a raycast target (invisible touch areas).
class Image : public Graphic {
public:
    std::string sprite;
    // A picture that points somewhere (a "skip" arrow) is drawn flipped in a mirrored layout;
    // others keep their orientation.
    bool flipWhenMirrored = false;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text laid out in its rectangle. fontSize is in canvas units (scaled with the canvas).
// Labels do not take presses unless told to, so a label on a button leaves it pressable
// either way (presses go to the nearest handler up the hierarchy).
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font = "sans";  // fontconfig family, "sans" or a "Fonts/..." resource path
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    // Language tag or English name for shaping and font choice; empty follows DefaultLanguage.
    std::string language;
    // Shrinks the text until it fits its box, down to resizeTextMinSize (one language's words may be
    // far longer than another's on the same button).
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;

    // The interface language texts without their own language are set in.
    static void SetDefaultLanguage(std::string language);
    static const std::string& DefaultLanguage();

    // The style for a box of `boxWidth` x `boxHeight` pixels at `scale` pixels per unit.
    TextStyle StyleFor(float boxWidth, float boxHeight, float scale) const;
    // The layout for `style`, reused while neither the text nor the style changes.
    const LaidOutText& LaidOut(const TextStyle& style);
    // The layout the text is drawn with in a box of `boxWidth` x `boxHeight` pixels: at its font
    // size, or with best fit on, at the largest size down to the minimum at which it fits the box
    // (no line cut off, nothing wider or taller than the box).
    const LaidOutText& Fitted(float boxWidth, float boxHeight, float scale);
    // Whether a layout fits the box its style names.
    static bool Fits(const LaidOutText& layout, const TextStyle& style);

private:
    std::shared_ptr<const LaidOutText> layout_;
    std::string layoutText_;
    TextStyle layoutStyle_;
    // The size best fit settled on for this text and style at its font size (0: not yet).
    std::string fittedText_;
    TextStyle fittedFor_;
    int fittedSize_ = 0;
};

}  // namespace engine
