#pragma once
// The language screen ("E/UI/CanvasLanguages"), opened from the main menu. Choosing a language, or
// closing without a choice, reloads "Main", whose controller rebuilds both text tables and whose
// labels bind again as they start.
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace game {

class CanvasLanguages : public engine::Behaviour {
public:
    void _English() { Choose("English"); }
    void _Russian() { Choose("Russian"); }
    void _Italian() { Choose("Italian"); }
    void _Spanish() { Choose("Spanish"); }
    void _Portuguese() { Choose("Portuguese"); }
    void _German() { Choose("German"); }
    void _French() { Choose("French"); }
    void _Korean() { Choose("Korean"); }
    void _Japanese() { Choose("Japanese"); }
    void _Arabic() { Choose("Arabic"); }
    void _Chinese() { Choose("Chinese"); }
    void _Indonesian() { Choose("Indonesian"); }

    // Marks both tables for rebuilding, shows the loading screen and reloads "Main" 1 second later.
    void _Close();

private:
    void Choose(std::string_view language);
};

}  // namespace game
