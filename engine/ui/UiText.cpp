#include "engine/ui/UiText.h"

namespace engine {

TextEngine& UiTextEngine() {
    static TextEngine text;
    static const bool aliased = [] {
        // Screens built in code ask for the engine's built-in font by its file name.
        text.fonts().setAlias("Arial.ttf", text.fonts().resolveFamily("sans"));
        return true;
    }();
    (void)aliased;
    return text;
}

}  // namespace engine
