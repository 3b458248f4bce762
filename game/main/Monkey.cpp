/*
 * Plays the game with random input drawn from a seed. Each call of Plan stands for one frame and
 * returns that frame's events: it notices a new scene, sends the releases that are due, chooses a
 * new activity when the countdown ends, and then runs one step of the current one. A walk follows
 * a path over the baked mesh by holding W and steering with the mouse, and ends by using its goal
 * if that is usable. A burst sends random keys, clicks, touches and button presses. Presses queue
 * their own releases, which outlive the activity that made them.
 */
#include "game/main/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/Screen.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Faults.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/InteractableItem.h"
#include "game/main/PlayerNavMesh.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

using engine::InputEvent;
using engine::InputEventKind;
using engine::Key;

// Every key the game or the engine answers, and a few it does not.
constexpr std::array kKeys{Key::W,     Key::A,   Key::S,    Key::D,    Key::E,         Key::G,
                           Key::U,     Key::P,   Key::C,    Key::Q,    Key::Space,     Key::Escape,
                           Key::Enter, Key::Tab, Key::Num1, Key::Num2, Key::LeftShift, Key::F1,
                           Key::X,     Key::Up,  Key::Down};
// Touch ids go round from 0 to 4, so up to five overlapping touches have different ids.
constexpr int kFingers = 5;
// Navigation changes as doors open and obstacles go; the walking mesh is baked again this often.
constexpr std::uint64_t kRebakeFrames = 60 * 300;

