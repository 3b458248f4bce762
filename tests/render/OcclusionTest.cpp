#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/OcclusionBuffer.h"

namespace engine {
namespace {

// A camera at the origin looking down +Z with a 90 degree view, as the world is left-handed.
glm::mat4 ViewProjection() {
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    return glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.1f, 100.0f) * view;
}

glm::mat4 Box(glm::vec3 centre, glm::vec3 size) {
    return glm::scale(glm::translate(glm::mat4(1.0f), centre), size);
}

// A wall 4 m wide and high, 0.2 m thick, 5 m ahead.
const glm::mat4 kWall = Box({0, 0, 5}, {4, 4, 0.2f});

TEST(OcclusionBuffer, HidesOnlyWhatIsWhollyBehind) {
    struct Case {
        const char* what;
        std::vector<glm::mat4> boxes;
        BoundingSphere sphere;
        bool shows;
    };
    const Case cases[] = {
        {"nothing in front", {}, {{0, 0, 10}, 0.5f}, true},
        {"straight behind the wall", {kWall}, {{0, 0, 10}, 0.5f}, false},
        {"in front of the wall", {kWall}, {{0, 0, 3}, 0.5f}, true},
        {"the wall itself", {kWall}, {{0, 0, 5}, 2.9f}, true},
        {"behind, but peeking past its edge", {kWall}, {{2.4f, 0, 6}, 0.5f}, true},
        {"behind, but wider than it looks", {kWall}, {{0, 0, 6}, 3.0f}, true},
        {"behind and touching its back", {kWall}, {{0, 0, 5.6f}, 0.5f}, false},
        {"around the camera", {kWall}, {{0, 0, 0}, 0.3f}, true},
        {"behind the camera's wall, the camera inside it",
         {Box({0, 0, 0}, {10, 10, 10})},
         {{0, 0, 20}, 0.5f},
         true},
        // Two walls 2 cm apart: less than one of the buffer's pixels, yet what lies behind the
        // gap may show, so those pixels are not counted as covered.
        {"behind a gap thinner than a pixel",
         {Box({-1.01f, 0, 5}, {2, 4, 0.2f}), Box({1.01f, 0, 5}, {2, 4, 0.2f})},
         {{0, 0, 20}, 0.02f},
         true},
        // Two walls meeting in the middle of one of the buffer's pixels hide it together.
        {"behind the seam of two walls",
         {Box({-0.7f, 0, 5}, {2, 4, 0.2f}), Box({1.3f, 0, 5}, {2, 4, 0.2f})},
         {{1.22f, 0, 20}, 0.3f},
         false},
        {"behind the same two walls, away from the gap",
         {Box({-1.01f, 0, 5}, {2, 4, 0.2f}), Box({1.01f, 0, 5}, {2, 4, 0.2f})},
         {{-1.5f, 0, 20}, 0.5f},
         false},
        // One of the buffer's pixels spans metres of a floor seen this low: a small thing resting on
        // it is in front of the floor's farthest point in that pixel, not of its nearest.
        {"resting on a floor seen at a grazing angle",
         {Box({0, -0.6f, 21}, {4, 0.2f, 40})},
         {{0, -0.49f, 4}, 0.01f},
         true},
        {"under that floor", {Box({0, -0.6f, 21}, {4, 0.2f, 40})}, {{0, -1.5f, 15}, 0.3f}, false},
        {"behind a wall turned edge on", {Box({0, 0, 5}, {0.01f, 4, 4})}, {{0, 0, 12}, 0.2f}, true},
        {"behind a turned and tilted wall",
         {glm::rotate(kWall, glm::radians(30.0f), glm::vec3(1, 1, 0))},
         {{0, 0, 12}, 0.5f},
         false},
    };
    OcclusionBuffer buffer;
    for (const Case& c : cases) {
        buffer.Reset(ViewProjection(), glm::vec3(0.0f));
        for (const glm::mat4& box : c.boxes) buffer.AddBox(box);
        EXPECT_EQ(buffer.MayShow(c.sphere), c.shows) << c.what;
    }
}

TEST(OcclusionBuffer, ResetForgetsTheLastPicture) {
    OcclusionBuffer buffer;
    buffer.Reset(ViewProjection(), glm::vec3(0.0f));
    buffer.AddBox(kWall);
    ASSERT_FALSE(buffer.MayShow({{0, 0, 10}, 0.5f}));
    buffer.Reset(ViewProjection(), glm::vec3(0.0f));
    EXPECT_TRUE(buffer.MayShow({{0, 0, 10}, 0.5f}));
}

// The draw list leaves out what the large boxes in view hide, of every kind, and counts it; a
// list built with no box mesh named leaves everything in.
TEST(DrawListOcclusion, LeavesOutWhatLargeBoxesHide) {
    const MeshId box{1}, sphere{2};
    const std::vector<BoundingSphere> bounds = {{{0, 0, 0}, 0.87f}, {{0, 0, 0}, 0.5f}};
    const std::vector<MeshId> coarse(2);
    RenderFrame frame;
    CameraView camera;
    camera.view = glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    camera.projection = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.1f, 100.0f);
    auto add = [&frame](MeshId mesh, glm::mat4 world, bool transparent) {
        DrawItem item;
        item.mesh = mesh;
        item.world = world;
        item.material.transparent = transparent;
        frame.items.push_back(item);
    };
    add(box, kWall, false);                                                 // 0: the wall
    add(sphere, glm::translate(glm::mat4(1.0f), {0, 0, 10}), false);        // 1: behind it
    add(sphere, glm::translate(glm::mat4(1.0f), {0, 0, 12}), true);         // 2: behind it, blended
    add(sphere, glm::translate(glm::mat4(1.0f), {0, 0, 3}), false);         // 3: in front
    add(sphere, Box({0, 0, 3.5f}, {3, 3, 0.1f}) * glm::mat4(1.0f), false);  // 4: a large sphere, in front
    add(sphere, Box({0, 0, 20}, {40, 40, 40}) * glm::mat4(1.0f), false);    // 5: far and huge, shows round it

    DrawList list;
    BuildDrawList(frame, camera, {bounds, coarse, box}, QualityForLevel(2), list);
    std::vector<int> drawn;
    for (const VisibleItem& v : list.opaque) drawn.push_back(v.item);
    for (const VisibleItem& v : list.transparent) drawn.push_back(v.item);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 3, 4, 5}));
    EXPECT_EQ(list.occluded, 2);
    EXPECT_EQ(list.culled, 2);

    BuildDrawList(frame, camera, {bounds, coarse, MeshId{}}, QualityForLevel(2), list);
    EXPECT_EQ(list.opaque.size() + list.transparent.size(), frame.items.size());
    EXPECT_EQ(list.occluded, 0);
}

}  // namespace
}  // namespace engine
