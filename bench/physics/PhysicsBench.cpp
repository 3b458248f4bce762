// A physics step of a level with the character, two agents and 25 rigid bodies, and ray casts there.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/physics/BenchLevel.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/physics/CharacterMotor.h"

namespace engine {
namespace {

// Seconds per step, which is 50 steps for each simulated second.
constexpr float kStep = 0.02f;

// Member order matters: the crowd is built on the mesh and the player on the world, and members
// are destroyed in reverse, so each user goes before what it uses.
struct LevelScene {
    PhysicsWorld world;
    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<NavCrowd> crowd;
    std::unique_ptr<CharacterMotor> player;
    std::vector<BodyId> bodies;
    std::vector<std::pair<NavAgentId, BodyId>> agents;

    LevelScene() {
        bench::AddLevel(world);
        mesh = NavMesh::Bake(bench::LevelGeometry(), NavBuildSettings{});
        crowd = std::make_unique<NavCrowd>(*mesh);
        player = std::make_unique<CharacterMotor>(world, glm::vec3(0.5f, 0.76f, 0.5f));
        engine::SplitMix random{42};
        for (int i = 0; i < 25; ++i) {
            BodyDesc desc;
            desc.shape = BoxShape{glm::vec3(0.3f)};
            desc.type = BodyType::Dynamic;
            desc.position = {random.Range(-40, 40), random.Range(1, 5), random.Range(-40, 40)};
            bodies.push_back(world.createBody(desc));
        }
        for (const glm::vec3 start : {glm::vec3(-30, 0, -30), glm::vec3(30, 0, 30)}) {
            const NavAgentId agent = crowd->addAgent(start, {});
            // Negating the start gives the opposite corner, so the two agents swap places: (-30,
            // 0, -30) heads for (30, 0, 30).
            crowd->setDestination(agent, -start);
            BodyDesc body;
            body.shape = CapsuleShape{0.5f, 2.0f};
            // The crowd decides where an agent goes; its body only follows, by setPose in frame().
            body.type = BodyType::Kinematic;
            body.trigger = true;
            body.position = crowd->position(agent);
            agents.emplace_back(agent, world.createBody(body));
        }
    }

    // Moves everything first and steps the world last, so the step sees this frame's agent poses.
    // The caller passes a rising frame number, which sets the player's heading.
    void frame(int i) {
        const float angle = static_cast<float>(i) * 0.01f;
        // 4 * 0.02 = 0.08 m forward per step while the heading turns 0.01 radians, which is a
        // circle of about 8 m radius if nothing is in the way. The downward 0.8 is not scaled by
        // kStep: it is a distance per call, not a speed.
        player->move(glm::vec3(std::cos(angle), 0, std::sin(angle)) * 4.0f * kStep + glm::vec3(0, -0.8f, 0));
        crowd->update(kStep);
        for (auto& [agent, body] : agents) {
            // An agent left without a path is sent to the mirror image of where it stands, so the
            // crowd keeps having work however long the run is.
            if (!crowd->hasPath(agent)) crowd->setDestination(agent, -crowd->position(agent));
            world.setPose(body, {crowd->position(agent) + glm::vec3(0, 1, 0), crowd->rotation(agent)});
        }
        world.step(kStep);
    }
};

void BM_LevelStep(benchmark::State& state) {
    const bool keepAwake = state.range(0) != 0;
    LevelScene scene;
    int i = 0;
    for (auto _ : state) {
        if (keepAwake) {
            // Has to be repeated before each frame, since the aim is that no body comes to rest
            // and drops out of the cost.
            for (BodyId body : scene.bodies) scene.world.addForce(body, {0, 12, 0});
        }
        scene.frame(i++);
    }
    state.SetLabel(keepAwake ? "25 bodies kept awake" : "bodies settle and sleep");
}
BENCHMARK(BM_LevelStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Raycasts10k(benchmark::State& state) {
    LevelScene scene;
    // Two simulated seconds, so the rays meet a level where the crates have had time to fall.
    for (int i = 0; i < 100; ++i) scene.frame(i);
    engine::SplitMix random{42};
    std::vector<std::pair<glm::vec3, glm::vec3>> rays;
    for (int i = 0; i < 10000; ++i) {
        rays.emplace_back(glm::vec3(random.Range(-45, 45), random.Range(0.3f, 2.5f), random.Range(-45, 45)),
                          glm::vec3(random.Range(-1, 1), random.Range(-0.3f, 0.3f), random.Range(-1, 1)));
    }
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : rays) {
            // The mask has every bit set except bit 2. Each hit adds 1, and the sum is handed to
            // DoNotOptimize after the loop so that the casts can't be discarded as unused.
            hits += scene.world.raycast(origin, direction, 50.0f, ~(1u << 2)).has_value();
        }
    }
    benchmark::DoNotOptimize(hits);
    // Counts rays, so the reported rate is rays per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rays.size()));
}
BENCHMARK(BM_Raycasts10k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
