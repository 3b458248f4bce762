// The same level as components in a scene: what a physics step costs once every collider's transform is
// checked for moves and the agents move their objects.
#include <benchmark/benchmark.h>

#include "bench/physics/BenchLevel.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void BM_SceneLevelFrame(benchmark::State& state) {
    LogCapture quiet;
    NavigationSystem::SetCacheDir({});
    Scene scene("Bench");
    // The scene is a local, so the pointer set here has to be cleared before the function returns.
    Scene::SetActive(&scene);
    // The level boxes get a collider and no Rigidbody, unlike the crates below.
    for (const bench::LevelBox& box : bench::LevelBoxes()) {
        GameObject& object = scene.CreateObject("Box");
        object.transform().setPosition(box.center);
        object.AddComponent<BoxCollider>().setSize(box.size);
    }
    // The same seed and ranges as the crates in PhysicsBench.cpp, which keeps the two benchmarks
    // comparable.
    engine::SplitMix random{42};
    for (int i = 0; i < 25; ++i) {
        GameObject& crate = scene.CreateObject("Crate");
        crate.transform().setPosition({random.Range(-40, 40), random.Range(1, 5), random.Range(-40, 40)});
        crate.AddComponent<BoxCollider>().setSize(glm::vec3(0.3f));
        crate.AddComponent<Rigidbody>();
    }
    GameObject& player = scene.CreateObject("Player");
    player.transform().setPosition({0.5f, 0.8f, 0.5f});
    auto& controller = player.AddComponent<CharacterController>();
    controller.setHeight(1.5f);
    std::vector<NavMeshAgent*> agents;
    for (const glm::vec3 start : {glm::vec3(-30, 0, -30), glm::vec3(30, 0, 30)}) {
        GameObject& enemy = scene.CreateObject("Enemy");
        enemy.transform().setPosition(start);
        // The trigger sits on a child object, so when the agent moves the enemy, the collider's
        // world position changes through its parent.
        GameObject& body = scene.CreateObject("Body", &enemy.transform());
        auto& trigger = body.AddComponent<CapsuleCollider>();
        trigger.setIsTrigger(true);
        agents.push_back(&enemy.AddComponent<NavMeshAgent>());
    }
    // Comes after all the level's objects have been created, so that they can be part of the bake,
    // and before the agents are given destinations on the result.
    scene.system<NavigationSystem>().Bake();
    for (NavMeshAgent* agent : agents) agent->SetDestination(-agent->transform().position());
    // Runs the components' pending starts here so that the first timed frame doesn't carry them.
    scene.RunPendingStarts();
    int i = 0;
    for (auto _ : state) {
        const float angle = static_cast<float>(i++) * 0.01f;
        // The same circling walk as in PhysicsBench.cpp: 0.08 m forward and 0.8 m down on each
        // call.
        controller.Move(glm::vec3(std::cos(angle), 0, std::sin(angle)) * 4.0f * 0.02f +
                        glm::vec3(0, -0.8f, 0));
        // One fixed step and one systems update of equal length per iteration, so physics and
        // navigation advance at the same rate.
        scene.RunFixedUpdate(0.02f);
        scene.RunSystemsUpdate(0.02f);
        for (NavMeshAgent* agent : agents) {
            // Checked after the updates: an agent that has run out of path turns back to the
            // mirrored point, so both keep walking for the whole run.
            if (!agent->hasPath()) agent->SetDestination(-agent->transform().position());
        }
    }
    Scene::SetActive(nullptr);
}
BENCHMARK(BM_SceneLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
