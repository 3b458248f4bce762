// Obstacles carved into a scene's navigation mesh: a doorway blocked and opened again, as locks,
// barricades and flood water do in a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSecond = 60;
// Either side of the wall; the only way between them is the doorway at z 6..10.
constexpr glm::vec3 kWest{-5, 0, 0};
constexpr glm::vec3 kEast{5, 0, 0};

class NavObstacles : public ::testing::Test {
protected:
    NavObstacles() {
        RegisterPhysicsComponents();
        RegisterNavigationComponents();
        cacheDir_ = std::filesystem::temp_directory_path() /
                    ("hm-navobstacle-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(cacheDir_);
        NavigationSystem::SetCacheDir(cacheDir_);
    }
    ~NavObstacles() override { std::filesystem::remove_all(cacheDir_); }

    static GameObject& Box(Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 size) {
        GameObject& object = scene.CreateObject(name);
        object.transform().setPosition(at);
        object.AddComponent<BoxCollider>().setSize(size);
        return object;
    }
    // A 20 x 20 m floor, a wall across x = 0 with a 4 m doorway at z 6..10.
    static void BuildLevel(Scene& scene) {
        Box(scene, "Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
        Box(scene, "Wall", {0, 1.5f, -2}, {1, 3, 16});
        scene.CreateObject("Surface").AddComponent<NavMeshSurface>();
    }
    // A barricade with a collider of its own (which the bake must leave to the obstacle).
    static GameObject& Barricade(Scene& scene, glm::vec3 at, glm::vec3 size, float yawDegrees = 0.0f) {
        GameObject& object = Box(scene, "Barricade", at, size);
        object.transform().setEulerAngles({0, yawDegrees, 0});
        object.AddComponent<NavMeshObstacle>().setSize(size);
        return object;
    }
    static void Frames(Scene& scene, int count) {
        for (int i = 0; i < count; ++i) {
            scene.RunPendingStarts();
            scene.RunUpdate();
            scene.RunSystemsUpdate(kFrame);
            scene.FlushDestroyed();
        }
    }
    // Frames until the path between the rooms has `status`; the frames it took, or -1 after `limit`.
    static int FramesUntil(Scene& scene, NavPathStatus status, int limit) {
        auto& navigation = scene.system<NavigationSystem>();
        for (int i = 0; i <= limit; ++i) {
            if (navigation.CalculatePath(kWest, kEast).status == status) return i;
            Frames(scene, 1);
        }
        return -1;
    }

    std::filesystem::path cacheDir_;
};

TEST_F(NavObstacles, DoorwayClosesAndOpensWithinASecondOfTheObstacleChanging) {
    struct Case {
        const char* what;
        std::function<GameObject&(Scene&)> place;  // before the bake
        NavPathStatus atBake;
        std::function<void(Scene&, GameObject&)> change;
        NavPathStatus after;
    };
    const glm::vec3 doorway{0, 1.5f, 8};
    const auto blocking = [doorway](Scene& s) -> GameObject& { return Barricade(s, doorway, {2, 3, 5}); };
    const Case cases[] = {
        {"switched off", blocking, NavPathStatus::Partial, [](Scene&, GameObject& o) { o.SetActive(false); },
         NavPathStatus::Complete},
        {"destroyed", blocking, NavPathStatus::Partial, [](Scene& s, GameObject& o) { s.Destroy(o); },
         NavPathStatus::Complete},
        {"component disabled", blocking, NavPathStatus::Partial,
         [](Scene&, GameObject& o) { o.GetComponent<NavMeshObstacle>()->setEnabled(false); },
         NavPathStatus::Complete},
        {"moved out of the doorway", blocking, NavPathStatus::Partial,
         [](Scene&, GameObject& o) {
             o.transform().setPosition({5, 1.5f, -6});
         },
         NavPathStatus::Complete},
        {"switched on after the bake",
         [doorway](Scene& s) -> GameObject& {
             GameObject& o = Barricade(s, doorway, {2, 3, 5});
             o.SetActive(false);
             return o;
         },
         NavPathStatus::Complete, [](Scene&, GameObject& o) { o.SetActive(true); }, NavPathStatus::Partial},
        // A plank 5 m long and 0.4 m thick: across the doorway only when turned a quarter about Y.
        {"turned across the doorway",
         [doorway](Scene& s) -> GameObject& {
             return Barricade(s, doorway, {5, 3, 0.4f});
         },
         NavPathStatus::Complete,
         [](Scene&, GameObject& o) {
             o.transform().setEulerAngles({0, 90, 0});
         },
         NavPathStatus::Partial},
        {"scaled up by its parent",
         [doorway](Scene& s) -> GameObject& {
             GameObject& o = Barricade(s, doorway, {0.4f, 3, 0.4f});
             GameObject& parent = s.CreateObject("Crate");
             parent.transform().setPosition(doorway);
             o.transform().SetParent(&parent.transform());
             return parent;
         },
         NavPathStatus::Complete,
         [](Scene&, GameObject& o) {
             o.transform().setLocalScale({1, 1, 12});
         },
         NavPathStatus::Partial},
    };
    for (const Case& c : cases) {
        Scene scene("Obstacles");
        BuildLevel(scene);
        GameObject& object = c.place(scene);
        auto& navigation = scene.system<NavigationSystem>();
        ASSERT_TRUE(navigation.Bake()) << c.what;
        EXPECT_EQ(navigation.CalculatePath(kWest, kEast).status, c.atBake) << c.what;
        c.change(scene, object);
        const int frames = FramesUntil(scene, c.after, kSecond);
        EXPECT_GE(frames, 0) << c.what << ": still not changed after a second";
    }
}

TEST_F(NavObstacles, WalkingAgentStopsShortOfTheBarricadeThenGoesThroughOnceItIsGone) {
    Scene scene("Obstacles");
    BuildLevel(scene);
    GameObject& barricade = Barricade(scene, {0, 1.5f, 8}, {2, 3, 5});
    GameObject& walker = scene.CreateObject("Walker");
    walker.transform().setPosition(kWest);
    auto& agent = walker.AddComponent<NavMeshAgent>();
    agent.setStoppingDistance(0.5f);  // it comes to rest at the barricade, its partial path done
    ASSERT_TRUE(agent.SetDestination(kEast));
    Frames(scene, 6 * kSecond);
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
    EXPECT_LT(walker.transform().position().x, -0.5f) << "walked through the barricade";
    EXPECT_LT(glm::length(agent.velocity()), 0.05f) << "should wait at the barricade";

    barricade.SetActive(false);
    Frames(scene, kSecond);
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete) << "did not plan again when the doorway opened";
    Frames(scene, 8 * kSecond);
    EXPECT_LT(glm::distance(glm::vec2(walker.transform().position().x, walker.transform().position().z),
                            glm::vec2(kEast.x, kEast.z)),
              0.6f);
}

// A plank 6 m long turned 45 degrees about Y: the ground along it is carved, the ground across it not.
TEST_F(NavObstacles, CarvedBoxFollowsItsObjectsTurn) {
    Scene scene("Obstacles");
    BuildLevel(scene);
    const glm::vec3 centre{5, 1.5f, -5};
    Barricade(scene, centre, {6, 3, 0.4f}, 45.0f);
    auto& navigation = scene.system<NavigationSystem>();
    ASSERT_TRUE(navigation.Bake());
    NavQuery& query = navigation.crowd()->query();
    const glm::vec3 along = scene.Find("Barricade")->transform().right() * 2.0f;
    const glm::vec3 across = scene.Find("Barricade")->transform().forward() * 2.0f;
    // How far a point on the floor is from the walkable ground nearest it.
    const auto offGround = [&](glm::vec3 point) {
        const std::optional<glm::vec3> nearest = query.nearestPoint(point);
        return nearest ? glm::distance(glm::vec2(point.x, point.z), glm::vec2(nearest->x, nearest->z))
                       : 99.0f;
    };
    const glm::vec3 floor{centre.x, 0, centre.z};
    // Carved half a plank's thickness plus the agent radius (0.5 m) to either side of its axis.
    EXPECT_GT(offGround(floor + along), 0.5f);
    EXPECT_GT(offGround(floor - along), 0.5f);
    EXPECT_LT(offGround(floor + across), 0.05f);
    EXPECT_LT(offGround(floor - across), 0.05f);
}

// Water over the whole east half: more pieces than the mesh takes at once, carved over a few frames.
TEST_F(NavObstacles, FloodOverHalfTheFloorIsCarvedWholeAndPutBackWhole) {
    Scene scene("Flood");
    BuildLevel(scene);
    GameObject& water = scene.CreateObject("Water");
    water.transform().setPosition({5.25f, 0.5f, 0});
    water.AddComponent<NavMeshObstacle>().setSize({9.5f, 1, 20});
    auto& navigation = scene.system<NavigationSystem>();
    ASSERT_TRUE(navigation.Bake());
    // Points of the east half well inside the floor and clear of the wall: 4 x 9 of them.
    const auto walkableEast = [&] {
        int walkable = 0;
        for (float x = 1.5f; x < 8; x += 2) {
            for (float z = -8; z <= 8; z += 2)
                walkable += navigation.crowd()->query().nearestPoint({x, 0, z}, {0.2f, 1, 0.2f}) ? 1 : 0;
        }
        return walkable;
    };
    EXPECT_EQ(walkableEast(), 0) << "carved at the bake";
    water.SetActive(false);
    // No frame stalls: it rebuilds no more than its share of tiles.
    int busyFrames = 0;
    for (int i = 0; i < kSecond; ++i) {
        const std::uint64_t before = navigation.mesh()->revision();
        Frames(scene, 1);
        const std::uint64_t rebuilt = navigation.mesh()->revision() - before;
        EXPECT_LE(rebuilt, static_cast<std::uint64_t>(NavigationSystem::kMaxTileRebuildsPerFrame));
        busyFrames += rebuilt > 0 ? 1 : 0;
    }
    EXPECT_GT(busyFrames, 1) << "the tiles under the water should take more than one frame";
    EXPECT_EQ(walkableEast(), 36) << "put back within a second";
    water.SetActive(true);
    Frames(scene, kSecond);
    EXPECT_EQ(walkableEast(), 0) << "carved again within a second";
}

// Sizes from a scene file that cannot be carved are named in the log once and carve nothing.
TEST_F(NavObstacles, ObstacleOfNoSensibleSizeCarvesNothingAndSaysSoOnce) {
    for (const glm::vec3 size :
         {glm::vec3(std::nanf(""), 1, 1), glm::vec3(1e30f, 1, 1), glm::vec3(INFINITY, 1, 1)}) {
        Scene scene("Obstacles");
        BuildLevel(scene);
        Barricade(scene, {0, 1.5f, 8}, {1, 3, 1}).GetComponent<NavMeshObstacle>()->setSize(size);
        LogCapture log;
        auto& navigation = scene.system<NavigationSystem>();
        ASSERT_TRUE(navigation.Bake());
        Frames(scene, 10);
        EXPECT_EQ(navigation.CalculatePath(kWest, kEast).status, NavPathStatus::Complete) << size.x;
        EXPECT_EQ(
            std::count_if(log.messages().begin(), log.messages().end(),
                          [](const std::string& m) { return m.find("carves nothing") != std::string::npos; }),
            1)
            << size.x;
    }
}

TEST_F(NavObstacles, BadSurfaceValuesAreNamedAndBakeWithTheDefault) {
    const FieldContext apply{[](const void*, std::string_view) -> GameObject* { return nullptr; }, nullptr};
    const ClassInfo* info = ClassRegistry::Global().Find("NavMeshSurface");
    ASSERT_TRUE(info);
    for (const char* field : {"cellSize", "cellHeight", "agentRadius", "agentHeight"}) {
        for (const nlohmann::json& value : {nlohmann::json(0.0), nlohmann::json(1e308), nlohmann::json(-1.0),
                                            nlohmann::json(std::nan(""))}) {
            Scene scene("BadSurface");
            BuildLevel(scene);
            auto* surface = scene.Find("Surface")->GetComponent<NavMeshSurface>();
            std::string error;
            if (!info->FindField(field)->read(surface, value, apply, error)) continue;  // refused on reading
            if (std::string(field) == "agentRadius" && value == 0.0) continue;  // a point agent is fine
            LogCapture log;
            EXPECT_EQ(surface->settings(), NavBuildSettings{}) << field << " = " << value.dump();
            EXPECT_TRUE(log.contains(std::string("NavMeshSurface.") + field))
                << field << " = " << value.dump();
            EXPECT_TRUE(scene.system<NavigationSystem>().Bake()) << field << " = " << value.dump();
        }
    }
}

}  // namespace
}  // namespace engine
