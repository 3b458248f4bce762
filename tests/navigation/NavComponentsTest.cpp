/*
 * Runs the navigation components inside real scenes: which colliders reach the bake, how an agent
 * carries its object and a child body through a doorway, when a stored mesh is reused, and what
 * teleporting, warping and disabling do to a path. The fixture registers the component types and
 * sets the cache directory before a test builds its scene. BuildLevel lays out the floor and wall,
 * and Frames then advances starts, physics, behaviours and systems in that order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Agents stand on the mesh surface, which lies up to a voxel above the floor: compare across it.
float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class Script : public Behaviour {};

// Keeps one entry per trigger entry, repeats included, so comparing the whole list also checks how
// often something came in.
class Recorder : public Behaviour {
public:
    std::vector<std::string> entered;

protected:
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.gameObject().name()); }
};

class NavComponents : public ::testing::Test {
protected:
    NavComponents() {
        RegisterPhysicsComponents();
        RegisterNavigationComponents();
        // Named after the running test, so tests don't load each other's meshes. It is cleared
        // first because a file left by an earlier run would turn an expected bake into a load.
        cacheDir_ =
            std::filesystem::temp_directory_path() /
            ("hm-navscene-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(cacheDir_);
        NavigationSystem::SetCacheDir(cacheDir_);
    }
    ~NavComponents() override { std::filesystem::remove_all(cacheDir_); }

    static GameObject& Box(Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 size,
                           bool trigger = false) {
        GameObject& object = scene.CreateObject(name);
        object.transform().setPosition(at);
        auto& collider = object.AddComponent<BoxCollider>();
        collider.setSize(size);
        collider.setIsTrigger(trigger);
        return object;
    }
    // A 20 x 20 m floor with a 1 m thick wall across x = 0 that leaves a gap at z > 6.
    static void BuildLevel(Scene& scene) {
        // The floor's centre is half its thickness below zero, which puts its top at y = 0. The
        // wall is centred at z = -2 and 16 m long, so it runs from z = -10 to 6.
        Box(scene, "Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
        Box(scene, "Wall", {0, 1.5f, -2}, {1, 3, 16});
        scene.CreateObject("Surface").AddComponent<NavMeshSurface>();
    }
    static void Frames(Scene& scene, int count) {
        // The count starts again at each call, so even Frames(scene, 1) takes a physics step.
        for (int i = 0; i < count; ++i) {
            scene.RunPendingStarts();
            if (i % 6 < 5) scene.RunFixedUpdate(0.02f);  // 50 physics steps a second at 60 frames
            scene.RunUpdate();
            scene.RunSystemsUpdate(kFrame);
        }
    }

    std::filesystem::path cacheDir_;
};

// Each case starts from the same solid box on a floor and changes it in one way, so the triangle
// count shows whether that change keeps the box out of the bake.
TEST_F(NavComponents, WhatTheBakeTakesFromTheScene) {
    struct Case {
        const char* what;
        void (*setup)(GameObject&);
        bool baked;
    };
    const Case cases[] = {
        {"static solid box", [](GameObject&) {}, true},
        {"trigger", [](GameObject& o) { o.GetComponent<BoxCollider>()->setIsTrigger(true); }, false},
        {"with a rigid body", [](GameObject& o) { o.AddComponent<Rigidbody>(); }, false},
        {"an agent's body", [](GameObject& o) { o.AddComponent<NavMeshAgent>(); }, false},
        {"driven by a behaviour (a door)", [](GameObject& o) { o.AddComponent<Script>(); }, false},
        {"a behaviour kept by a modifier",
         [](GameObject& o) {
             // The behaviour alone would leave the box out, as in the case before; the modifier's
             // explicit setting wins over it.
             o.AddComponent<Script>();
             o.AddComponent<NavMeshModifier>().setIgnoreFromBuild(false);
         },
         true},
        {"under a modifier that ignores it",
         [](GameObject& o) {
             // A modifier ignores by default, and it acts on the objects below it, not just its
             // own.
             GameObject& parent = o.scene().CreateObject("Group");
             parent.AddComponent<NavMeshModifier>();
             o.transform().SetParent(&parent.transform());
         },
         false},
    };
    for (const Case& c : cases) {
        Scene scene("Bake");
        Box(scene, "Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
        GameObject& thing = Box(scene, "Thing", {3, 0.5f, 3}, {1, 1, 1});
        c.setup(thing);
        const std::size_t triangles = scene.system<NavigationSystem>().collectGeometry().triangleCount();
        // A box has 12 triangles: 12 means the floor alone, 24 the floor and the box.
        EXPECT_EQ(triangles, c.baked ? 24u : 12u) << c.what;
    }
}

TEST_F(NavComponents, AgentWalksItsObjectThereAndItsBodyOpensTheDoorTrigger) {
    Scene scene("Level");
    Scene::SetActive(&scene);
    BuildLevel(scene);
    // The trigger covers z from 6 to 9 and is wider than the wall is thick, so the way through the
    // gap crosses it.
    GameObject& door = Box(scene, "Door", {0, 1, 7.5f}, {1.2f, 2, 3}, /*trigger=*/true);  // in the gap
    auto& recorder = door.AddComponent<Recorder>();
    GameObject& enemy = scene.CreateObject("Enemy");
    enemy.transform().setPosition({-5, 0, 0});
    auto& agent = enemy.AddComponent<NavMeshAgent>();
    GameObject& body = Box(scene, "Body", {-5, 1, 0}, {0.6f, 2, 0.6f}, /*trigger=*/true);
    body.transform().SetParent(&enemy.transform());

    // The agent needs its start and a first update before it can take a destination.
    Frames(scene, 1);
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    // The way round the wall's end is at least 7.5 + 1 + 7.5 = 16 m, so arriving in 8 s takes an
    // average of 2 m/s or more.
    Frames(scene, 60 * 8);
    EXPECT_LT(Flat(enemy.transform().position(), glm::vec3(5, 0, 0)), 0.1f);
    EXPECT_EQ(recorder.entered, std::vector<std::string>{"Body"});
    // The body has no Rigidbody of its own; being under an agent makes its collider kinematic
    // instead of static.
    EXPECT_EQ(body.GetComponent<BoxCollider>()->bodyType(), BodyType::Kinematic);
    // The scene is a local, so the active pointer is cleared before it is destroyed.
    Scene::SetActive(nullptr);
}

