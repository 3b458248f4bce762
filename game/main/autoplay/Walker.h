#pragma once
// The level walker: plans over a navigation mesh baked for the player's size from the level as it
// stands (locked doors and uncleared obstacles block it; doors it can open do not) and walks the real
// player controller along the plan by injected keys and mouse motion only, pressing the use key at
// every closed door it faces.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/app/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavQuery.h"
#include "engine/physics/PhysicsTypes.h"

namespace game {
class FPSController;
}

namespace game::autoplay {

class Walker {
public:
    static constexpr float kFrame = 1.0f / 20.0f;  // seconds per frame while walking

    Walker(engine::Engine& engine, game::FPSController& player);

    // Once `stop` answers true no more frames are run: walks, waits and uses return at once (a walk
    // with kStopped). The autoplayer stops so when its run has ended or its time is up.
    void StopWhen(std::function<bool()> stop) { stop_ = std::move(stop); }
    static constexpr const char* kStopped = "stopped";
    // Runs before every frame the walker plays: what a player answers whatever they are doing (a
    // screen that waits for its button, an enemy coming). It answers true when it moved the player
    // itself: a walk under way then plans afresh from where the player stands.
    void BeforeEachFrame(std::function<bool()> tend) { tend_ = std::move(tend); }

    // Plans around `zone` (its colliders' bounds) from the next bake on: a trap the player keeps out of.
    void Avoid(const engine::GameObject& zone);
    void AvoidNothing() { avoided_.clear(); }
    // Bakes the walker's mesh from the scene's static solid colliders (carried items left out).
    void Rebake();
    engine::NavPath PathTo(glm::vec3 target) { return PathBetween(feet(), target); }
    engine::NavPath PathBetween(glm::vec3 from, glm::vec3 to);
    bool Reaches(glm::vec3 target) { return PathTo(target).status == engine::NavPathStatus::Complete; }

    // Walks to within `tolerance` metres (across) of `target`. Empty on arrival, else where and why it
    // stopped.
    std::string WalkTo(glm::vec3 target, float tolerance = 0.6f);
    // Walks towards `target` for at most `seconds`, W left down for a next leg: empty on arrival or
    // when the time is up, else why it stopped.
    std::string WalkFor(glm::vec3 target, float seconds);

    // Walks to the nearest place `target` can be reached from, turns the view onto it and presses the use
    // key. Empty when the press was made with the target under the player's aim, else why not.
    // `closing` a door that stands open presses use at it all the same.
    std::string UseAt(engine::GameObject& target, bool closing = false);
    // Shuts the open doors within `metres` of `around`, as a player does when an open leaf stands in
    // their way, and plans afresh. Empty when each was reached and used.
    std::string CloseDoorsNear(glm::vec3 around, float metres);
    // Turns body and camera so the view's centre points at `point` (a throw goes where the view looks).
    void Aim(glm::vec3 point);
    // Where the view is: the camera's position.
    glm::vec3 eye() const;
    // Steps backwards for `seconds` (out of a corner the capsule is wedged in).
    void BackOff(float seconds);
    // Frames with no input (letting routines and falling things run).
    void Wait(float seconds);

    glm::vec3 feet() const;
    // Where the last walk or use was headed: a failed one may have been cut off by a door left open
    // near there rather than near where the player gave up.
    glm::vec3 lastGoal() const { return lastGoal_; }
    long framesWalked() const { return frames_; }
    float metresWalked() const { return metres_; }

private:
    // One frame of walking towards `point`: turn by mouse motion, W held.
    // Returns true when it pressed use at a closed door in front.
    bool Step(glm::vec3 point);
    // Reachable places on the mesh from which `middle` of `target` is within reach, nearest walk first.
    std::vector<glm::vec3> StandPoints(const engine::GameObject& target, glm::vec3 middle);
    // True when the use ray from the camera hits a collider of `target` (or of an object under it).
    bool Aiming(const engine::GameObject& target) const;
    void PressUse();
    // A door leaf between the view and `point` is moved with the use key, and the view turned back
    // onto `point`: an open one swung across a shelf is shut, a shut one in front of a thing lying in
    // its doorway (dropped there at a catch) is opened.
    void MoveLeafInAim(glm::vec3 point);
    // One frame, unless the walker is stopped (then false).
    bool Frame();
    bool stopped() const { return stop_ && stop_(); }
    // Presses use when a closed door stands in front of the view within reach.
    bool OpenDoorAhead();
    std::string Follow(const engine::NavPath& path, glm::vec3 target, float tolerance, long maxFrames);

    engine::Engine& engine_;
    game::FPSController& player_;
    std::unique_ptr<engine::NavMesh> mesh_;
    std::unique_ptr<engine::NavQuery> query_;
    std::function<bool()> stop_;
    std::function<bool()> tend_;
    bool moved_ = false;  // the player was moved by the tending since the walk last planned
    std::vector<engine::Aabb> avoided_;
    glm::vec3 lastGoal_{0.0f};
    long frames_ = 0;
    float metres_ = 0.0f;
};

}  // namespace game::autoplay
