/*
 * Checks how the renderer narrows a scene down to what each camera must draw. The first tests take
 * single steps on hand-placed spheres and lights: the frustum test, the moving of a bounding
 * sphere into the world, and the choice of lights. The fixture tests then run BuildDrawList on a
 * small frame and read back the item order, mesh choice, occluders and light slots. Items and
 * lights are identified by their index in the vectors they were pushed to, so the order of the Add
 * and push_back calls is part of each expectation.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Culling.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// A camera at the origin looking down +Z (the left-handed world's forward) with a 90 degree view.
glm::mat4 Projection() {
    // With 90 degrees and a square aspect the view is as wide to each side as it is deep: at z =
    // 10 it ends at x = 10 and y = 10.
    return glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.1f, 100.0f);
}

TEST(Frustum, KeepsWhatMayBeSeen) {
    struct Case {
        const char* what;
        BoundingSphere sphere;
        bool visible;
    };
    // A sphere is dropped when it lies wholly outside a side. At {11, 0, 10} the centre is 1 /
    // sqrt(2), about 0.71, outside the slanted side plane, less than the radius of 2, so it stays.
    // At {30, 0, 10} the gap is about 14.1 against a radius of 1.
    const Case cases[] = {
        {"straight ahead", {{0, 0, 10}, 1}, true},
        {"behind", {{0, 0, -10}, 1}, false},
        {"beyond the far plane", {{0, 0, 150}, 1}, false},
        {"far off to the side", {{30, 0, 10}, 1}, false},
        {"centre outside but edge inside", {{11, 0, 10}, 2}, true},
        {"around the camera", {{0, 0, 0}, 0.5f}, true},
    };
    const Frustum frustum(Projection());
    for (const Case& c : cases) EXPECT_EQ(frustum.Intersects(c.sphere), c.visible) << c.what;
}

TEST(Frustum, SphereFollowsTheLargestScale) {
    // The scale applies before the move, so the centre's y becomes 0.5 * 4 + 2 = 4. The radius
    // takes the largest of the three scales, 1 * 4, because a smaller one would leave parts of the
    // stretched shape outside its sphere.
    const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), {1, 2, 3}), {1, 4, 2});
    const BoundingSphere s = TransformSphere({{0, 0.5f, 0}, 1.0f}, world);
    EXPECT_FLOAT_EQ(s.radius, 4.0f);
    EXPECT_FLOAT_EQ(s.centre.y, 4.0f);
}

// The layer mask and direction keep their defaults; tests that need others set them afterwards.
RenderLight Point(glm::vec3 at, float intensity, float range) {
    RenderLight l;
    l.type = LightType::Point;
    l.position = at;
    l.intensity = intensity;
    l.range = range;
    return l;
}

TEST(SelectLights, PicksTheStrongestThatReach) {
    std::vector<RenderLight> lights = {
        Point({0, 0, 2}, 1.0f, 5.0f),     // 0: near, weak
        Point({0, 0, 20}, 5.0f, 5.0f),    // 1: out of reach
        Point({0, 0, 1.5f}, 4.0f, 5.0f),  // 2: near, strong
        Point({3, 0, 0}, 2.0f, 5.0f),     // 3: middling
    };
    RenderLight sun;
    sun.type = LightType::Directional;
    lights.push_back(sun);  // 4: never chosen here
    RenderLight onlyLayer3 = Point({0, 1, 0}, 9.0f, 5.0f);
    onlyLayer3.cullingMask = 1u << 3;
    lights.push_back(onlyLayer3);  // 5: lights layer 3 only
    RenderLight spotAway = Point({0, 0, 2}, 9.0f, 10.0f);
    spotAway.type = LightType::Spot;
    spotAway.direction = {0, 0, 1};  // 6: shines away from the object
    lights.push_back(spotAway);
    // Copied so that the two spots differ in direction alone, which makes the cone the sole reason
    // one is chosen and the other is not.
    RenderLight spotAt = spotAway;
    spotAt.direction = {0, 0, -1};  // 7: shines at it
    lights.push_back(spotAt);

    const BoundingSphere object{{0, 0, 0}, 0.5f};
    struct Case {
        const char* what;
        int layer;
        int maxLights;
        std::vector<int> expected;
    };
    // Strength weighs intensity as well as distance: light 3 at 3 m with intensity 2 comes before
    // light 0 at 2 m with intensity 1.
    const Case cases[] = {
        {"all that reach, strongest first", 0, 8, {7, 2, 3, 0}},
        {"limit keeps the strongest", 0, 2, {7, 2}},
        {"no lights allowed", 0, 0, {}},
        {"layer-limited light joins on its layer", 3, 8, {5, 7, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        std::array<int, 8> out{};
        const int n = SelectLights(lights, object, c.layer, c.maxLights, out);
        // Just the first n slots hold an answer, and their order counts in the comparison.
        EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + n), c.expected) << c.what;
    }
}

class DrawListTest : public ::testing::Test {
protected:
    // An identity view puts the camera at the origin looking down +Z, so an item's z is its depth.
    DrawListTest() {
        camera.projection = Projection();
        camera.view = glm::mat4(1.0f);
    }
    void Add(glm::vec3 at, int layer, bool transparent = false, MeshId mesh = MeshId{1}) {
        DrawItem item;
        item.mesh = mesh;
        item.world = glm::translate(glm::mat4(1.0f), at);
        item.layer = layer;
        item.material.transparent = transparent;
        frame.items.push_back(item);
    }
    std::vector<int> Drawn(const std::vector<VisibleItem>& items) {
        std::vector<int> out;
        for (const VisibleItem& v : items) out.push_back(v.item);
        return out;
    }

    RenderFrame frame;
    CameraView camera;
    // Mesh 1 is a round shape with mesh 2 as its plainer stand-in; mesh 2 has none.
    std::vector<BoundingSphere> bounds{{{0, 0, 0}, 0.5f}, {{0, 0, 0}, 0.5f}};
    // Ids count from 1, so entry 0 belongs to mesh 1. An empty id means there is no coarser mesh.
    std::vector<MeshId> coarse{MeshId{2}, MeshId{}};
    // Built from bounds and coarse, so it must stay declared after them. The empty last id names
    // no box mesh, which keeps items lined up behind one another from being dropped as hidden.
    MeshShapes shapes{bounds, coarse, MeshId{}};
    DrawList list;
};

TEST_F(DrawListTest, LeavesOutMaskedDistantHiddenAndUnknown) {
    Add({0, 0, 5}, 0);                    // 0 drawn
    Add({0, 0, 5}, 7);                    // 1 layer not in the mask
    // At 95 m the sphere still ends before the far plane at 100 m, so it is the quality level's
    // distance that removes it.
    Add({0, 0, 95}, 0);                   // 2 past the draw distance
    Add({0, 0, -5}, 0);                   // 3 behind the camera
    Add({0, 0, 5}, 0, false, MeshId{9});  // 4 no such mesh
    camera.cullingMask = ~(1u << 7);
    BuildDrawList(frame, camera, shapes, QualityForLevel(2), list);
    EXPECT_EQ(Drawn(list.opaque), std::vector<int>{0});
    // Four items are left out but three are counted, so one of these reasons does not add to
    // culled.
    EXPECT_EQ(list.culled, 3);
}

// Near-first lets the depth test reject hidden opaque pixels early, while blending needs what lies
// behind to be drawn already.
TEST_F(DrawListTest, OpaqueNearFirstTransparentFarFirst) {
    Add({0, 0, 20}, 0);
    Add({0, 0, 3}, 0);
    Add({0, 0, 10}, 0, true);
    Add({0, 0, 30}, 0, true);
    Add({0, 0, 8}, 0);
    BuildDrawList(frame, camera, shapes, QualityForLevel(2), list);
    EXPECT_EQ(Drawn(list.opaque), (std::vector<int>{1, 4, 0}));
    EXPECT_EQ(Drawn(list.transparent), (std::vector<int>{3, 2}));
}

TEST_F(DrawListTest, SmallThingsUseTheirStandInAndOnlyLargeOpaqueOnesLayDepthFirst) {
    struct Case {
        const char* what;
        float distance;
        MeshId mesh;
        bool transparent;
        MeshId drawnWith;
        bool occluder;
    };
    // Through the 90 degree camera a 0.5 m sphere spans 0.25 of half the screen at 2 m, 0.017 at 30 m.
    const Case cases[] = {
        {"near, round", 2.0f, MeshId{1}, false, MeshId{1}, true},
        {"far, round", 30.0f, MeshId{1}, false, MeshId{2}, false},
        {"far, no stand-in", 30.0f, MeshId{2}, false, MeshId{2}, false},
        {"around the camera", 0.2f, MeshId{1}, false, MeshId{1}, true},
        {"near, transparent", 2.0f, MeshId{1}, true, MeshId{1}, false},
    };
    for (const Case& c : cases) {
        frame.items.clear();
        Add({0, 0, c.distance}, 0, c.transparent, c.mesh);
        BuildDrawList(frame, camera, shapes, QualityForLevel(2), list);
        const std::vector<VisibleItem>& drawn = c.transparent ? list.transparent : list.opaque;
        // Stops here on a wrong count, since drawn[0] below would read past the end of an empty
        // list.
        ASSERT_EQ(drawn.size(), 1u) << c.what;
        EXPECT_EQ(drawn[0].mesh, c.drawnWith) << c.what;
        EXPECT_EQ(list.occluders.size(), c.occluder ? 1u : 0u) << c.what;
    }
}

TEST_F(DrawListTest, QualityLimitsLightsPerObject) {
    Add({0, 0, 5}, 0);
    // All eight lights reach the item. A level allowing more than eight per object would need more
    // lights here.
    for (int i = 0; i < 8; ++i) frame.lights.push_back(Point({0.1f * i, 1, 5}, 1.0f, 10.0f));
    for (int level : {0, 2, 4}) {
        BuildDrawList(frame, camera, shapes, QualityForLevel(level), list);
        ASSERT_EQ(list.opaque.size(), 1u);
        EXPECT_EQ(list.opaque[0].lightCount, QualityForLevel(level).maxLightsPerObject) << "level " << level;
    }
}

TEST_F(DrawListTest, OddLightCountsArePaddedWithTheDarkLight) {
    Add({0, 0, 5}, 0);
    // Counts round up to even: 0, 1, 2 and 3 lights give 0, 2, 2 and 4 slots, with the dark light
    // filling the end.
    for (int reaching : {0, 1, 2, 3}) {
        frame.lights.clear();
        for (int i = 0; i < reaching; ++i) frame.lights.push_back(Point({0.1f * i, 1, 5}, 1.0f, 10.0f));
        BuildDrawList(frame, camera, shapes, QualityForLevel(2), list);
        ASSERT_EQ(list.opaque.size(), 1u);
        const VisibleItem& v = list.opaque[0];
        EXPECT_EQ(v.lightCount, reaching + reaching % 2) << reaching << " lights";
        for (int i = 0; i < v.lightCount; ++i) {
            EXPECT_EQ(v.lights[static_cast<std::size_t>(i)] == kDarkLight, i >= reaching)
                << reaching << " lights, slot " << i;
        }
    }
}

}  // namespace
}  // namespace engine