// Distance on the ground plane; height is ignored, so a corner counts as reached even if its
// height differs from that of the feet.
float Across(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Paths run along the floor, so half the capsule's current height is taken off the player's
// position. Without a controller, 0.75 stands in for that half.
glm::vec3 FeetOf(const FPSController& player) {
    const auto* capsule = player.m_CharacterController.get();
    const float half = capsule ? capsule->currentHeight() * 0.5f : 0.75f;
    return player.transform().position() - glm::vec3(0.0f, half, 0.0f);
}

// Null while there is no player or it is inactive, so callers have to test the result.
FPSController* LivePlayer() {
    FPSController* player = FPSController::instance.get();
    return player && player->isActiveAndEnabled() ? player : nullptr;
}

// The first root object's id tells two loads of a scene with the same name apart. A scene without
// roots gives 0, which leaves only the name to compare.
std::uint64_t SceneKey(const engine::Scene& scene) {
    const auto roots = scene.rootObjects();
    return roots.empty() ? 0 : roots.front()->id();
}

// The controller turns by 0.3 degrees per pixel of mouse motion at sensitivity 1.
float DegreesPerPixel() {
    // Dividing an angle by this gives pixels: at sensitivity 2 a pixel is 0.6 degrees, so a turn
    // of 30 degrees takes 50 pixels.
    return 0.3f * VariblesGlobal::_SetupGameSensitivity;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed)
    : random_(seed ^ 0x6D6F6E6B6579ull), faultsAtStart_(engine::Faults::caught()) {}
Monkey::~Monkey() = default;

std::vector<InputEvent> Monkey::Plan(engine::Scene& scene) {
    out_.clear();
    // Comes after the clearing of out_, because entering a scene may itself send the release of W.
    if (SceneChanged(scene)) EnterScene(scene);
    // Releases go out ahead of this frame's new presses, so a key released and pressed again in
    // one frame ends up held.
    ReleaseDue();
    // EnterScene leaves the count at 0, so a new scene gets its first activity in the same call.
    if (--framesLeft_ <= 0) Choose(scene);
    switch (activity_) {
        case Activity::Walk:
            Walk(scene);
            break;
        case Activity::Burst:
            Burst(scene);
            break;
        case Activity::Use:
            Use();
            break;
        case Activity::Idle:
            break;
    }
    ++frame_;
    tally_.events += out_.size();
    return out_;
}

bool Monkey::SceneChanged(const engine::Scene& scene) const {
    return SceneKey(scene) != sceneId_ || scene.name() != sceneName_;
}

void Monkey::EnterScene(engine::Scene& scene) {
    sceneId_ = SceneKey(scene);
    sceneName_ = scene.name();
    tally_.scenes.insert(scene.name());
    EndWalk();
    // The old scene's mesh is dropped, and with no query left the next walk has to bake a new one.
    mesh_.reset();
    query_.reset();
    activity_ = Activity::Idle;
    framesLeft_ = 0;
    objectsAtStart_ = scene.objectCount();
    hasBounds_ = false;
    for (const engine::Collider* c : scene.FindObjectsOfType<engine::Collider>()) {
        // Only static colliders shape the level's bounds. The first one replaces the values kept
        // from the last scene, and the others widen them.
        if (c->bodyType() != engine::BodyType::Static) continue;
        const engine::Aabb b = c->bounds();
        levelBounds_.min = hasBounds_ ? glm::min(levelBounds_.min, b.min) : b.min;
        levelBounds_.max = hasBounds_ ? glm::max(levelBounds_.max, b.max) : b.max;
        hasBounds_ = true;
    }
    pausedSince_.reset();
    lastFeet_.reset();
}

// Walks most of the time; a walk is where the level's content is, the bursts are where faults hide.
void Monkey::Choose(engine::Scene& scene) {
    EndWalk();
    const bool canWalk = LivePlayer() && !VariblesGlobal::_GamePause;
    // With no live player or in a pause the choice is always a burst, whose button presses can get
    // through menus.
    if (canWalk && Chance(0.6f)) {
        StartWalk(scene);
        if (activity_ == Activity::Walk) return;
    }
    activity_ = Activity::Burst;
    // A burst lasts 20 to 119 frames.
    framesLeft_ = 20 + Pick(100);
}

// Picks a random collider, snaps its centre to the mesh and asks for a path from the player's
// feet. The walk's state is set only after a path with at least two corners is found.
void Monkey::StartWalk(engine::Scene& scene) {
    FPSController* player = LivePlayer();
    if (!query_ || frame_ - bakedAt_ > kRebakeFrames) {
        // The query was built on the mesh, so it goes before the mesh is replaced. If the bake
        // fails, query_ stays empty and the next attempt bakes again.
        query_.reset();
        mesh_ = BakePlayerNavMesh(scene);
        if (mesh_) query_ = std::make_unique<engine::NavQuery>(*mesh_, 65535);
        bakedAt_ = frame_;
    }
    auto colliders = scene.FindObjectsOfType<engine::Collider>();
    // Half the walks go to something usable (items, doors, locks), the rest anywhere something is.
    if (Chance(0.5f)) {
        std::erase_if(colliders, [](const engine::Collider* c) {
            return !c->gameObject().GetComponentInParent<InteractableItem>();
        });
    }
    if (!query_ || colliders.empty()) return;
    const engine::Collider* target = colliders[Pick(static_cast<int>(colliders.size()))];
    const engine::Aabb b = target->bounds();
    goal_ = (b.min + b.max) * 0.5f;
    // Tested again because the unfiltered half of the picks can also land on something usable.
    goalUsable_ = target->gameObject().GetComponentInParent<InteractableItem>() != nullptr;
    // A collider's centre is often off the floor, so the path leads to the nearest mesh point,
    // while goal_ keeps the centre for looking at.
    const auto goal = query_->nearestPoint(goal_, {3.0f, 4.0f, 3.0f});
    if (!goal) return;
    const engine::NavPath path = query_->findPath(FeetOf(*player), *goal);
    if (path.status == engine::NavPathStatus::Invalid || path.corners.size() < 2) return;
    corners_ = path.corners;
    // Corner 0 is where the player already stands.
    nextCorner_ = 1;
    bestDistance_ = 1e9f;
    sinceProgress_ = 0;
    activity_ = Activity::Walk;
    // Allows for a speed of 1.5 units a second at 60 frames, plus 120 spare frames: a path of 15
    // units gets 720 frames before something else is chosen.
    framesLeft_ = static_cast<int>(path.length() / 1.5f * 60.0f) + 120;
    ++tally_.walks;
}

void Monkey::Walk(engine::Scene& scene) {
    FPSController* player = LivePlayer();
    if (!player || VariblesGlobal::_GamePause) return Choose(scene);
    const glm::vec3 at = FeetOf(*player);
    // Skips corners already reached but never the last, which keeps the index valid and leaves
    // arrival to the wider 0.6 test below.
    while (nextCorner_ + 1 < corners_.size() && Across(at, corners_[nextCorner_]) < 0.3f) {
        ++nextCorner_;
        bestDistance_ = 1e9f;
    }
    const glm::vec3 aim = corners_[nextCorner_];
    const float d = Across(at, aim);
    // Compares with the best distance so far, not the last frame's, so swaying back and forth is
    // no progress. The 46th frame in a row without a gain of 0.02 ends the walk.
    if (d < bestDistance_ - 0.02f) {
        bestDistance_ = d;
        sinceProgress_ = 0;
    } else if (++sinceProgress_ > 45) {
        return Choose(scene);  // stuck against something the mesh did not know
    }
    if (nextCorner_ + 1 == corners_.size() && d < 0.6f) return StartUse();
    // Yaw 0 faces +z and 90 faces +x. The remainder below picks the shorter way round: from 350 to
    // 10 degrees it turns by 20, not by -340.
    const float yaw = glm::degrees(std::atan2(aim.x - at.x, aim.z - at.z));
    Emit(InputEvent::MouseMove({std::remainder(yaw - player->bodyRotationX, 360.0f) / DegreesPerPixel(),
                                random_.Range(-3.0f, 3.0f)}));
    // W goes down once and stays down over the frames until EndWalk releases it.
    if (!walkKeyHeld_) Emit(InputEvent::KeyDown(Key::W));
    walkKeyHeld_ = true;
    // On the way: take what is in reach, now and then duck.
    if (Chance(0.02f)) TapKey(Key::E);
    if (Chance(0.002f)) TapKey(Key::C);
}

// Arrived: look at what the walk was for and press E on it, as a player reaching for it would.
void Monkey::StartUse() {
    EndWalk();
    activity_ = goalUsable_ ? Activity::Use : Activity::Idle;
    // Plan counts down before each step, so Use runs with 11 down to 1 left and presses E on its
    // eighth step, after the view has turned. An idle count of 1 leads to a new choice in the next
    // frame.
    framesLeft_ = goalUsable_ ? 12 : 1;
}

void Monkey::Use() {
    FPSController* player = LivePlayer();
    if (!player) return;
    Emit(LookAt(*player, goal_));
    if (framesLeft_ == 4) TapKey(Key::E);
}

// Gives the mouse motion that turns the view onto the point in one go. At sensitivity 1, a point 1
// above the eye and 1 away needs a pitch of 45 degrees; from 15 that is 100 pixels.
InputEvent Monkey::LookAt(const FPSController& player, glm::vec3 point) {
    const glm::vec3 eye = player.transform().position() + glm::vec3(0.0f, 0.6f, 0.0f);
    const float yaw = glm::degrees(std::atan2(point.x - eye.x, point.z - eye.z));
    const float pitch = glm::degrees(std::atan2(point.y - eye.y, Across(point, eye)));
    return InputEvent::MouseMove({std::remainder(yaw - player.bodyRotationX, 360.0f) / DegreesPerPixel(),
                                  (pitch - player.camRotationY) / DegreesPerPixel()});
}

// Can be called with no walk under way: the flag prevents a release without a press. The activity
// itself is left to the caller.
void Monkey::EndWalk() {
    if (walkKeyHeld_) Emit(InputEvent::KeyUp(Key::W));
    walkKeyHeld_ = false;
}

void Monkey::Burst(engine::Scene& scene) {
    if (!Chance(0.3f)) return;
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()),
                           static_cast<float>(engine::Screen::height()));
    const glm::vec2 point(random_.Range(0.0f, screen.x), random_.Range(0.0f, screen.y));
    // Four of the six outcomes have their own case; the other two fall to default, so a third of
    // the actions are button presses.
    switch (Pick(6)) {
        case 0:
            TapKey(kKeys[Pick(static_cast<int>(kKeys.size()))]);
            break;
        case 1:
            Emit(InputEvent::MouseMove({random_.Range(-80.0f, 80.0f), random_.Range(-40.0f, 40.0f)}));
            break;
        case 2:
            ClickAt(point);
            break;
        case 3:
            TapAt(point);
            break;
        default:
            PressButton(scene);
            break;
    }
}

