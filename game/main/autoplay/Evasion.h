#pragma once
// What the autoplayer knows of the enemies and where it can go to be out of their reach. It is a test
// bot, so it reads the enemies' state (where each stands, how fast it walks, whether it knows where
// the player is); it acts on that only through the player's inputs.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavQuery.h"

namespace engine {
class Scene;
}

namespace game {
class BotController;
class ShkaffHide;
}  // namespace game

namespace game::autoplay {

// The player's walking speed (m/s) the plans count with.
inline constexpr float kPlayerSpeed = 4.0f;

struct Enemy {
    const BotController* bot = nullptr;
    glm::vec3 position{0.0f};
    float speed = 0.0f;     // m/s along its mesh
    bool tracking = false;  // it knows where the player is, or heads for where the player was heard
};

// The enemies that can catch the player now (none in ghost mode, none knocked down).
std::vector<Enemy> LiveEnemies(engine::Scene& scene, glm::vec3 player);

// How far `enemy` must walk to `point` on its own mesh, the rest as the crow flies where its mesh ends
// short of it; a large number where it has no way at all.
float EnemyWalk(const Enemy& enemy, glm::vec3 point);

// True when `enemy` has a clear line from its eye to a player whose eye is at `eye`; with `from`, as
// if the enemy stood there.
bool InEnemySight(const Enemy& enemy, glm::vec3 eye);
bool InEnemySight(const Enemy& enemy, glm::vec3 eye, glm::vec3 from);

// Where `enemy` will stand after walking `metres` along its way to `target`.
glm::vec3 EnemyAhead(const Enemy& enemy, glm::vec3 target, float metres);

// The start of `path` up to `metres` along it.
engine::NavPath FirstStretch(const engine::NavPath& path, float metres);

// The least head start, in metres, that the player keeps over any enemy along `path` walked at
// kPlayerSpeed after `delay` seconds, and `linger` seconds more at its end: how far the nearest enemy
// still is from each point of the way when the player gets there, had it walked straight for that point.
// Negative where an enemy could be there first.
float HeadStart(const engine::NavPath& path, const std::vector<Enemy>& enemies, float delay, float linger);

}  // namespace game::autoplay
