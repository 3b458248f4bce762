#pragma once
// A navigation mesh for the player's own size, baked from the level as it stands (closed doors and
// uncleared obstacles block it), for bots that walk the real player controller.
#include <functional>
#include <memory>

#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace game {

// The player's capsule with a little room to spare, at crouch height so low passages are planned
// through (their triggers crouch the player on the way).
engine::NavBuildSettings PlayerNavSettings();
// An item in a hand or the backpack: it travels with the player and walls nothing off.
bool Carried(const engine::GameObject& object);
// The scene's active solid colliders but those `leftOut` names (the player's own capsule never
// counts); a box stands as itself, any other shape as its bounding box.
engine::NavGeometry SolidGeometry(engine::Scene& scene, const std::function<bool(const engine::Collider&)>& leftOut);
// A box over the bounds, for anything that should block a bake.
void AddBounds(engine::NavGeometry& geometry, const engine::Aabb& bounds);
// The scene's static solid colliders; carried items are left out.
engine::NavGeometry PlayerNavGeometry(engine::Scene& scene);
// Both in one go; none (logged) when the scene has nothing to walk on.
std::unique_ptr<engine::NavMesh> BakePlayerNavMesh(engine::Scene& scene);

}  // namespace game