void Monkey::TapKey(Key key) {
    Emit(InputEvent::KeyDown(key));
    // Queues the release 1 to 8 frames ahead; ReleaseDue sends it even if the activity or scene
    // has changed by then.
    Later(1 + Pick(8), InputEvent::KeyUp(key));
}

// A finger down, sometimes dragged (sticks and swipes), lifted a few frames later.
void Monkey::TapAt(glm::vec2 point) {
    const int finger = nextFinger_;
    nextFinger_ = (nextFinger_ + 1) % kFingers;
    Emit(InputEvent::Touch(InputEventKind::TouchDown, finger, point));
    const int hold = 1 + Pick(20);
    if (Chance(0.5f)) {
        const glm::vec2 to =
            point + glm::vec2(random_.Range(-150.0f, 150.0f), random_.Range(-150.0f, 150.0f));
        // The move comes before the lift for each hold time: a hold of 10 moves at 6 and lifts at
        // 11, a hold of 1 moves at 1 and lifts at 2.
        Later(hold / 2 + 1, InputEvent::Touch(InputEventKind::TouchMove, finger, to));
        // The finger is lifted where the drag ended, which may lie outside the screen.
        point = to;
    }
    Later(hold + 1, InputEvent::Touch(InputEventKind::TouchUp, finger, point));
}

