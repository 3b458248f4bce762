// No floor of the house is pitch black at the default brightness: every walkable spot of the house,
// at the darkest moment of its lights' flicker, still shows (see FloorLight.h for the measure).
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/scene/Light.h"
#include "tests/level/FloorLight.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

using HouseDarkness = LevelWorld;

TEST_F(HouseDarkness, TheDarkestFloorOfTheHouseStillShowsAtTheDefaultBrightness) {
    StartPlay();
    FloorLight measure(scene());
    std::vector<FloorSpot> spots = measure.WalkableSpots(PlayerStart(), InHouse);
    ASSERT_GT(spots.size(), 100u) << "too few walkable spots found in the house";
    measure.FindDarkest(spots);
    const FloorSpot& darkest = measure.Darkest(spots);
    EXPECT_GE(measure.Shown(darkest), kDarkestDetail)
        << "the floor at (" << darkest.place.x << ", " << darkest.place.y << ", " << darkest.place.z
        << ") gets " << darkest.darkest << " and shows as " << measure.Shown(darkest);
    std::printf("darkest floor of the house: (%.1f, %.1f, %.1f), light %.3f, albedo %.3f, shown %.3f\n",
                darkest.place.x, darkest.place.y, darkest.place.z, darkest.darkest, darkest.albedo,
                measure.Shown(darkest));
}

// The measure itself: with the lamps and the moon out, the same house is too dark to see.
TEST_F(HouseDarkness, WithOnlyTheAmbientLightTheHouseIsRefused) {
    StartPlay();
    for (engine::Light* light : scene().FindObjectsOfType<engine::Light>()) light->setEnabled(false);
    FloorLight measure(scene());
    std::vector<FloorSpot> spots = measure.WalkableSpots(PlayerStart(), InHouse);
    ASSERT_FALSE(spots.empty());
    measure.FindDarkest(spots);
    EXPECT_LT(measure.Shown(measure.Darkest(spots)), kDarkestDetail);
}

}  // namespace
}  // namespace test
