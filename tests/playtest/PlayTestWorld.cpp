/*
 * Plays the game by writing to the engine's global input state and then advancing whole frames of
 * 1/60 second. Movement is built in layers: LookAt turns a world position into one mouse movement,
 * WalkTo repeats that each frame while W is held, and PickUp adds the aim and the E key. Input,
 * resources and game variables are shared by the whole process, so the constructor resets them.
 * StartRoom must come before any call that needs the scene, and the player and HUD exist only once
 * the cutscene is over.
 */
#include "PlayTestWorld.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTesting.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/CanvasSetup.h"
#include "game/items/InteractableItem.h"
#include "game/main/GameSetup.h"
#include "game/player/CanvasFPSController.h"
#include "game/player/FPSController.h"

namespace test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Mouse pixels per degree of turn at sensitivity 1 (raw axis 0.1 per pixel, times 30 / 10).
constexpr float kPixelsPerDegree = 1.0f / 0.3f;

float Degrees(float radians) {
    return radians * 180.0f / 3.14159265f;
}

}  // namespace

PlayTestWorld::PlayTestWorld() {
    game::RegisterAllClasses();
    game::LoadProjectTables(HM_TEST_ASSETS_DIR);
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    engine::ResourceStore::Global().Clear();
    engine::Input::Reset();
    engine::Screen::SetSize(1280, 720);
    game::VariblesGlobal::ResetForTests();
    game::VariblesGlobal::_GameMode = "norm";
}

PlayTestWorld::~PlayTestWorld() {
    engine::Input::Reset();
    engine::ResourceStore::Global().Clear();
}

void PlayTestWorld::StartRoom(const std::string& device) {
    // Set before the scene loads, so that objects which choose their controls by device while
    // starting already see it.
    game::VariblesGlobal::_Device = device;
    ASSERT_TRUE(engine.LoadSceneNow("PlayTest"));
    Frames(3);
}

void PlayTestWorld::SkipCutscene() {
    engine::Button* skip = nullptr;
    for (engine::Button* button : engine.scene().FindObjectsOfType<engine::Button>()) {
        if (button->gameObject().name() == "Skip") skip = button;
    }
    ASSERT_NE(skip, nullptr) << "the start cutscene has a skip button";
    engine::ui::Press(*skip);
    // The HUD and the player are created now; the player starts and falls onto the floor.
    Frames(40);
}

void PlayTestWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
}

// The key is down for one frame and up for the next, so the game sees both changes and a second
// press of the same key counts as a new one.
void PlayTestWorld::Press(engine::Key key) {
    engine::Input::SetKey(key, true);
    Frames(1);
    engine::Input::SetKey(key, false);
    Frames(1);
}

glm::vec3 PlayTestWorld::Eye() const {
    return player().MainCamera->transform().position();
}

void PlayTestWorld::LookAt(glm::vec3 target) {
    const game::FPSController& fps = player();
    const glm::vec3 to = target - Eye();
    // Yaw is 0 along +Z and grows towards +X: a target one unit ahead and one to the right gives
    // 45 degrees, which is 150 pixels from a body facing 0.
    const float yaw = Degrees(std::atan2(to.x, to.z));
    const float pitch = Degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z))));
    float turn = yaw - fps.bodyRotationX;
    // Takes the short way round: from 170 to -170 degrees the plain difference is -340, which
    // folds to 20.
    turn = std::remainder(turn, 360.0f);
    engine::Input::AddMouseDelta(glm::vec2(turn, pitch - fps.camRotationY) * kPixelsPerDegree);
    Frames(1);
}

bool PlayTestWorld::WalkTo(glm::vec3 target, float distance, float seconds) {
    auto remaining = [&] {
        const glm::vec3 at = player().transform().position();
        return glm::length(glm::vec2(target.x - at.x, target.z - at.z));
    };
    engine::Input::SetKey(engine::Key::W, true);
    bool arrived = false;
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame) && !arrived; ++frame) {
        // Aiming anew each frame corrects the course as the player moves, and it also advances the
        // frame, so the loop needs no Frames call of its own.
        LookAt(target);
        arrived = remaining() <= distance;
    }
    engine::Input::SetKey(engine::Key::W, false);
    Frames(2);
    return arrived;
}

// True means that E was pressed with the hand showing; what the item then did is for the caller to
// check.
bool PlayTestWorld::PickUp(const std::string& kind) {
    game::InteractableItem* item = WorldItem(kind);
    if (!item) return false;
    const glm::vec3 where = item->transform().position();
    if (!WalkTo(where, 1.1f)) return false;
    LookAt(where);
    Frames(2);
    if (!hud().isShowhand) return false;
    Press(engine::Key::E);
    return true;
}

game::InteractableItem* PlayTestWorld::WorldItem(const std::string& kind) {
    for (engine::Component* c : engine.scene().FindObjectsOfClass(kind)) {
        auto* item = dynamic_cast<game::InteractableItem*>(c);
        // An item that was picked up can still be found until its destruction is carried out, so
        // disabled and doomed ones are passed over.
        if (item && item->isActiveAndEnabled() && !item->gameObject().destroyRequested()) return item;
    }
    return nullptr;
}

game::FPSController& PlayTestWorld::player() const {
    game::FPSController* fps = game::FPSController::instance.get();
    EXPECT_NE(fps, nullptr);
    return *fps;
}

game::CanvasFPSController& PlayTestWorld::hud() const {
    game::CanvasFPSController* canvas = game::CanvasFPSController::instance.get();
    EXPECT_NE(canvas, nullptr);
    return *canvas;
}

}  // namespace test