void Monkey::ClickAt(glm::vec2 point) {
    // The pointer is moved first so that the press lands on the point.
    Emit(InputEvent::MouseAt(point));
    Emit(InputEvent::Button(0, true));
    Later(1 + Pick(4), InputEvent::Button(0, false));
}

// A button of an open screen, as a finger on it (touches reach the interface whether or not the
// cursor is locked). While the game is paused, mostly one of the newest screen's: that is the one
// that paused it, and a player would look there for the way out.
void Monkey::PressButton(engine::Scene& scene) {
    std::vector<engine::Button*> buttons;
    std::uint64_t newest = 0;
    for (engine::Button* b : scene.FindObjectsOfType<engine::Button>()) {
        if (!b->interactable || !b->isActiveAndEnabled()) continue;
        buttons.push_back(b);
        if (const auto* canvas = b->gameObject().GetComponentInParent<engine::Canvas>())
            newest = std::max(newest, canvas->gameObject().id());
    }
    if (VariblesGlobal::_GamePause && Chance(0.8f)) {
        std::erase_if(buttons, [newest](engine::Button* b) {
            const auto* canvas = b->gameObject().GetComponentInParent<engine::Canvas>();
            return !canvas || canvas->gameObject().id() != newest;
        });
    }
    if (buttons.empty()) return;
    engine::Button* button = buttons[Pick(static_cast<int>(buttons.size()))];
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const int finger = nextFinger_;
    nextFinger_ = (nextFinger_ + 1) % kFingers;
    Emit(InputEvent::Touch(InputEventKind::TouchDown, finger, rect->screenRect().center()));
    Later(1, InputEvent::Touch(InputEventKind::TouchUp, finger, rect->screenRect().center()));
    // Counts presses sent, whether or not the button reacts.
    ++tally_.buttonsPressed;
}

void Monkey::ReleaseDue() {
    std::vector<PendingRelease> later;
    for (const PendingRelease& r : releases_) {
        // Entries that are due go out in the order they were queued, and the rest are kept for
        // later frames.
        if (r.frame <= frame_) {
            Emit(r.event);
        } else {
            later.push_back(r);
        }
    }
    releases_ = std::move(later);
}

}  // namespace game
