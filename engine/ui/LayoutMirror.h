#pragma once
// Screens in a right-to-left language read from the right: while the interface language (see
// Text::DefaultLanguage) is one, every canvas is laid out as its own mirror image. Each element's
// rectangle is reflected inside its parent's (anchors, pivot and offsets flipped on x), texts
// swap left and right alignment, layout groups fill from the right and sliders grow from the
// right. Pictures keep their own orientation unless marked directional (Image::flipWhenMirrored);
// the 3D view is not UI and never mirrors. Switching the language re-lays every canvas on the
// next layout, as nothing of the mirror is stored in the elements' data.
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Keeps its object and everything below it laid out as designed in a mirrored canvas: a map, a
// calibration picture, controls whose side is a habit of the hand rather than of reading.
class NoLayoutMirror : public Component {};

// Whether canvases mirror for the current interface language.
bool LayoutMirrored();

// `rect` reflected about the vertical centre line of `parent`.
UiRect MirroredWithin(const UiRect& rect, const UiRect& parent);

// Left and right alignments swapped; centred ones unchanged.
TextAnchor MirroredAlignment(TextAnchor anchor);

}  // namespace engine
