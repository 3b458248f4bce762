#pragma once
// The one text service every canvas shares (fonts, shaping caches and the glyph atlas).
// Main thread only; opened on first use.
#include "engine/text/TextEngine.h"

namespace engine {

TextEngine& UiTextEngine();

}  // namespace engine
