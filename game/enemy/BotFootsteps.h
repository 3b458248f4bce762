#pragma once
// An enemy's footfalls. Its walk clip calls _Step as each foot comes down, and one of the enemy's
// own step sounds plays at that foot; the sound's template carries the caption that tells a player
// who cannot see where the steps come from. Steps too far from the player to be heard make no sound
// object, and the sound is drawn from a generator of its own: the game's seeded chance, and so
// everything the enemies do, is the same with or without footsteps.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class BotFootsteps : public engine::Behaviour {
public:
    std::string _Sound;  // template path before the variant's digit ("E/Sounds/Steps/Crone/step")
    int _Variants = 4;   // templates _Sound + "0" … _Sound + digit
    engine::Ref<engine::GameObject> _FootL, _FootR;

    // Metres from the player's ears beyond which a step is not played.
    static constexpr float kHeard = 14.0f;
    // A step that comes down less than this far (metres) from the last one is a walk on the spot.
    static constexpr float kMinStride = 0.15f;

    // One foot comes down: 0 the left, 1 the right.
    void _Step(int foot);

protected:
    void Start() override;

private:
    bool Heard(glm::vec3 where) const;
    int NextVariant();

    glm::vec3 lastStep_{0.0f};
    bool stepped_ = false;
    std::uint32_t pick_ = 0x2545F491u;
};

void RegisterBotFootsteps();

}  // namespace game
