#pragma once
// A walking character's footstep source: it remembers the surface under it (kept up to date
// by the level's DetectTextureForSounds) and plays one of six step sounds for that surface
// each time it is told to step.
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class ModelsSounds : public engine::Behaviour {
public:
    // Name of the floor object last found under the source; none before the first look.
    std::optional<std::string> nameTexture;
    int n = 0;  // number of the last step sound, 0 to 5

    // Plays one step at the source, unless the player is listening from more than 20 units away.
    void _Steps();

    // Template folder of the step sounds for a floor name (the digit 0 to 5 follows).
    static std::string StepFolder(const std::optional<std::string>& floorName);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class DetectTextureForSounds;
    void EnsureRegistered();

    bool registered_ = false;
};

void RegisterModelsSounds();

}  // namespace game
