#include "game/main/autoplay/Walker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/Door.h"
#include "game/main/PlayerNavMesh.h"
#include "game/player/FPSController.h"

namespace game::autoplay {
namespace {

// The enemies walk about: where one happens to stand at a bake is no wall.
bool Walking(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->gameObject().CompareTag("Enemy") || t->gameObject().GetComponent<engine::NavMeshAgent>())
            return true;
    }
    return false;
}

// The walker opens these as it meets them; a door whose lock stands blocks like a wall, and an open
// leaf stands where it swung to.
bool OpenableDoor(const engine::GameObject& object) {
    const auto* door = object.GetComponent<game::Door>();
    return door && !door->_Lock && !door->_Open;
}

constexpr const char* kDoorOpened = "door opened";
constexpr const char* kMovedAside = "moved aside";

// The view's centre: the camera, looking along its forward axis.
const engine::Transform* View(const game::FPSController& player) {
    const engine::GameObject* camera = player.MainCamera.get();
    return camera ? &camera->transform() : nullptr;
}

// True when a use ray that made `hit` acts on `target`.
bool Meets(const engine::RaycastHit& hit, const engine::GameObject& target) {
    const engine::GameObject& aimed = hit.collider->gameObject();
    // A locked door hands its use to its lock.
    if (const auto* door = aimed.GetComponent<game::Door>();
        door && door->_Lock && &door->_Lock->gameObject() == &target)
        return true;
    return &aimed == &target;
}

// Whether nothing solid stands between `eye` and `middle` of `target` (a wall between two rooms).
bool InSight(glm::vec3 eye, glm::vec3 middle, const engine::GameObject& target) {
    const auto ignore = engine::Layers::GetMask({"Player", "Ignore Raycast"});
    const glm::vec3 d = middle - eye;
    const float distance = glm::length(d);
    if (distance < 1e-3f) return true;
    const auto hit = engine::Physics::Raycast(eye, d / distance, distance + 0.3f, ~ignore);
    // Something met just short of the middle is the target's own near side, or the floor it lies on.
    return !hit || Meets(*hit, target) || hit->distance > distance - 0.25f;
}

constexpr float kTallReach = 1.3f;  // above the foot of a tall target

// The middle of the target's solid colliders (of its triggers if it has no solid one); on a tall one,
// the middle at a hand's height.
glm::vec3 MiddleOf(const engine::GameObject& target) {
    for (bool triggers : {false, true}) {
        engine::Aabb box{glm::vec3(1e9f), glm::vec3(-1e9f)};
        bool any = false;
        for (const engine::Collider* c : target.GetComponentsInChildren<engine::Collider>()) {
            if (!c->isActiveAndEnabled() || c->isTrigger() != triggers) continue;
            box.min = glm::min(box.min, c->bounds().min);
            box.max = glm::max(box.max, c->bounds().max);
            any = true;
        }
        if (!any) continue;
        glm::vec3 middle = (box.min + box.max) * 0.5f;
        // Something taller than a person (a tree, a post) is used where a hand meets it.
        middle.y = std::min(middle.y, box.min.y + kTallReach);
        return middle;
    }
    return target.transform().position();
}

engine::NavGeometry WalkerGeometry(engine::Scene& scene) {
    return SolidGeometry(scene, [](const engine::Collider& c) {
        // Falling things are passing, not standing; moved doors and lids stand where they are.
        return c.bodyType() == engine::BodyType::Dynamic || Carried(c.gameObject()) ||
               Walking(c.gameObject()) || OpenableDoor(c.gameObject());
    });
}

float Across(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

float Wrap180(float degrees) {
    return std::remainder(degrees, 360.0f);
}

std::string Where(glm::vec3 p) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

}  // namespace

Walker::Walker(engine::Engine& engine, game::FPSController& player) : engine_(engine), player_(player) {}

void Walker::Avoid(const engine::GameObject& zone) {
    for (const engine::Collider* c : zone.GetComponentsInChildren<engine::Collider>())
        avoided_.push_back(c->bounds());
}

void Walker::Rebake() {
    query_.reset();
    engine::NavGeometry geometry = WalkerGeometry(engine_.scene());
    for (const engine::Aabb& b : avoided_) AddBounds(geometry, b);
    mesh_ = engine::NavMesh::Bake(geometry, PlayerNavSettings());
    if (mesh_) query_ = std::make_unique<engine::NavQuery>(*mesh_, 65535);
}

engine::NavPath Walker::PathBetween(glm::vec3 from, glm::vec3 to) {
    if (!query_) return {};
    return query_->findPath(from, to);
}

glm::vec3 Walker::feet() const {
    const auto* capsule = player_.m_CharacterController.get();
    const float half = capsule ? capsule->currentHeight() * 0.5f : 0.75f;
    return player_.transform().position() - glm::vec3(0.0f, half, 0.0f);
}

