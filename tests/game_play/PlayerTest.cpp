/*
 * Drives the player controller with simulated keys, mouse movement and touches, and measures what
 * comes out: distance walked, pitch, crouch state and how often a thing was used. Input is set
 * first and acts in the frames run after it, so a test sets it, advances time, then reads the
 * result. Input and the game's globals are static and outlive a call, so keys and touches are
 * released again. Tests that loop over cases keep one world and destroy what they placed before
 * the next round. The frame rate readout is checked the same way, with frames of chosen lengths.
 */
#include <glm/geometric.hpp>

#include "GameWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/RectTransform.h"
#include "game/items/InteractableItem.h"
#include "game/player/CanvasMessage.h"
#include "game/player/UpDownPlayer.h"

namespace {

using engine::Input;
using engine::Key;

// Replaces the normal use with a counter, so being used changes neither the hand nor the backpack.
class CountingItem : public game::InteractableItem {
public:
    int uses = 0;
    void _Action() override { ++uses; }
};

class Player : public test::GameWorld {
protected:
    Player() {
        Floor();
        // The qualified name is needed: inside this class, plain Player means the class and hides
        // the base method that builds the player.
        fps = &test::GameWorld::Player();
        Frames(30);  // starts, drops onto the floor, settles
    }
    glm::vec2 Flat() const { return {fps->transform().position().x, fps->transform().position().z}; }
    // Horizontal distance walked while `keys` are held for one second.
    float WalkOneSecond(std::initializer_list<Key> keys) {
        const glm::vec2 start = Flat();
        for (Key k : keys) Input::SetKey(k, true);
        // 60 frames of 1/60 s make one second, so the distance equals the speed. The frame after
        // the release is measured too, but at speed 4 it could add only about 0.07, well within
        // the tolerances.
        Frames(60);
        for (Key k : keys) Input::SetKey(k, false);
        Frames(1);
        return glm::distance(start, Flat());
    }
    game::FPSController* fps = nullptr;
};

TEST_F(Player, WalksAtOneSpeedWhateverKeysAreCombined) {
    struct Case {
        const char* name;
        std::initializer_list<Key> keys;
        float distance;
    };
    // Adding the two directions without normalising would give about 5.66 for W and D, far outside
    // the 0.25 tolerance.
    const Case cases[] = {
        {"W", {Key::W}, 4.0f},
        {"W and S cancel", {Key::W, Key::S}, 0.0f},
        {"W and D diagonally, not faster", {Key::W, Key::D}, 4.0f},
        {"A", {Key::A}, 4.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(WalkOneSecond(c.keys), c.distance, 0.25f) << c.name;
}

TEST_F(Player, ASlightStickPushWalksAtFullSpeed) {
    game::VariblesGlobal::_Device = "mobile";
    engine::GameObject& canvas = engine::CreateScreenCanvas(scene(), "Hud", 0, {1280, 720});
    engine::GameObject& stickObject = engine::CreateUiObject(canvas, "Stick");
    stickObject.AddComponent<engine::Image>();  // what a press lands on
    auto& stick = stickObject.AddComponent<engine::FixedJoystick>();
    stickObject.GetComponent<engine::RectTransform>()->anchoredPosition = {0, 0};
    fps->MoveJoystick = engine::Ref<engine::FixedJoystick>(stick);
    Frames(2);
    const glm::vec2 centre(640, 360);
    Input::TouchDown(7, centre);
    Frames(1);
    // Four pixels off centre give a direction below 0.3. If speed followed the stick, the walk
    // would cover less than 1.2 units instead of the 4 expected.
    Input::TouchMove(7, centre + glm::vec2(4, 0));
    Frames(1);
    ASSERT_GT(stick.direction().x, 0.0f);
    ASSERT_LT(stick.direction().x, 0.3f) << "the push is slight";
    const glm::vec2 start = Flat();
    Frames(60);
    EXPECT_NEAR(glm::distance(start, Flat()), 4.0f, 0.3f);
    Input::TouchUp(7, centre);
}

TEST_F(Player, PitchStopsAtEightyDegreesEitherWay) {
    Input::AddMouseDelta({0, 100000});
    Frames(1);
    EXPECT_FLOAT_EQ(fps->camRotationY, 80.0f);
    // Starting from the upper stop, this has to cross the whole 160 degrees, so it is large enough
    // to overshoot the lower one.
    Input::AddMouseDelta({0, -300000});
    Frames(1);
    EXPECT_FLOAT_EQ(fps->camRotationY, -80.0f);
}

TEST_F(Player, PausedFramesIgnoreInput) {
    game::VariblesGlobal::_GamePause = true;
    const float yaw = fps->bodyRotationX;
    Input::AddMouseDelta({500, 0});
    EXPECT_NEAR(WalkOneSecond({Key::W}), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(fps->bodyRotationX, yaw);
    game::VariblesGlobal::_GamePause = false;
    EXPECT_GT(WalkOneSecond({Key::W}), 3.5f);
}

TEST_F(Player, LowPassageLocksTheCrouchAndTriggerUpStandsUp) {
    auto trigger = [&](const char* name, float z) -> engine::GameObject& {
        engine::GameObject& box = Box(name, {0, 0.5f, z}, {2, 1, 0.5f});
        box.GetComponent<engine::BoxCollider>()->setIsTrigger(true);
        return box;
    };
    trigger("Down", 2.0f).AddComponent<game::TriggerDown>();
    trigger("Up", 6.0f).AddComponent<game::TriggerUp>();
    Frames(2);
    // The zone's front is at z = 1.75, reached at speed 4 in under half a second; the rest of the
    // second is crouched at 2, ending near z = 3. Two more crouched seconds lead to about 7, past
    // the second zone.
    WalkOneSecond({Key::W});  // through the TriggerDown at z = 2
    ASSERT_TRUE(fps->isCrouching);
    EXPECT_TRUE(fps->_UpDownLock);
    Press(Key::C);
    EXPECT_TRUE(fps->isCrouching) << "C does nothing inside the passage";
    WalkOneSecond({Key::W});
    WalkOneSecond({Key::W});  // crouched speed 2: reaches the TriggerUp at z = 6
    EXPECT_FALSE(fps->isCrouching);
    EXPECT_FALSE(fps->_UpDownLock);
}

TEST_F(Player, AnEnergyBoostAddsToTheCrouchedSpeedUntilItRunsOut) {
    fps->Crouch();
    EXPECT_NEAR(WalkOneSecond({Key::W}), 2.0f, 0.2f);
    fps->SpeedBoost = 2.0f;
    fps->SpeedBoostTime = static_cast<float>(engine::Time::time()) + 20.0f;
    EXPECT_NEAR(WalkOneSecond({Key::W}), 4.0f, 0.25f);
    // The boost ends at an absolute time, 20 s after it was set. These 200 frames of 0.1 s add 20
    // s to the second already walked, which passes that end.
    Frames(200, 0.1f);
    EXPECT_NEAR(WalkOneSecond({Key::W}), 2.0f, 0.2f);
}

TEST_F(Player, TheUseRayReachesTwoUnitsThroughAnIgnoreRaycastTrigger) {
    struct Case {
        float faceDistance;
        int uses;
    };
    for (Case c : {Case{1.9f, 1}, Case{2.1f, 0}}) {
        engine::Transform& camera = fps->MainCamera->transform();
        const glm::vec3 eye = camera.position();
        const glm::vec3 ahead = camera.forward();
        engine::GameObject& veil = Box("Veil", eye + ahead * 1.0f, {1, 1, 0.1f});
        veil.GetComponent<engine::BoxCollider>()->setIsTrigger(true);
        veil.setLayer(engine::Layers::NameToLayer("Ignore Raycast"));
        // The cube is 0.2 deep, so its centre lies 0.1 behind its near face: a face at 1.9 means a
        // centre at 2.0. The reach is measured to the face.
        engine::GameObject& target = Box("Target", eye + ahead * (c.faceDistance + 0.1f), {0.2f, 0.2f, 0.2f});
        auto& item = target.AddComponent<CountingItem>();
        Frames(1);
        Press(Key::E);
        EXPECT_EQ(item.uses, c.uses) << "item face at " << c.faceDistance;
        // Without this, the target at 1.9 would still be in the way when the one at 2.1 is tried.
        scene().Destroy(veil);
        scene().Destroy(target);
        Frames(1);
    }
}

// A door's use zone is a trigger box round its leaf; a thing lying in the doorway must still be the
// one picked up, while the zone in front of a plain wall still uses the door.
TEST_F(Player, TheUseKeyPrefersASolidUsableThingToATriggerZoneInFrontOfIt) {
    struct Case {
        const char* behind;
        bool behindUsable;
        int zoneUses, behindUses;
    };
    for (Case c : {Case{"an item", true, 0, 1}, Case{"a wall", false, 1, 0}}) {
        SCOPED_TRACE(c.behind);
        engine::Transform& camera = fps->MainCamera->transform();
        const glm::vec3 eye = camera.position();
        const glm::vec3 ahead = camera.forward();
        // The zone spans 0.5 to 1.1 ahead and the thing behind starts at 1.4, so both are within
        // the two-unit reach and only the preference decides.
        engine::GameObject& zone = Box("Zone", eye + ahead * 0.8f, {1, 1, 0.6f});
        zone.GetComponent<engine::BoxCollider>()->setIsTrigger(true);
        auto& door = zone.AddComponent<CountingItem>();
        engine::GameObject& behind = Box("Behind", eye + ahead * 1.5f, {0.2f, 0.2f, 0.2f});
        CountingItem* item = c.behindUsable ? &behind.AddComponent<CountingItem>() : nullptr;
        Frames(1);
        Press(Key::E);
        EXPECT_EQ(door.uses, c.zoneUses);
        if (item) {
            EXPECT_EQ(item->uses, c.behindUses);
        }
        scene().Destroy(zone);
        scene().Destroy(behind);
        Frames(1);
    }
}

}  // namespace

namespace {

struct RateCase {
    float frameSeconds;
    const char* shown;
};

TEST_F(Player, FrameRateReadoutShowsTheSteadyRateRoundedUp) {
    const RateCase cases[] = {{1.0f / 60.0f, "FPS: 60"}, {1.0f / 30.0f, "FPS: 30"}, {1.0f / 59.5f, "FPS: 60"},
                              {1.0f / 144.0f, "FPS: 144"}};
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.shown);
        engine::GameObject& readout = scene().CreateObject("FPS");
        auto& text = readout.AddComponent<engine::Text>();
        readout.AddComponent<game::showFPS>().fpsText = engine::Ref<engine::Text>(text);
        // Runs about ten simulated seconds at any rate, roughly 600 frames at 60 and 1440 at 144,
        // so the readout can settle. A fresh readout each round keeps the previous rate out of it.
        Frames(static_cast<int>(10.0f / c.frameSeconds), c.frameSeconds);
        EXPECT_EQ(text.text, c.shown);
        scene().Destroy(readout);
        Frames(1, c.frameSeconds);
    }
}

}  // namespace
