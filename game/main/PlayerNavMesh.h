#pragma once
// A navigation mesh for the player's own size, baked from the level as it stands (closed doors and
// uncleared obstacles block it), for bots that walk the real player controller.
#include <memory>

#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scene.h"

namespace game {

// The player's capsule with a little room to spare, at crouch height so low passages are planned
// through (their triggers crouch the player on the way).
engine::NavBuildSettings PlayerNavSettings();
// The scene's static solid colliders; carried items are left out.
engine::NavGeometry PlayerNavGeometry(engine::Scene& scene);
// Both in one go; none (logged) when the scene has nothing to walk on.
std::unique_ptr<engine::NavMesh> BakePlayerNavMesh(engine::Scene& scene);

}  // namespace game
