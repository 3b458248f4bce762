/*
 * Checks rotation conventions, reparenting and aiming of transforms by comparing vectors within a
 * small tolerance. Scenes are built directly, without an engine or frames, so results must be
 * right as soon as a setter returns.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/Scene.h"

namespace {

bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST(Transform, EulerDegreesRoundTripAndAxesAreLeftHanded) {
    const std::vector<glm::vec3> angles = {{0, 0, 0}, {30, 0, 0}, {0, 90, 0}, {0, 0, 45}, {10, 200, 5}, {-20, 45, 0}};
    for (glm::vec3 e : angles) {
        const glm::quat q = engine::QuatFromEuler(e);
        // Compares where the rotations send forward, not the angles, since different Euler triples
        // can describe the same rotation.
        EXPECT_LT(glm::length(engine::QuatFromEuler(engine::EulerFromQuat(q)) * glm::vec3(0, 0, 1) - q * glm::vec3(0, 0, 1)),
                  1e-4f);
    }
    // Yaw +90 turns forward (+Z) to the right (+X); pitch +90 turns it down.
    EXPECT_TRUE(Near(engine::QuatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(Near(engine::QuatFromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0}));
}

TEST(Transform, ReparentingKeepsOrDropsWorldPlacement) {
    engine::Scene scene("T");
    auto& parent = scene.CreateObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});

    auto& keep = scene.CreateObject("Keep");
    keep.transform().setPosition({1, 2, 3});
    keep.transform().SetParent(&parent.transform(), true);
    EXPECT_TRUE(Near(keep.transform().position(), {1, 2, 3}));
    // Under a parent scaled by 2, a world scale of 1 means that the local scale became 0.5.
    EXPECT_TRUE(Near(keep.transform().lossyScale(), {1, 1, 1}));

    auto& drop = scene.CreateObject("Drop");
    drop.transform().setPosition({1, 0, 0});
    drop.transform().SetParent(&parent.transform(), false);
    EXPECT_TRUE(Near(drop.transform().localPosition(), {1, 0, 0}));
    // (1, 0, 0) doubles to (2, 0, 0), the yaw of 90 turns it to (0, 0, -2), and the parent's
    // position adds 10 on X.
    EXPECT_TRUE(Near(drop.transform().position(), {10, 0, -2})) << "local +X of a yawed, scaled parent";

    auto* found = parent.transform().Find("Drop");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(&found->gameObject(), &drop);
    drop.transform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(drop.transform().position(), {10, 0, -2}));
    // Drop has left the parent's list, so only Keep remains.
    EXPECT_EQ(parent.transform().childCount(), 1u);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    engine::Scene scene("T");
    auto& eye = scene.CreateObject("Eye");
    eye.transform().setPosition({0, 1, 0});
    eye.transform().LookAt({5, 1, 0});
    // The target is at the eye's height, so the offset (5, 0, 0) normalises to +X.
    EXPECT_TRUE(Near(eye.transform().forward(), {1, 0, 0}));
}

}  // namespace
