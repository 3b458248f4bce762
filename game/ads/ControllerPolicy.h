#pragma once
// The privacy scene's controller. On a Russian-language device it asks its own question about
// personalised ads once (the answer is kept as "AdmobNPA") and allows ads; elsewhere it opens
// the panel whose consent pass lets the consent SDK decide. Either way the player reaches "Main".
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class ControllerPolicy : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _PanelAndroidNotRu;
    engine::Ref<engine::GameObject> _PanelAdnroid;
    engine::Ref<engine::GameObject> _PanelWebGL;
    engine::Ref<engine::GameObject> _AppTrackingTransparency;

    void _Yes();
    void _No();
    void _Link();
    void _WebGlPlay();

protected:
    void Start() override;

private:
    void Answer(int npa);
    // Stores the answer, then the loading screen and "Main" a second later.
    void StartGame();

    bool starting_ = false;  // a second press does not load "Main" twice
};

// The main menu's privacy button: sends the player back to "Policy" to answer again. Hidden
// while ads are off.
class PolicyButton : public engine::Behaviour {
public:
    void _Click();

protected:
    void Start() override;

private:
    void BackToPolicy();
};

void RegisterPolicy();

}  // namespace game