glm::vec3 Walker::eye() const {
    const engine::Transform* view = View(player_);
    return view ? view->position() : feet() + glm::vec3(0.0f, 1.5f, 0.0f);
}

namespace {

// The controller turns by 0.3 degrees per pixel of mouse motion at sensitivity 1.
float DegreesPerPixel() {
    return 0.1f * 3.0f * game::VariblesGlobal::_SetupGameSensitivity;
}

}  // namespace

bool Walker::Step(glm::vec3 point) {
    const glm::vec3 from = feet();
    const float yaw = glm::degrees(std::atan2(point.x - from.x, point.z - from.z));
    // Level view while walking, so the use ray meets doors.
    engine::Input::AddMouseDelta(glm::vec2(Wrap180(yaw - player_.bodyRotationX), -player_.camRotationY) /
                                 DegreesPerPixel());
    engine::Input::SetKey(engine::Key::W, true);
    const bool pressed = OpenDoorAhead();
    Frame();
    if (pressed) engine::Input::SetKey(engine::Key::E, false);
    metres_ += Across(from, feet());
    return pressed;
}

bool Walker::OpenDoorAhead() {
    const auto hit = player_.UseHit();
    if (!hit || hit->distance > 1.6f) return false;
    const auto* door = hit->collider->gameObject().GetComponent<game::Door>();
    if (!door || door->_Open || door->_Lock) return false;
    engine::Input::SetKey(engine::Key::E, true);
    return true;
}

void Walker::Aim(glm::vec3 point) {
    const engine::Transform* view = View(player_);
    if (!view) return;
    for (int frame = 0; frame < 4; ++frame) {
        const glm::vec3 d = point - view->position();
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = glm::degrees(std::atan2(d.y, glm::length(glm::vec2(d.x, d.z))));
        engine::Input::AddMouseDelta(
            glm::vec2(Wrap180(yaw - player_.bodyRotationX), pitch - player_.camRotationY) /
            DegreesPerPixel());
        if (!Frame()) return;
    }
}

bool Walker::Aiming(const engine::GameObject& target) const {
    const auto hit = player_.UseHit();
    return hit && Meets(*hit, target);
}

void Walker::PressUse() {
    engine::Input::SetKey(engine::Key::E, true);
    Frame();
    engine::Input::SetKey(engine::Key::E, false);
    Frame();
}

bool Walker::Frame() {
    if (stopped()) return false;
    if (tend_ && tend_()) moved_ = true;
    engine_.Frame(kFrame);
    ++frames_;
    return true;
}

void Walker::MoveLeafInAim(glm::vec3 point) {
    const auto hit = player_.UseHit();
    const auto* door = hit ? hit->collider->gameObject().GetComponent<game::Door>() : nullptr;
    if (!door || door->_Lock) return;
    const bool opening = !door->_Open;
    PressUse();
    Wait(opening ? 0.8f : 0.3f);
    Aim(point);
}

std::string Walker::CloseDoorsNear(glm::vec3 around, float metres) {
    std::string failure;
    for (game::Door* door : engine_.scene().FindObjectsOfType<game::Door>()) {
        if (!door->_Open || door->_Lock || glm::distance(door->transform().position(), around) > metres)
            continue;
        if (failure = UseAt(door->gameObject(), true); !failure.empty()) break;
        Wait(0.3f);
    }
    Rebake();
    return failure;
}

void Walker::BackOff(float seconds) {
    engine::Input::SetKey(engine::Key::S, true);
    Wait(seconds);
    engine::Input::SetKey(engine::Key::S, false);
    Frame();
}

void Walker::Wait(float seconds) {
    for (float t = 0.0f; t < seconds && Frame(); t += kFrame) {
    }
}

