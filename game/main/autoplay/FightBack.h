#pragma once
// When and where the autoplayer throws a grenade at an enemy closing in: a grenade goes off a second
// after it leaves the hand and knocks down whoever stands within 4 m of it, the thrower included.
#include <optional>

#include <glm/vec3.hpp>

#include "game/main/autoplay/Evasion.h"

namespace game::autoplay {

// Nearer than this (metres) the grenade, stopped by the enemy's body and pushed on ahead of it, goes
// off within reach of the player as well, however fast they run; farther the enemy's way is too
// uncertain to meet.
inline constexpr float kThrowNearest = 6.0f;
inline constexpr float kThrowFarthest = 11.0f;

// The point to turn the view onto so a grenade thrown from `eye` strikes `enemy` walking at the
// player: its feet where it will be when the grenade gets there, raised by the grenade's drop on the
// way. None when the enemy is out of throwing range or no clear line leads to it.
std::optional<glm::vec3> GrenadeAim(const Enemy& enemy, glm::vec3 eye, glm::vec3 player);

}  // namespace game::autoplay
