// A small level run for many fixed steps with everything moving at once (falling and pushed bodies, the
// character, agents with kinematic bodies): the same seed must end in the very same state.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/navigation/NavCrowd.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/time/SplitMix.h"
#include "tests/physics/PhysicsFixtures.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

// Folds the raw bytes of each vector in by xor and multiply, so the order of add calls matters and
// there is no tolerance: even 0.0 and -0.0 give different values.
struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    void add(glm::vec3 v) {
        unsigned char bytes[sizeof(v)];
        std::memcpy(bytes, &v, sizeof(v));
        for (unsigned char b : bytes) value = (value ^ b) * 1099511628211ull;
    }
};

std::uint64_t RunLevel(std::uint64_t seed, int steps) {
    engine::SplitMix random{seed};
    PhysicsWorld world;
    NavGeometry geometry;
    // Puts the same box into the physics world and the navigation input, so agents are routed
    // around the obstacles that bodies collide with.
    auto addStatic = [&](glm::vec3 center, glm::vec3 size) {
        test::AddBox(world, center, size);
        glm::mat4 at(1.0f);
        at[3] = glm::vec4(center, 1.0f);
        geometry.addBox(at, size);
    };
    addStatic({0, -0.5f, 0}, {30, 1, 30});
    // Braced initialisers are evaluated left to right, which fixes the order of the two draws; as
    // plain function arguments their order would be unspecified and could differ between
    // compilers.
    for (int i = 0; i < 12; ++i)
        addStatic({random.Range(-12, 12), 0.5f, random.Range(-12, 12)}, {1.5f, 1, 1.5f});
    std::vector<BodyId> bodies;
    for (int i = 0; i < 10; ++i) {
        const BodyId body =
            test::AddBox(world, {random.Range(-10, 10), random.Range(2, 6), random.Range(-10, 10)},
                         glm::vec3(0.4f), BodyType::Dynamic);
        world.addForce(body, {random.Range(-300, 300), 0, random.Range(-300, 300)});
        bodies.push_back(body);
    }
    CharacterMotor player(world, {0, 0.76f, 0});
    NavBuildSettings settings;
    settings.agentRadius = 0.4f;
    const auto mesh = NavMesh::Bake(geometry, settings);
    NavCrowd crowd(*mesh);
    std::vector<std::pair<NavAgentId, BodyId>> agents;
    for (int i = 0; i < 2; ++i) {
        const NavAgentId agent = crowd.addAgent({random.Range(-10, 10), 0, random.Range(-10, 10)}, {});
        agents.emplace_back(agent,
                            test::AddBox(world, crowd.position(agent), {0.8f, 2, 0.8f}, BodyType::Kinematic));
    }
    glm::vec3 walk{0.0f};
    for (int step = 0; step < steps; ++step) {
        // True at step 0 too, so walk is set before its first use; then it changes once per
        // simulated second.
        if (step % 50 == 0) walk = {random.Range(-1, 1), 0, random.Range(-1, 1)};
        if (step % 300 == 0) {
            for (auto& [agent, body] : agents)
                crowd.setDestination(agent, {random.Range(-12, 12), 0, random.Range(-12, 12)});
            // Pushes the bodies in turn, stirring any that have come to rest: step 0 picks body 0,
            // step 300 body 1, step 3000 body 0 again.
            world.addForce(bodies[step / 300 % bodies.size()], {0, 400, 0});
        }
        player.move(walk * 4.0f * kStep + glm::vec3(0, -0.6f, 0));
        crowd.update(kStep);
        // The crowd moves first and the bodies follow before the physics step, which thus sees
        // this tick's agents. The boxes are 2 high, so lifting the centre by 1 puts their bottom
        // at the agent's position.
        for (auto& [agent, body] : agents)
            world.setPose(body, {crowd.position(agent) + glm::vec3(0, 1, 0), {1, 0, 0, 0}});
        world.step(kStep);
    }
    Hash hash;
    for (BodyId body : bodies) hash.add(world.pose(body).position);
    for (auto& [agent, body] : agents) hash.add(crowd.position(agent));
    hash.add(player.position());
    return hash.value;
}

TEST(Determinism, SameSeedGivesTheSameStateAfterTenThousandSteps) {
    const std::uint64_t first = RunLevel(7, 10000);
    EXPECT_EQ(RunLevel(7, 10000), first);
    // Another seed must differ, or a hash that ignored the state would pass the check above.
    EXPECT_NE(RunLevel(8, 10000), first);
}

}  // namespace
}  // namespace engine