std::vector<glm::vec3> Walker::StandPoints(const engine::GameObject& target, glm::vec3 middle) {
    constexpr float kEye = 1.35f;  // camera above the feet, standing
    constexpr float kCrouchedEye = 0.6f;
    engine::Aabb inside{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (const engine::Collider* c : target.GetComponentsInChildren<engine::Collider>()) {
        inside.min = glm::min(inside.min, c->bounds().min - 0.1f);
        inside.max = glm::max(inside.max, c->bounds().max + 0.1f);
    }
    std::vector<std::pair<float, glm::vec3>> found;
    for (float radius : {0.6f, 1.0f, 1.4f}) {
        for (int i = 0; i < 16; ++i) {
            const float a = glm::radians(22.5f * static_cast<float>(i));
            // Floors from a little above the target's middle to 2.2 metres below it.
            const glm::vec3 probe = middle + glm::vec3(radius * std::sin(a), -1.0f, radius * std::cos(a));
            const auto point = query_ ? query_->nearestPoint(probe, {0.2f, 1.2f, 0.2f}) : std::nullopt;
            if (!point) continue;
            // Standing, or crouched under a low roof.
            bool inReach = false;
            for (float eyeHeight : {kEye, kCrouchedEye}) {
                const glm::vec3 eye = *point + glm::vec3(0.0f, eyeHeight, 0.0f);
                const bool eyeInside =
                    glm::all(glm::greaterThan(eye, inside.min)) && glm::all(glm::lessThan(eye, inside.max));
                inReach = inReach || (!eyeInside &&
                                      glm::distance(eye, middle) < game::FPSController::kUseDistance - 0.2f &&
                                      InSight(eye, middle, target));
            }
            if (!inReach) continue;
            const engine::NavPath path = PathTo(*point);
            if (path.status == engine::NavPathStatus::Complete) found.emplace_back(path.length(), *point);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<glm::vec3> points;
    for (const auto& [length, point] : found) points.push_back(point);
    return points;
}

std::string Walker::UseAt(engine::GameObject& target, bool closing) {
    const glm::vec3 middle = MiddleOf(target);
    lastGoal_ = middle;
    const std::vector<glm::vec3> stands = StandPoints(target, middle);
    std::string failure = fmt::format("no place to use {} at {} from", target.name(), Where(middle));
    for (std::size_t i = 0; i < stands.size() && i < 6; ++i) {
        if (failure = WalkTo(stands[i], 0.3f); failure == kStopped) return failure;
        if (!failure.empty()) continue;
        // A door may have been opened with the use key on the way up to it.
        if (const auto* door = target.GetComponent<game::Door>(); door && door->_Open && !closing) return {};
        Aim(middle);
        if (!Aiming(target)) MoveLeafInAim(middle);
        if (Aiming(target)) {
            PressUse();
            return {};
        }
        const auto hit = player_.UseHit();
        failure =
            fmt::format("{} at {} is not under the aim from {} (the aim meets {})", target.name(),
                        Where(middle), Where(feet()), hit ? hit->collider->gameObject().name() : "nothing");
    }
    return failure;
}

std::string Walker::Follow(const engine::NavPath& path, glm::vec3 target, float tolerance, long maxFrames) {
    const long budget = std::min(static_cast<long>(path.length() / 1.5f / kFrame) + 120, maxFrames);
    std::size_t next = 1;
    float best = 1e9f;
    long sinceProgress = 0;
    moved_ = false;
    for (long frame = 0; frame < budget; ++frame) {
        if (stopped()) return kStopped;
        if (moved_) return kMovedAside;
        const glm::vec3 at = feet();
        if (Across(at, target) < tolerance && std::abs(at.y - target.y) < 1.2f) return {};
        while (next + 1 < path.corners.size() && Across(at, path.corners[next]) < 0.3f) {
            ++next;
            best = 1e9f;
        }
        const glm::vec3 aim = next < path.corners.size() ? path.corners[next] : target;
        const float d = Across(at, aim);
        if (d < best - 0.02f) {
            best = d;
            sinceProgress = 0;
        } else if (++sinceProgress > 45) {
            return fmt::format("stuck at {} heading for {}", Where(at), Where(aim));
        }
        if (Step(aim)) {
            // The open leaf now stands somewhere: plan again around it.
            Wait(0.2f);
            return kDoorOpened;
        }
    }
    return budget == maxFrames ? "" : fmt::format("out of time at {}", Where(feet()));
}

std::string Walker::WalkTo(glm::vec3 target, float tolerance) {
    lastGoal_ = target;
    std::string failure;
    // A capsule pushed off the planned line, or held up by a body passing in the way, gets a fresh
    // plan from where it stands a moment later; each door opened on the way gets one too.
    // A capsule wedged on a tread or a fallen board, where no plan starts, steps back off it once.
    // Stepping aside for an enemy is no failed attempt either.
    for (int attempt = 0, doors = 0, backedOff = 0, asides = 0; attempt < 4 && doors < 12 && asides < 40;) {
        const engine::NavPath path = PathTo(target);
        if (path.status != engine::NavPathStatus::Complete) {
            failure = fmt::format("no way from {} to {}", Where(feet()), Where(target));
            if (backedOff++ > 0 || stopped()) break;
            BackOff(0.5f);
            continue;
        }
        failure = Follow(path, target, tolerance, std::numeric_limits<long>::max());
        if (failure.empty() || failure == kStopped) break;
        if (failure == kMovedAside) {
            ++asides;
        } else if (failure == kDoorOpened) {
            ++doors;
            Rebake();
        } else {
            ++attempt;
            Wait(2.0f);
        }
    }
    engine::Input::SetKey(engine::Key::W, false);
    Frame();
    return failure;
}

std::string Walker::WalkFor(glm::vec3 target, float seconds) {
    const engine::NavPath path = PathTo(target);
    std::string failure = path.status == engine::NavPathStatus::Complete
                              ? Follow(path, target, 0.6f, static_cast<long>(seconds / kFrame))
                              : fmt::format("no way from {} to {}", Where(feet()), Where(target));
    // W stays down: the next leg walks on, and W let go and pressed again before a frame is lost.
    if (failure == kDoorOpened) failure.clear();
    return failure;
}

}  // namespace game::autoplay
