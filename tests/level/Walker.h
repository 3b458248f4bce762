#pragma once
// A test walker: plans over a navigation mesh baked for the player's size from the level as it
// stands (closed doors and uncleared obstacles block it) and walks the real player controller
// along the plan by injected keys and mouse motion only.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/app/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavQuery.h"

namespace game {
class FPSController;
}

namespace test {

class Walker {
public:
    static constexpr float kFrame = 1.0f / 20.0f;  // seconds per frame while walking

    Walker(engine::Engine& engine, game::FPSController& player);

    // Bakes the walker's mesh from the scene's static solid colliders (carried items left out).
    void Rebake();
    engine::NavPath PathTo(glm::vec3 target);
    bool Reaches(glm::vec3 target) { return PathTo(target).status == engine::NavPathStatus::Complete; }

    // Walks to within `tolerance` metres (across) of `target`. Empty on arrival, else where and why it
    // stopped.
    std::string WalkTo(glm::vec3 target, float tolerance = 0.6f);

    glm::vec3 feet() const;
    long framesWalked() const { return frames_; }
    float metresWalked() const { return metres_; }

private:
    // One frame of walking towards `point`: turn by mouse motion, W held.
    void Step(glm::vec3 point);
    std::string Follow(const engine::NavPath& path, glm::vec3 target, float tolerance);

    engine::Engine& engine_;
    game::FPSController& player_;
    std::unique_ptr<engine::NavMesh> mesh_;
    std::unique_ptr<engine::NavQuery> query_;
    long frames_ = 0;
    float metres_ = 0.0f;
};

}  // namespace test
