/*
 * Drives the player to a place by planning a path and then feeding the engine one frame of input
 * at a time. WalkTo asks PathTo for corners, Follow picks the corner to aim at and watches for
 * progress, and Step turns and advances. The mesh is a snapshot: call Rebake before the first walk
 * and again after the level changes.
 */
#include "tests/level/Walker.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"
#include "game/core/VariblesGlobal.h"
#include "game/main/PlayerNavMesh.h"
#include "game/player/FPSController.h"

namespace test {
namespace {

float Across(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

float Wrap180(float degrees) {
    // The result lies within -180 to 180, so the turn takes the short way: 350 becomes -10.
    return std::remainder(degrees, 360.0f);
}

std::string Where(glm::vec3 p) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

}  // namespace

Walker::Walker(engine::Engine& engine, game::FPSController& player) : engine_(engine), player_(player) {}

void Walker::Rebake() {
    // The query is built over the mesh, so it goes before the mesh is replaced. If baking fails it
    // stays null, and PathTo returns a default path.
    query_.reset();
    mesh_ = game::BakePlayerNavMesh(engine_.scene());
    if (mesh_) query_ = std::make_unique<engine::NavQuery>(*mesh_, 65535);
}

engine::NavPath Walker::PathTo(glm::vec3 target) {
    if (!query_) return {};
    return query_->findPath(feet(), target);
}

glm::vec3 Walker::feet() const {
    const auto* capsule = player_.m_CharacterController.get();
    const float half = capsule ? capsule->currentHeight() * 0.5f : 0.75f;
    return player_.transform().position() - glm::vec3(0.0f, half, 0.0f);
}

void Walker::Step(glm::vec3 point) {
    const glm::vec3 from = feet();
    // With x as the first argument, yaw 0 faces +Z and 90 faces +X.
    const float yaw = glm::degrees(std::atan2(point.x - from.x, point.z - from.z));
    // The controller turns the body by 0.3 degrees per pixel of mouse motion at sensitivity 1.
    const float degreesPerPixel = 0.1f * 3.0f * game::VariblesGlobal::_SetupGameSensitivity;
    // The whole turn happens in one frame: at sensitivity 1, 30 degrees take 100 pixels. The
    // sensitivity must not be zero.
    engine::Input::AddMouseDelta({Wrap180(yaw - player_.bodyRotationX) / degreesPerPixel, 0.0f});
    engine::Input::SetKey(engine::Key::W, true);
    engine_.Frame(kFrame);
    ++frames_;
    // Counts ground really covered, so pushing against a wall adds frames but no metres.
    metres_ += Across(from, feet());
}

std::string Walker::Follow(const engine::NavPath& path, glm::vec3 target, float tolerance) {
    // Allows for an average of 1.5 m/s plus 120 spare frames: a 15 m path gets about 200 + 120 =
    // 320.
    const long budget = static_cast<long>(path.length() / 1.5f / kFrame) + 120;
    std::size_t next = 1;
    float best = 1e9f;
    long sinceProgress = 0;
    for (long frame = 0; frame < budget; ++frame) {
        const glm::vec3 at = feet();
        // The height check keeps a spot directly above or below the target, on another floor, from
        // counting as arrival.
        if (Across(at, target) < tolerance && std::abs(at.y - target.y) < 1.2f) return {};
        while (next + 1 < path.corners.size() && Across(at, path.corners[next]) < 0.3f) {
            ++next;
            // The next corner is usually farther away than the one just reached, so keeping the
            // old best would look like no progress.
            best = 1e9f;
        }
        const glm::vec3 aim = next < path.corners.size() ? path.corners[next] : target;
        const float d = Across(at, aim);
        // Only a gain of more than 2 cm counts; the 46th frame in a row without one, a little over
        // two seconds, ends the walk.
        if (d < best - 0.02f) {
            best = d;
            sinceProgress = 0;
        } else if (++sinceProgress > 45) {
            return fmt::format("stuck at {} heading for {}", Where(at), Where(aim));
        }
        Step(aim);
    }
    return fmt::format("out of time at {}", Where(feet()));
}

std::string Walker::WalkTo(glm::vec3 target, float tolerance) {
    std::string failure;
    // A capsule pushed off the planned line gets one fresh plan from where it stands.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const engine::NavPath path = PathTo(target);
        if (path.status != engine::NavPathStatus::Complete) {
            failure = fmt::format("no way from {} to {}", Where(feet()), Where(target));
            break;
        }
        failure = Follow(path, target, tolerance);
        if (failure.empty()) break;
    }
    // Runs after success and failure alike, with one more frame so the engine sees the key
    // released before the caller goes on.
    engine::Input::SetKey(engine::Key::W, false);
    engine_.Frame(kFrame);
    return failure;
}

}  // namespace test
