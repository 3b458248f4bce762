// Joints: a limb hangs from its pivot and folds only within its limits; a joint lets go with its body.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

BodyDesc Bar(glm::vec3 at, BodyType type) {
    BodyDesc d;
    d.shape = BoxShape{{0.1f, 0.5f, 0.1f}};
    d.position = at;
    d.type = type;
    return d;
}

// A 1 m bar hanging from a fixed bar by its top end, pushed sideways (3 m/s), then left for 3 s.
struct Pendulum {
    PhysicsWorld world;
    BodyId anchor = world.createBody(Bar({0, 3, 0}, BodyType::Static));
    BodyId limb = world.createBody(Bar({0, 2, 0}, BodyType::Dynamic));
    JointId joint;

    explicit Pendulum(const JointDesc& limits) {
        JointDesc d = limits;
        d.a = limb;
        d.b = anchor;
        d.pivot = {0, 2.5f, 0};
        joint = world.createJoint(d);
        world.addForce(limb, {150, 0, 60}, ForceMode::Force);
    }
    // Largest angle from hanging straight down over `seconds`, and the largest pivot slip.
    std::pair<float, float> Swing(float seconds) {
        float angle = 0, slip = 0;
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            world.step(kStep);
            const Pose p = world.pose(limb);
            const glm::vec3 top = p.position + p.rotation * glm::vec3(0, 0.5f, 0);
            const glm::vec3 down = p.rotation * glm::vec3(0, -1, 0);
            slip = std::max(slip, glm::distance(top, glm::vec3(0, 2.5f, 0)));
            angle = std::max(angle, glm::degrees(std::acos(std::clamp(down.y * -1.0f, -1.0f, 1.0f))));
        }
        return {angle, slip};
    }
};

TEST(Joints, ALimbSwingsAboutItsPivotWithinItsLimits) {
    struct Case {
        const char* name;
        JointDesc desc;
        float minAngle, maxAngle;
    };
    JointDesc narrowCone;
    narrowCone.kind = JointKind::ConeTwist;
    narrowCone.frame = glm::quat(glm::vec3(1, 0, 0), glm::vec3(0, -1, 0));  // twist axis along the limb
    narrowCone.swing1 = narrowCone.swing2 = glm::radians(20.0f);
    JointDesc wideCone = narrowCone;
    wideCone.swing1 = wideCone.swing2 = glm::radians(70.0f);
    JointDesc hinge;
    hinge.kind = JointKind::Hinge;
    hinge.frame = glm::quat(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1));  // folds about Z, in the push's plane
    hinge.low = glm::radians(-45.0f);
    hinge.high = glm::radians(45.0f);
    const Case cases[] = {
        {"narrow cone", narrowCone, 5, 24},
        {"wide cone", wideCone, 30, 75},
        {"hinge", hinge, 15, 50},
    };
    for (const Case& c : cases) {
        Pendulum p(c.desc);
        ASSERT_TRUE(p.world.isJointActive(p.joint)) << c.name;
        const auto [angle, slip] = p.Swing(3);
        EXPECT_GT(angle, c.minAngle) << c.name << ": does not swing";
        EXPECT_LT(angle, c.maxAngle) << c.name << ": swings past its limit";
        EXPECT_LT(slip, 0.05f) << c.name << ": comes off its pivot";
    }
}

TEST(Joints, AJointLetsGoWhenABodyIsDisabledOrDestroyed) {
    JointDesc d;
    Pendulum p(d);
    p.world.setEnabled(p.anchor, false);
    p.world.step(kStep);
    EXPECT_FALSE(p.world.isJointActive(p.joint));
    p.world.setEnabled(p.anchor, true);
    p.world.step(kStep);
    EXPECT_TRUE(p.world.isJointActive(p.joint)) << "holds again once both are back";
    p.world.destroyBody(p.anchor);
    EXPECT_FALSE(p.world.isJointActive(p.joint));
    for (int i = 0; i < 50; ++i) p.world.step(kStep);
    EXPECT_LT(p.world.pose(p.limb).position.y, 1.5f) << "the limb still hangs from a destroyed body";
    p.world.destroyJoint(p.joint);  // stale: harmless
}

}  // namespace
}  // namespace engine
