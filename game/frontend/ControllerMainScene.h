#pragma once
// The main menu: play (through the mode screen), achievements, languages and the maker's
// four links.
#include "engine/scene/Behaviour.h"

namespace game {

class ControllerMainScene : public engine::Behaviour {
public:
    void _Play();
    void _Achievements();
    void _Languages();
    void _Youtube();
    void _TikTok();
    void _Instagram();
    void _Discord();

protected:
    void Start() override;

private:
    // Repeated taps while the next scene is on its way start nothing more.
    bool leaving_ = false;
};

void RegisterControllerMainScene();

}  // namespace game
