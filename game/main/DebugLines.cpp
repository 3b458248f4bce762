/*
 * Registers two named callbacks that collect line segments from a scene's physics and navigation
 * systems and convert them to the overlay's line type. The systems are looked up on each call, so
 * the callbacks hold no pointer into a scene.
 */
#include "game/main/GameSetup.h"

#include <vector>

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/DebugLineSources.h"
#include "engine/scene/Scene.h"

namespace game {
namespace {

// Adds to the end of out and keeps the lines already there.
void Append(const std::vector<engine::DebugSegment>& segments, std::vector<engine::DebugLine>& out) {
    for (const engine::DebugSegment& s : segments) out.push_back(engine::DebugLine{s.from, s.to, s.color});
}

}  // namespace

void RegisterDebugLineSources() {
    engine::DebugLineSources::Add("Colliders", [](engine::Scene& scene, std::vector<engine::DebugLine>& out) {
        std::vector<engine::DebugSegment> segments;
        // A scene without this system contributes no lines.
        if (auto* physics = scene.findSystem<engine::PhysicsSystem>()) physics->world().debugLines(segments);
        Append(segments, out);
    });
    engine::DebugLineSources::Add("Navigation mesh", [](engine::Scene& scene, std::vector<engine::DebugLine>& out) {
        std::vector<engine::DebugSegment> segments;
        if (auto* navigation = scene.findSystem<engine::NavigationSystem>()) navigation->debugLines(segments);
        Append(segments, out);
    });
}

}  // namespace game