TEST_F(NavComponents, SecondSceneLoadsTheCachedMesh) {
    // Both rounds share the test's cache directory but not the scene, so the second can get its
    // mesh only from what the first stored. The log is captured afresh each round, which keeps the
    // first bake's line out of the second check.
    for (const bool first : {true, false}) {
        Scene scene("Level");
        BuildLevel(scene);
        LogCapture log;
        ASSERT_TRUE(scene.system<NavigationSystem>().Bake());
        EXPECT_EQ(log.contains("Baking navigation mesh"), first);
        EXPECT_EQ(scene.system<NavigationSystem>().CalculatePath({-5, 0, 0}, {5, 0, 0}).status,
                  NavPathStatus::Complete);
    }
}

TEST_F(NavComponents, TeleportedObjectKeepsGoingWarpStopsADisabledAgentStands) {
    Scene scene("Level");
    BuildLevel(scene);
    GameObject& enemy = scene.CreateObject("Enemy");
    enemy.transform().setPosition({-5, 0, -5});
    auto& agent = enemy.AddComponent<NavMeshAgent>();
    Frames(scene, 1);
    const glm::vec3 target{-5, 0, 5};
    agent.SetDestination(target);
    Frames(scene, 30);

    enemy.transform().setPosition({-8, 0, 0});  // moved by a script: carries on from there
    // One frame is enough for the agent to take up the new place; the 0.2 m allows for the step it
    // walks in that frame.
    Frames(scene, 1);
    EXPECT_LT(Flat(enemy.transform().position(), glm::vec3(-8, 0, 0)), 0.2f);
    EXPECT_TRUE(agent.hasPath());

    ASSERT_TRUE(agent.Warp({-8, 0, -8}));  // drops the path
    // A full second passes, so a path that had survived the warp would show as movement.
    Frames(scene, 60);
    EXPECT_LT(Flat(enemy.transform().position(), glm::vec3(-8, 0, -8)), 0.01f);
    EXPECT_FALSE(agent.hasPath());

    agent.SetDestination(target);
    Frames(scene, 20);
    agent.setEnabled(false);
    const glm::vec3 stopped = enemy.transform().position();
    Frames(scene, 60);
    // Compared exactly: a disabled agent must not write the position at all, not even the same
    // place with rounding.
    EXPECT_EQ(enemy.transform().position(), stopped);
    EXPECT_FALSE(agent.SetDestination(target));
    agent.setEnabled(true);
    Frames(scene, 30);
    EXPECT_LT(Flat(enemy.transform().position(), stopped), 0.01f);  // nothing of its path is left
    EXPECT_TRUE(agent.SetDestination(target));
    Frames(scene, 60 * 5);
    EXPECT_LT(Flat(enemy.transform().position(), target), 0.1f);
}

}  // namespace
}  // namespace engine
