// The real player controller under the comfort settings: field of view in the camera's projection,
// invert Y and smoothing on the mouse, the pad's sticks walking and looking like keys and mouse.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/scene/Camera.h"
#include "tests/comfort/ComfortFixture.h"
#include "tests/game_play/GameWorld.h"

namespace {

using engine::Input;
using engine::PadAxis;
using game::Comfort;
using game::ComfortSettings;

class ComfortPlayer : public test::GameWorld, protected test::ComfortFixture {
protected:
    ComfortPlayer() {
        Floor();
        fps = &Player();
        lens = &fps->MainCamera->AddComponent<engine::Camera>();
        Frames(30);
    }
    ~ComfortPlayer() override { Input::Reset(); }

    void Use(const ComfortSettings& s) {
        Comfort::Change(s);
        Frames(1);
    }
    // Pitch gained over one frame of `mouseY` pixels upwards (then frames to let the camera follow).
    float PitchFromMouse(float mouseY) {
        const float before = fps->camRotationY;
        Input::AddMouseDelta({0.0f, mouseY});
        Frames(1);
        return fps->camRotationY - before;
    }
    glm::vec2 Flat() const { return {fps->transform().position().x, fps->transform().position().z}; }

    game::FPSController* fps = nullptr;
    engine::Camera* lens = nullptr;
};

TEST_F(ComfortPlayer, FieldOfViewReachesTheProjection) {
    for (int degrees : {60, 64, 80, 100}) {
        ComfortSettings s;
        s.fieldOfView = degrees;
        Use(s);
        const glm::mat4 projection = lens->View({1280, 720}).projection;
        EXPECT_NEAR(projection[1][1], 1.0f / std::tan(glm::radians(degrees * 0.5f)), 1e-4f) << degrees;
    }
}

TEST_F(ComfortPlayer, InvertYTurnsMouseAndStickTheOtherWay) {
    struct Case {
        const char* name;
        bool invert;
        bool stick;
        float sign;  // of the pitch change for a push upwards
    };
    const Case cases[] = {
        {"mouse", false, false, 1.0f},
        {"mouse inverted", true, false, -1.0f},
        {"stick", false, true, 1.0f},
        {"stick inverted", true, true, -1.0f},
    };
    for (const Case& c : cases) {
        ComfortSettings s;
        s.invertY = c.invert;
        Use(s);
        fps->camRotationY = 0.0f;
        float pitch = 0.0f;
        if (c.stick) {
            Input::SetPadAxis(PadAxis::RightY, 1.0f);
            Frames(6);
            Input::SetPadAxis(PadAxis::RightY, 0.0f);
            pitch = fps->camRotationY;
        } else {
            pitch = PitchFromMouse(20.0f);
        }
        EXPECT_GT(pitch * c.sign, 1.0f) << c.name << ": pitch " << pitch;
    }
}

TEST_F(ComfortPlayer, SmoothingSpreadsAJerkOverTwoFramesAndLosesNothing) {
    ComfortSettings s;
    s.mouseSmoothing = true;
    Use(s);
    const float first = PitchFromMouse(20.0f);
    const float second = PitchFromMouse(0.0f);
    s.mouseSmoothing = false;
    Use(s);
    const float raw = PitchFromMouse(20.0f);
    EXPECT_NEAR(first, raw * 0.5f, 1e-3f);
    EXPECT_NEAR(first + second, raw, 1e-3f);
}

// The left stick walks as far as W does in a second, and a stick resting inside the dead zone
// does not creep.
TEST_F(ComfortPlayer, LeftStickWalksLikeTheKeysAndRestsInItsDeadZone) {
    struct Case {
        const char* name;
        float push;
        float distance;
    };
    const Case cases[] = {
        {"full push", 1.0f, 4.0f}, {"half push", 0.5f, 4.0f}, {"resting drift", 0.1f, 0.0f}};
    for (const Case& c : cases) {
        const glm::vec2 start = Flat();
        Input::SetPadAxis(PadAxis::LeftY, c.push);
        Frames(60);
        Input::SetPadAxis(PadAxis::LeftY, 0.0f);
        Frames(1);
        EXPECT_NEAR(glm::distance(start, Flat()), c.distance, 0.25f) << c.name;
    }
}

TEST_F(ComfortPlayer, PadLookSpeedScalesTheTurn) {
    auto yawAfterPush = [&](int speed) {
        ComfortSettings s;
        s.padLookSpeed = speed;
        Use(s);
        fps->bodyRotationX = 0.0f;
        Input::SetPadAxis(PadAxis::RightX, 1.0f);
        Frames(30);
        Input::SetPadAxis(PadAxis::RightX, 0.0f);
        return fps->bodyRotationX;
    };
    const float normal = yawAfterPush(100);
    ASSERT_GT(normal, 10.0f);
    EXPECT_NEAR(yawAfterPush(200), 2.0f * normal, 0.01f * normal);
}

}  // namespace
