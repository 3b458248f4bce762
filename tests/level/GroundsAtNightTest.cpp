// The grounds read at night: the open ground the player walks still shows under the moon, and every
// lamp outside the house leaves a pool of light on the ground below it, so the way from lamp to lamp
// can be read (see FloorLight.h for the measure).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/scene/Light.h"
#include "engine/scene/GameObject.h"
#include "tests/level/FloorLight.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

using GroundsAtNight = LevelWorld;

// How much a lamp must add to the moonlit ground below it, as a share of the moon and ambient there,
// for its pool to stand out.
constexpr float kPool = 0.5f;

bool OnGrounds(glm::vec3 p) {
    return !InHouse(p);
}

TEST_F(GroundsAtNight, TheDarkestWalkableGroundStillShowsAtTheDefaultBrightness) {
    StartPlay();
    FloorLight measure(scene());
    std::vector<FloorSpot> spots = measure.WalkableSpots(PlayerStart(), OnGrounds);
    ASSERT_GT(spots.size(), 100u) << "too few walkable spots found on the grounds";
    measure.FindDarkest(spots);
    const FloorSpot& darkest = measure.Darkest(spots);
    EXPECT_GE(measure.Shown(darkest), kDarkestDetail)
        << "the ground at (" << darkest.place.x << ", " << darkest.place.y << ", " << darkest.place.z
        << ") on " << darkest.floorName << " gets " << darkest.darkest << " and shows as "
        << measure.Shown(darkest);
    std::vector<float> shown;
    for (const FloorSpot& s : spots) shown.push_back(measure.Shown(s));
    std::sort(shown.begin(), shown.end());
    std::printf(
        "darkest walkable ground: (%.1f, %.1f, %.1f), light %.3f, albedo %.4f, shown %.3f; median %.3f\n",
        darkest.place.x, darkest.place.y, darkest.place.z, darkest.darkest, darkest.albedo,
        measure.Shown(darkest), shown[shown.size() / 2]);
}

struct Pool {
    float lamp = 1e9f;  // the lamp's own light on the ground below it, at its darkest
    float sky = 0.0f;   // the ambient and the moon there
};

// The lamp's light on the floor at `spot` at its darkest moment, and the sky's; a lamp the renderer
// does not hand that floor's object gives it nothing.
Pool PoolAt(FloorLight& measure, const FloorSpot& spot, glm::vec3 lamp) {
    Pool pool;
    measure.ForEachMoment([&](const engine::RenderFrame& frame) {
        const FloorLighting lit = measure.LightOn(spot, frame);
        float own = 0.0f;
        for (const auto& l : lit.lamps)
            if (glm::distance(l.position, lamp) < 1e-3f) own += l.light;
        pool.lamp = std::min(pool.lamp, own);
        pool.sky = lit.sky;
    });
    return pool;
}

TEST_F(GroundsAtNight, EveryLampOutsideLeavesAPoolOfLightOnTheGroundBelowIt) {
    StartPlay();
    FloorLight measure(scene());
    int lamps = 0;
    for (engine::Light* light : scene().FindObjectsOfType<engine::Light>()) {
        const glm::vec3 at = light->transform().position();
        if (light->kind() != engine::LightType::Point || InHouse(at)) continue;
        ++lamps;
        // Beside the fitting's foot, where a post or a wall may stand under the lamp itself.
        Pool best;
        best.lamp = -1.0f;
        for (glm::vec3 side :
             {glm::vec3(0.8f, 0, 0), glm::vec3(-0.8f, 0, 0), glm::vec3(0, 0, 0.8f), glm::vec3(0, 0, -0.8f)}) {
            const auto spot = measure.OnFloor(at + side - glm::vec3(0, 0.8f, 0), 3.5f);
            if (!spot) continue;
            const Pool pool = PoolAt(measure, *spot, at);
            if (pool.lamp > best.lamp) best = pool;
        }
        const std::string name = light->gameObject().name();
        std::printf("%-20s lamp %.3f sky %.3f\n", name.c_str(), best.lamp, best.sky);
        ASSERT_GE(best.lamp, 0.0f) << name << " stands over no floor";
        EXPECT_GE(best.lamp, kPool * best.sky) << name << " hardly lights the ground below it: " << best.lamp
                                               << " against the sky's " << best.sky;
    }
    EXPECT_GT(lamps, 5);
}

}  // namespace
}  // namespace test
