// The ragdolls fall like bodies: every limb stays on its joint, the body ends up lying down.
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "tests/enemy/EnemyWorld.h"

namespace test {
namespace {

class Ragdoll : public EnemyWorld {};

// Each doll starts 5 cm above the floor, gets a push along +Z and has 4 s, or 240 frames, to fall.
// Joints and distances between parts are checked only after that.
TEST_F(Ragdoll, BothFallDownInOnePiece) {
    for (const char* path :
         {"_CronePrime/BotEnemyZombieCroneRagDoll", "_CronePrime/BotEnemyZombieElderRagDoll"}) {
        engine::GameObject* doll = engine::Instantiate(path, {0, 0.05f, 0}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(doll, nullptr) << path;
        doll->GetComponent<engine::Rigidbody>()->AddForce({0, 0, 1500});
        // Read before any frame runs, so it is the standing height that the later check halves: a
        // head starting at 1.6 m would have to end below 0.8 m.
        const float headStart = doll->transform().Find("Head")->position().y;
        Seconds(4);
        const auto joints = doll->GetComponentsInChildren<engine::Joint>();
        // Without a minimum count, a doll with no joints would pass the loop below unchecked.
        ASSERT_GE(joints.size(), 10u) << path;
        for (const engine::Joint* j : joints)
            EXPECT_TRUE(j->connected()) << path << " " << j->gameObject().name();
        engine::Transform& head = *doll->transform().Find("Head");
        engine::Transform& torso = *doll->transform().Find("Torso");
        EXPECT_LT(head.position().y, headStart * 0.5f) << path << ": still standing";
        EXPECT_LT(glm::distance(head.position(), torso.position()), 0.8f) << path << ": the head came off";
        for (const char* side : {"L", "R"}) {
            const engine::Transform& thigh = *doll->transform().Find(std::string("Thigh") + side);
            const engine::Transform& shin = *doll->transform().Find(std::string("Shin") + side);
            EXPECT_LT(glm::distance(thigh.position(), shin.position()), 0.9f) << path << ": a leg came apart";
        }
        // The next doll appears at the same point, so this one is destroyed and a frame run before
        // the loop goes on.
        scene().Destroy(*doll);
        Frames(1);
    }
}

}  // namespace
}  // namespace test
