// Generated walk and idle motion on a figure built from plain objects.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "tests/animation/AnimationTestKit.h"

namespace {

using animtest::Frame;

// Pitch of a limb in degrees (its rotation about the local X axis), in (-180, 180].
float Pitch(const engine::GameObject& limb) {
    const float x = engine::EulerFromQuat(limb.transform().localRotation()).x;
    return x > 180.0f ? x - 360.0f : x;
}

class ProceduralMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetActive(&scene);
        auto& figure = scene.CreateObject("Figure");
        auto& body = scene.CreateObject("Body", &figure.transform());
        body.transform().setLocalPosition({0, 1.1f, 0});
        // Nested under the body, and no right arm or head: bones are found at any depth,
        // and missing ones are left out.
        legL = &scene.CreateObject("LegL", &figure.transform());
        legR = &scene.CreateObject("LegR", &figure.transform());
        armL = &scene.CreateObject("ArmL", &body.transform());
        this->body = &body;
        animator = &figure.AddComponent<engine::Animator>();
        animator->SetController(animtest::Controller(R"({
          "parameters": {"walk": false},
          "states": [{"name": "idle", "procedural": {"kind": "idle", "period": 3}},
                     {"name": "walk", "procedural": {"kind": "walk", "period": 1, "legSwing": 30, "armSwing": 20}}],
          "transitions": [{"to": "walk", "when": {"walk": true}, "fade": 0.2},
                          {"to": "idle", "when": {"walk": false}, "fade": 0.2}]})"));
    }
    engine::Scene scene{"Figure"};
    engine::GameObject *legL = nullptr, *legR = nullptr, *armL = nullptr, *body = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(ProceduralMotionTest, WalkSwingsLegsInOppositionAndArmsAgainstThem) {
    animator->SetBool("walk", true);
    animator->Play("walk");
    Frame(scene, 0.0f);
    EXPECT_NEAR(Pitch(*legL), 30.0f, 1e-3f);
    EXPECT_NEAR(Pitch(*legR), -30.0f, 1e-3f);
    EXPECT_NEAR(Pitch(*armL), -20.0f, 1e-3f);
    Frame(scene, 0.5f);
    EXPECT_NEAR(Pitch(*legL), -30.0f, 1e-3f);
    EXPECT_NEAR(Pitch(*legR), 30.0f, 1e-3f);
    // Between steps the body rises above its bind height.
    Frame(scene, 0.25f);
    EXPECT_GT(body->transform().localPosition().y, 1.1f + 0.01f);
}

TEST_F(ProceduralMotionTest, BackToIdleTheLegsStandStraightAgain) {
    animator->SetBool("walk", true);
    Frame(scene, 0.3f);
    Frame(scene, 0.3f);
    animator->SetBool("walk", false);
    Frame(scene, 0.1f);
    EXPECT_TRUE(animator->inTransition());
    Frame(scene, 0.2f);
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_NEAR(Pitch(*legL), 0.0f, 1e-3f);
    EXPECT_NEAR(Pitch(*legR), 0.0f, 1e-3f);
    EXPECT_NEAR(body->transform().localPosition().y, 1.1f, 1e-5f);
}

}  // namespace
