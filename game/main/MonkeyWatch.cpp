// What the monkey checks after every frame, and what it counts of how far it got.
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/render/scene/Light.h"
#include "engine/scene/Faults.h"
#include "engine/ui/Canvas.h"
#include "game/core/VariblesGlobal.h"
#include "game/main/Monkey.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

// A scene may grow (effects, sounds, screens) but not without end.
constexpr std::size_t kObjectGrowthFactor = 4;
constexpr std::size_t kObjectGrowthSlack = 2000;
// How far outside its solid parts the player may be before it has left the level.
constexpr float kLevelMargin = 25.0f;
// Long enough for the longest cutscene and for the monkey to find a screen's close button.
constexpr double kLongestPause = 300.0;
// Lamps light every room; the nearest one within this reach names the place.
constexpr float kPlaceReach = 10.0f;

bool Finite(glm::vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool Inside(glm::vec3 p, const engine::Aabb& b) {
    const glm::vec3 m(kLevelMargin);
    return glm::all(glm::greaterThanEqual(p, b.min - m)) && glm::all(glm::lessThanEqual(p, b.max + m));
}

}  // namespace

std::string Monkey::Check(engine::Scene& scene, double gameSeconds) {
    ++tally_.frames;
    // A frame that changed the scene is checked against the new scene's start, not the old one's.
    if (SceneChanged(scene)) EnterScene(scene);
    Watch(scene);
    if (engine::Faults::caught() > faultsAtStart_)
        return fmt::format("the frame loop stopped {} exception(s) from game code (see the log)",
                           engine::Faults::caught() - faultsAtStart_);
    if (scene.objectCount() > objectsAtStart_ * kObjectGrowthFactor + kObjectGrowthSlack)
        return fmt::format("object count ran away: {} objects, {} at the start of the scene",
                           scene.objectCount(), objectsAtStart_);
    if (FPSController* player = FPSController::instance.get()) {
        const glm::vec3 p = player->transform().position();
        if (!Finite(p) || (hasBounds_ && !Inside(p, levelBounds_)))
            return fmt::format("the player left the level: at ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
    }
    if (!VariblesGlobal::_GamePause) {
        pausedSince_.reset();
    } else if (!pausedSince_) {
        pausedSince_ = gameSeconds;
    } else if (gameSeconds - *pausedSince_ > kLongestPause) {
        std::vector<std::string> open;
        for (engine::Canvas* canvas : scene.FindObjectsOfType<engine::Canvas>())
            open.push_back(canvas->gameObject().name());
        return fmt::format(
            "no way out: the game stayed paused for {:.0f} s of pressing every button in sight; open: {}",
            kLongestPause, fmt::join(open, ", "));
    }
    return "";
}

void Monkey::Watch(engine::Scene& scene) {
    for (engine::Canvas* canvas : scene.FindObjectsOfType<engine::Canvas>()) {
        if (!canvasesSeen_.insert(canvas->gameObject().id()).second) continue;
        ++tally_.screensOpened;
        tally_.screens.insert(canvas->gameObject().name());
    }
    if (!VariblesGlobal::_ItemInHand.empty() && VariblesGlobal::_ItemInHand != lastInHand_)
        ++tally_.itemsTaken;
    lastInHand_ = VariblesGlobal::_ItemInHand;
    FPSController* player = FPSController::instance.get();
    if (!player) return;
    const glm::vec3 p = player->transform().position();
    if (lastFeet_) tally_.metresWalked += glm::length(glm::vec2(p.x - lastFeet_->x, p.z - lastFeet_->z));
    lastFeet_ = p;
    if (frame_ % 30 != 0) return;
    const engine::Light* nearest = nullptr;
    float best = kPlaceReach;
    for (const engine::Light* light : scene.FindObjectsOfType<engine::Light>()) {
        if (light->gameObject().GetComponentInParent<FPSController>()) continue;  // the player's own torch
        const float d = glm::distance(light->transform().position(), p);
        if (d < best) best = d, nearest = light;
    }
    if (nearest) tally_.places.insert(nearest->gameObject().name());
}

std::string Monkey::Report(double gameSeconds, const std::string& broken) const {
    const nlohmann::json report = {{"frames", tally_.frames},
                                   {"simulated_seconds", gameSeconds},
                                   {"events", tally_.events},
                                   {"walks", tally_.walks},
                                   {"metres_walked", std::round(tally_.metresWalked)},
                                   {"places", tally_.places},
                                   {"items_taken", tally_.itemsTaken},
                                   {"screens_opened", tally_.screensOpened},
                                   {"screens", tally_.screens},
                                   {"buttons_pressed", tally_.buttonsPressed},
                                   {"scenes", tally_.scenes},
                                   {"faults", engine::Faults::caught()},
                                   {"broken", broken}};
    return report.dump();
}

}  // namespace game
