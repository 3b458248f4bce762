#pragma once
// The mode screen: difficulty mode and graphics quality, each marked by a check mark that
// moves onto the chosen button, then into the level.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

using ButtonImage = engine::Ref<engine::GameObject>;

class ControllerGameMode : public engine::Behaviour {
public:
    ButtonImage _imgCheck;
    ButtonImage _imgNorm;
    ButtonImage _imgCheckSetup;
    ButtonImage _imgLowSetup;
    ButtonImage _imgNormSetup;
    ButtonImage _imgHighSetup;

    void _ModeGhost(ButtonImage img);
    void _ModeEasy(ButtonImage img);
    void _ModeNorm(ButtonImage img);
    void _ModeHard(ButtonImage img);
    void _SetQualityLow(ButtonImage img);
    void _SetQualityNorm(ButtonImage img);
    void _SetQualityHigh(ButtonImage img);
    void _Play();

protected:
    void Start() override;

private:
    void ChooseMode(std::string_view mode, const ButtonImage& img);
    void SetQuality(int level, const ButtonImage& img);

    bool leaving_ = false;
};

// Puts the check mark where the button is (its world position and, on a canvas, its place
// inside the parent rectangle).
void MoveCheckMark(engine::GameObject* check, const engine::GameObject* onto);

void RegisterControllerGameMode();

}  // namespace game
