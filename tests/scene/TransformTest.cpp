/*
 * Checks world placement against numbers worked out by hand, then checks the world cache against a
 * plain walk up the parent chain. The cache part builds one small tree afresh for each change,
 * reads every pose so the cache is filled, makes the change and reads again both ways. The cache
 * switch is static, so it acts on all transforms at once, and the helper that turns it off must
 * turn it on again before anyone else reads. Float vectors are compared with a small tolerance
 * throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/Scene.h"

namespace {

// The limit is absolute and holds for each component alone, which suits the values here of roughly
// 1 to 10 and lets rounding from sines and cosines pass.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST(Transform, EulerDegreesRoundTripAndAxesAreLeftHanded) {
    const std::vector<glm::vec3> angles = {{0, 0, 0},  {30, 0, 0},   {0, 90, 0},
                                           {0, 0, 45}, {10, 200, 5}, {-20, 45, 0}};
    for (glm::vec3 e : angles) {
        const glm::quat q = engine::QuatFromEuler(e);
        // Compares where both rotations send +Z, not the angles themselves, because one rotation
        // has several Euler forms: a yaw of 200 may come back as -160.
        EXPECT_LT(glm::length(engine::QuatFromEuler(engine::EulerFromQuat(q)) * glm::vec3(0, 0, 1) -
                              q * glm::vec3(0, 0, 1)),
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
    // With true the local values are rewritten to hold the world placement. Under a parent scaled
    // by 2, a world scale of 1 needs a local scale of 0.5.
    keep.transform().SetParent(&parent.transform(), true);
    EXPECT_TRUE(Near(keep.transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(keep.transform().lossyScale(), {1, 1, 1}));

    auto& drop = scene.CreateObject("Drop");
    drop.transform().setPosition({1, 0, 0});
    drop.transform().SetParent(&parent.transform(), false);
    EXPECT_TRUE(Near(drop.transform().localPosition(), {1, 0, 0}));
    // Local (1, 0, 0) is scaled to (2, 0, 0), turned by the yaw of 90 to (0, 0, -2), then moved by
    // the parent's (10, 0, 0).
    EXPECT_TRUE(Near(drop.transform().position(), {10, 0, -2})) << "local +X of a yawed, scaled parent";

    auto* found = parent.transform().Find("Drop");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(&found->gameObject(), &drop);
    drop.transform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(drop.transform().position(), {10, 0, -2}));
    // Two children were attached and Drop has left, so only Keep remains.
    EXPECT_EQ(parent.transform().childCount(), 1u);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    engine::Scene scene("T");
    auto& eye = scene.CreateObject("Eye");
    eye.transform().setPosition({0, 1, 0});
    // The target lies at the eye's own height, 5 units along +X, so the expected forward has no
    // pitch in it.
    eye.transform().LookAt({5, 1, 0});
    EXPECT_TRUE(Near(eye.transform().forward(), {1, 0, 0}));
}

}  // namespace

// World placement as the uncached chain walk gives it: what the cache must always agree with.
struct Placement {
    glm::vec3 position, scale, forward;
};

// Reads with the cache off and switches it on without looking at its earlier state, so every
// caller finds it on afterwards.
Placement Walked(const engine::Transform& t) {
    engine::Transform::SetWorldCacheEnabled(false);
    const Placement p{t.position(), t.lossyScale(), t.forward()};
    engine::Transform::SetWorldCacheEnabled(true);
    return p;
}

Placement Cached(const engine::Transform& t) {
    return {t.position(), t.lossyScale(), t.forward()};
}

bool Same(const Placement& a, const Placement& b) {
    return Near(a.position, b.position) && Near(a.scale, b.scale) && Near(a.forward, b.forward);
}

// Root > Hinge > Leaf > Tip, and Other beside Hinge. Every pose is read (cached) before the change,
// then read again: the cache must agree with the chain walk, and only what moved may report moving.
TEST(Transform, CachedWorldPosesFollowEveryChangeAbove) {
    using engine::Transform;
    struct Case {
        const char* what;
        // Takes the scene instead of capturing objects, because each case runs on a scene built
        // after this table. Objects are found by their path in the starting tree.
        std::function<void(engine::Scene&)> change;
        std::vector<const char*> moved;  // objects whose world placement changed
    };
    const Case cases[] = {
        {"root moved",
         [](engine::Scene& s) {
             s.Find("Root")->transform().setPosition({4, 5, 6});
         },
         {"Root", "Hinge", "Leaf", "Tip", "Other"}},
        {"hinge turned",
         [](engine::Scene& s) {
             // A turn in place leaves the hinge's position alone but changes its forward, so Hinge
             // itself is listed as well as what hangs below it.
             s.Find("Root/Hinge")->transform().Rotate({0, 90, 0});
         },
         {"Hinge", "Leaf", "Tip"}},
        {"hinge scaled",
         [](engine::Scene& s) {
             s.Find("Root/Hinge")->transform().setLocalScale({3, 1, 2});
         },
         {"Hinge", "Leaf", "Tip"}},
        {"leaf moved to Other keeping its place",
         [](engine::Scene& s) {
             // Leaf and Tip are listed although their pose should stay the same: a new parent must
             // raise a new version even when the place is kept.
             s.Find("Root/Hinge/Leaf")->transform().SetParent(&s.Find("Root/Other")->transform(), true);
         },
         {"Leaf", "Tip"}},
        {"leaf moved to Other keeping its local values",
         [](engine::Scene& s) {
             // Leaf really moves here. Under Hinge it stood at about (2.73, 2, 1); the same local
             // (1, 1, 0) under Other gives about (-1.29, 1, 0.71).
             s.Find("Root/Hinge/Leaf")->transform().SetParent(&s.Find("Root/Other")->transform(), false);
         },
         {"Leaf", "Tip"}},
        {"leaf taken out to the top",
         [](engine::Scene& s) { s.Find("Root/Hinge/Leaf")->transform().SetParent(nullptr, false); },
         {"Leaf", "Tip"}},
    };
    for (const Case& c : cases) {
        engine::Scene scene("T");
        auto& root = scene.CreateObject("Root");
        root.transform().setPosition({1, 0, 0});
        auto& hinge = scene.CreateObject("Hinge", &root.transform());
        hinge.transform().setLocalPosition({0, 0, 2});
        hinge.transform().setLocalEulerAngles({0, 30, 0});
        hinge.transform().setLocalScale({2, 2, 2});
        auto& leaf = scene.CreateObject("Leaf", &hinge.transform());
        leaf.transform().setLocalPosition({1, 1, 0});
        auto& tip = scene.CreateObject("Tip", &leaf.transform());
        tip.transform().setLocalPosition({0, 0, 1});
        auto& other = scene.CreateObject("Other", &root.transform());
        other.transform().setLocalPosition({-3, 0, 0});
        other.transform().setLocalEulerAngles({0, -45, 0});
        // The order matters: before and versions are filled in this order and later read by the
        // same index.
        const std::vector<std::pair<const char*, Transform*>> all = {{"Root", &root.transform()},
                                                                     {"Hinge", &hinge.transform()},
                                                                     {"Leaf", &leaf.transform()},
                                                                     {"Tip", &tip.transform()},
                                                                     {"Other", &other.transform()}};
        std::vector<Placement> before;
        std::vector<std::uint64_t> versions;
        for (const auto& [name, t] : all) {
            before.push_back(Cached(*t));
            // Taken after the pose has been read, so the number belongs to the pose now in the
            // cache.
            versions.push_back(t->worldVersion());
        }
        c.change(scene);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto& [name, t] = all[i];
            // Both names are plain char pointers, so a string_view is needed to compare the text
            // and not the addresses.
            const bool listed = std::find_if(c.moved.begin(), c.moved.end(), [&](const char* m) {
                                    return std::string_view(m) == name;
                                }) != c.moved.end();
            // The two arguments may be evaluated in either order. Both orders work because Walked
            // restores the cache before it returns.
            EXPECT_TRUE(Same(Cached(*t), Walked(*t))) << c.what << ": " << name << " kept a stale pose";
            // Checked in both directions: a listed object must have a new version, and an unlisted
            // one must keep the old, so needless invalidation fails too.
            EXPECT_EQ(t->worldVersion() != versions[i], listed) << c.what << ": " << name;
            if (!listed) {
                EXPECT_TRUE(Same(Cached(*t), before[i])) << c.what << ": " << name;
            }
        }
    }
}

// A destroyed parent takes its children with it; one still held reads its own local placement, as
// an object with no parent does, not the pose it had under the parent.
TEST(Transform, ChildOfADestroyedParentNoLongerCarriesItsPose) {
    engine::Scene scene("T");
    auto& parent = scene.CreateObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    auto& child = scene.CreateObject("Child", &parent.transform());
    child.transform().setLocalPosition({1, 2, 3});
    EXPECT_TRUE(Near(child.transform().position(), {11, 2, 3}));
    // Keeps the child alive through the flush; without it the reference used in the last line
    // would dangle.
    const auto held = child.shared_from_this();
    scene.Destroy(parent);
    scene.FlushDestroyed();
    // Under the parent x was 10 + 1 = 11; alone the child reads its local 1.
    EXPECT_TRUE(Near(child.transform().position(), {1, 2, 3}));
}
