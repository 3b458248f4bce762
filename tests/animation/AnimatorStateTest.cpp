// The state machine: bools drive transitions, states play by name, fades blend, and an
// inactive object's animation holds.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "tests/animation/AnimationTestKit.h"

namespace {

using animtest::Frame;

// "idle" raises Marker along Y, "walk" moves it along X, both 1 m per second of state time;
// "low" and "high" hold it at y 0 and 2.
constexpr std::string_view kController = R"({
  "parameters": {"idle": true, "walk": false},
  "defaultState": "idle",
  "states": [
    {"name": "idle", "clip": {"length": 10, "tracks": [
        {"target": "Marker", "property": "position", "keys": [[0, [0, 0, 0]], [10, [0, 10, 0]]]}]}},
    {"name": "walk", "clip": {"length": 10, "tracks": [
        {"target": "Marker", "property": "position", "keys": [[0, [0, 0, 0]], [10, [10, 0, 0]]]}]}},
    {"name": "low", "clip": {"tracks": [{"target": "Marker", "property": "position", "keys": [[0, [0, 0, 0]]]}]}},
    {"name": "high", "clip": {"tracks": [{"target": "Marker", "property": "position", "keys": [[0, [0, 2, 0]]]}]}}
  ],
  "transitions": [
    {"from": "any", "to": "walk", "when": {"walk": true}},
    {"from": "walk", "to": "idle", "when": {"walk": false, "idle": true}}
  ]})";

// Each test gets a new scene with the animator on Figure and the animated Marker as its child, so
// a track's target name is looked up below the animator's object. Play starts in "idle", the
// default state.
class AnimatorStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetActive(&scene);
        auto& figure = scene.CreateObject("Figure");
        marker = &scene.CreateObject("Marker", &figure.transform());
        animator = &figure.AddComponent<engine::Animator>();
        animator->SetController(animtest::Controller(kController));
    }
    glm::vec3 MarkerAt() const { return marker->transform().localPosition(); }

    engine::Scene scene{"Animation"};
    engine::GameObject* marker = nullptr;
    engine::Animator* animator = nullptr;
};

// The "any" to "walk" transition stays true for as long as "walk" is set, so it must not restart a
// state that is already playing. Two frames of 0.25 s therefore add up to 0.5 s of state time and
// 0.5 m along X.
TEST_F(AnimatorStateTest, SettingABoolToItsValueAgainKeepsTheStatePlaying) {
    animator->SetBool("walk", true);
    Frame(scene, 0.25f);
    animator->SetBool("walk", true);
    animator->SetBool("idle", true);
    Frame(scene, 0.25f);
    EXPECT_EQ(animator->currentState(), "walk");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    EXPECT_NEAR(MarkerAt().x, 0.5f, 1e-5f);
}

// "idle" is true from the start, so clearing "walk" is enough to meet the condition. The change
// and the first 0.25 s of "idle" fall in the same frame: y reads 0.25, and x drops from 0.5 to 0
// because the transition has no fade.
TEST_F(AnimatorStateTest, WalkToIdlePlaysIdleFromItsStart) {
    animator->SetBool("walk", true);
    Frame(scene, 0.5f);
    animator->SetBool("walk", false);
    Frame(scene, 0.25f);
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);
    EXPECT_NEAR(MarkerAt().x, 0.0f, 1e-5f);
    EXPECT_NEAR(MarkerAt().y, 0.25f, 1e-5f);
}

TEST_F(AnimatorStateTest, PlayByNameRestartsTheStateAtZero) {
    animator->SetBool("walk", true);
    Frame(scene, 0.6f);
    // Play resets the time at once, before any frame runs. The next 0.1 s then gives x 0.1, where
    // continuing would have given 0.7.
    ASSERT_TRUE(animator->Play("walk"));
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    Frame(scene, 0.1f);
    EXPECT_NEAR(MarkerAt().x, 0.1f, 1e-5f);

    // Unknown names are refused with false and a log line, and the current state goes on.
    engine::LogCapture log;
    EXPECT_FALSE(animator->Play("run"));
    EXPECT_FALSE(animator->SetBool("run", true));
    EXPECT_TRUE(log.contains("run"));
    EXPECT_EQ(animator->currentState(), "walk");
}

TEST_F(AnimatorStateTest, InactiveObjectHoldsItsAnimation) {
    Frame(scene, 0.3f);
    animator->gameObject().SetActive(false);
    // These 1.5 s must not count: after reactivation the state goes on from 0.3 to 0.4 s.
    for (int i = 0; i < 3; ++i) Frame(scene, 0.5f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.3f);
    EXPECT_NEAR(MarkerAt().y, 0.3f, 1e-5f);

    animator->gameObject().SetActive(true);
    Frame(scene, 0.1f);
    EXPECT_NEAR(animator->stateTime(), 0.4f, 1e-5f);
}

// Both clips hold a constant height, so y shows the blend weight alone. Halfway through the 1 s
// fade it is the mean of 0 and 2, and at the full second the fade is over and "high" stands alone.
TEST_F(AnimatorStateTest, CrossFadeBlendsOverItsLengthThenEnds) {
    animator->Play("low");
    Frame(scene, 0.1f);
    animator->CrossFade("high", 1.0f);
    Frame(scene, 0.5f);
    EXPECT_TRUE(animator->inTransition());
    EXPECT_NEAR(MarkerAt().y, 1.0f, 1e-5f);
    Frame(scene, 0.5f);
    EXPECT_FALSE(animator->inTransition());
    EXPECT_NEAR(MarkerAt().y, 2.0f, 1e-5f);
}

}  // namespace
