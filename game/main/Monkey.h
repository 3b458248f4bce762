#pragma once
// A player made of seeded random input, for soak runs: it walks the level along navigation paths
// (keys and mouse, as a player on a keyboard), and between walks sends bursts of random keys, mouse
// motion, clicks and touches, presses whatever buttons the open screens show, crouches, picks up
// and drops. After every frame it checks that the game still holds together.
//
// It only produces input events; the caller applies them, so a recording of them replays the run.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/InputEvent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavQuery.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Scene.h"
#include "engine/time/SplitMix.h"

namespace game {

class FPSController;

// How far the monkey got.
struct MonkeyTally {
    std::uint64_t frames = 0;
    std::uint64_t events = 0;
    std::uint64_t walks = 0;
    double metresWalked = 0.0;
    std::set<std::string> places;   // the lamps it came near: every room of the level has its own
    std::set<std::string> screens;  // names of the screens it saw open
    std::uint64_t screensOpened = 0;
    std::uint64_t itemsTaken = 0;
    std::uint64_t buttonsPressed = 0;
    std::set<std::string> scenes;
};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed);
    ~Monkey();

    // The input for the coming frame, chosen from the scene as it stands.
    std::vector<engine::InputEvent> Plan(engine::Scene& scene);
    // After the frame: what broke (no exception stopped by the loop, no runaway object count, the
    // player inside the level, a way out of every pausing screen), or "" when all holds.
    std::string Check(engine::Scene& scene, double gameSeconds);

    const MonkeyTally& tally() const { return tally_; }
    // One JSON line: the tally, and `broken` when a check failed.
    std::string Report(double gameSeconds, const std::string& broken) const;

private:
    enum class Activity { Idle, Walk, Burst, Use };
    struct PendingRelease {
        std::uint64_t frame;
        engine::InputEvent event;
    };

    bool SceneChanged(const engine::Scene& scene) const;
    void EnterScene(engine::Scene& scene);
    void Choose(engine::Scene& scene);
    void StartWalk(engine::Scene& scene);
    void Walk(engine::Scene& scene);
    void EndWalk();
    void StartUse();
    void Use();
    // Mouse motion that turns the player's view towards `point`.
    engine::InputEvent LookAt(const FPSController& player, glm::vec3 point);
    void Burst(engine::Scene& scene);
    void TapKey(engine::Key key);
    void TapAt(glm::vec2 point);
    void ClickAt(glm::vec2 point);
    void PressButton(engine::Scene& scene);
    void ReleaseDue();
    void Emit(engine::InputEvent event) { out_.push_back(event); }
    void Later(std::uint64_t frames, engine::InputEvent event) {
        releases_.push_back({frame_ + frames, event});
    }
    int Pick(int count) { return static_cast<int>(random_.Next() % static_cast<std::uint64_t>(count)); }
    bool Chance(float p) { return random_.Unit() < p; }

    void Watch(engine::Scene& scene);

    engine::SplitMix random_;
    std::vector<engine::InputEvent> out_;
    std::vector<PendingRelease> releases_;
    std::uint64_t frame_ = 0;
    std::uint64_t sceneId_ = 0;  // the first object id of the scene being played, to see a change
    // Its name too: the first object can outlive a change of scene, and a level entered from the
    // menus then kept the menu's object count as its own start.
    std::string sceneName_;

    Activity activity_ = Activity::Idle;
    int framesLeft_ = 0;
    bool walkKeyHeld_ = false;
    std::vector<glm::vec3> corners_;
    glm::vec3 goal_{0.0f};     // the middle of what the walk heads for
    bool goalUsable_ = false;  // it is something the player can use: look at it and press E there
    std::size_t nextCorner_ = 0;
    float bestDistance_ = 0.0f;
    int sinceProgress_ = 0;
    int nextFinger_ = 0;

    std::unique_ptr<engine::NavMesh> mesh_;
    std::unique_ptr<engine::NavQuery> query_;
    std::uint64_t bakedAt_ = 0;

    // What the checks compare against.
    std::uint64_t faultsAtStart_ = 0;
    std::size_t objectsAtStart_ = 0;
    engine::Aabb levelBounds_{};
    bool hasBounds_ = false;
    std::optional<double> pausedSince_;
    std::set<std::uint64_t> canvasesSeen_;
    std::string lastInHand_;
    std::optional<glm::vec3> lastFeet_;

    MonkeyTally tally_;
};

}  // namespace game
