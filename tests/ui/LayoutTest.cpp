/*
 * Checks the layout arithmetic from single parts up to a whole canvas: resolving one rectangle in
 * its parent, choosing the canvas scale, arranging grid and list cells, and finally a scaled
 * canvas that uses them together. The first three call the component directly with plain numbers
 * and need no layout pass; the last goes through the fixture's engine and UiSystem. The y axis
 * points up throughout, so the first row of a grid or list has the highest y.
 */
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiSystem.h"
#include "tests/ui/UiFixture.h"

namespace engine::test {
namespace {

void ExpectRect(const UiRect& actual, const UiRect& expected, const std::string& label) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << label;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << label;
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << label;
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << label;
}

TEST(RectTransformResolve, AnchorsPivotOffsetsAndScale) {
    // The parent does not start at the origin, so a result that leaves out its corner fails.
    const UiRect parent{{100, 50}, {500, 350}};
    struct Case {
        const char* label;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        float scale;
        UiRect expected;
    };
    // Anchors pick points in the parent, size is the anchor span plus sizeDelta times scale, and
    // the pivot says which point of the rectangle sits at the scaled position. For the stretch
    // with scaled delta, the width is 400 - 10 * 2 = 380 and the left edge 100 + 5 * 2 = 110,
    // giving 110 to 490.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 1, {{250, 175}, {350, 225}}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, 1, {{110, 70}, {140, 110}}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40}, 1, {{450, 300}, {490, 340}}},
        {"stretched with inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         1,
         {{110, 60}, {490, 340}}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}, 1, {{100, 50}, {500, 80}}},
        {"offsets scale, anchors do not",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {30, 40},
         2,
         {{120, 90}, {180, 170}}},
        {"stretch plus scaled delta", {0, 0}, {1, 1}, {0, 0}, {5, 0}, {-10, 0}, 2, {{110, 50}, {490, 350}}},
    };
    Scene scene("Resolve");
    for (const Case& c : cases) {
        auto& rect = scene.CreateObject(c.label).AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.size;
        ExpectRect(rect.Resolve(parent, c.scale), c.expected, c.label);
    }
}

TEST(CanvasScalerScale, MatchesWidthHeightOrBoth) {
    struct Case {
        const char* label;
        UiScaleMode mode;
        glm::vec2 reference;
        float match;
        glm::vec2 screen;
        float expected;
    };
    // Halfway, the width ratio 2 and height ratio 1 are mixed as logarithms: 2 to the power 0.5 is
    // about 1.414, where a plain average would give 1.5. A reference with a zero side has no
    // usable ratio, so the scale falls back to 1.
    const Case cases[] = {
        {"same aspect", UiScaleMode::ScaleWithScreenSize, {800, 600}, 0, {1600, 1200}, 2},
        {"wide, match width", UiScaleMode::ScaleWithScreenSize, {800, 600}, 0, {1600, 600}, 2},
        {"wide, match height", UiScaleMode::ScaleWithScreenSize, {800, 600}, 1, {1600, 600}, 1},
        {"wide, halfway is logarithmic",
         UiScaleMode::ScaleWithScreenSize,
         {800, 600},
         0.5f,
         {1600, 600},
         std::sqrt(2.0f)},
        {"smaller screen", UiScaleMode::ScaleWithScreenSize, {1920, 1080}, 1, {960, 540}, 0.5f},
        {"constant pixel size", UiScaleMode::ConstantPixelSize, {800, 600}, 0, {1600, 1200}, 1},
        {"degenerate reference", UiScaleMode::ScaleWithScreenSize, {0, 600}, 0, {1600, 1200}, 1},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        scaler.referenceResolution = c.reference;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-4f) << c.label;
    }
}

TEST(LayoutGroups, GridFillsRowsAndVerticalListStacks) {
    const UiRect container{{0, 0}, {400, 300}};
    GridLayoutGroup grid;
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    std::vector<UiRect> cells;
    // Null children are enough here, since the grid takes its cell size from cellSize and needs
    // only their number.
    const std::vector<const RectTransform*> five(5, nullptr);
    // Three 100-wide columns with gaps of 10 take 320 of the 400 units and a fourth would need
    // 430, so the fourth cell starts a new row 60 lower.
    grid.Arrange(container, 1, five, cells);
    ASSERT_EQ(cells.size(), 5u);
    ExpectRect(cells[0], {{0, 250}, {100, 300}}, "grid first cell");
    ExpectRect(cells[2], {{220, 250}, {320, 300}}, "grid third column");
    ExpectRect(cells[3], {{0, 190}, {100, 240}}, "grid wraps after three columns");
    grid.childAlignment = TextAnchor::UpperCenter;
    grid.constraintCount = 2;
    // Two columns are 210 wide, so centring leaves (400 - 210) / 2 = 95 on the left. The vector
    // still holds the previous cells, so Arrange must replace them, not append.
    grid.Arrange(container, 1, five, cells);
    ExpectRect(cells[1], {{205, 250}, {305, 300}}, "two columns centred");
    ExpectRect(cells[4], {{95, 130}, {195, 180}}, "third row of two columns");

    Scene scene("List");
    auto& short_ = scene.CreateObject("Short").AddComponent<RectTransform>();
    auto& tall = scene.CreateObject("Tall").AddComponent<RectTransform>();
    short_.sizeDelta = {50, 30};
    tall.sizeDelta = {50, 50};
    VerticalLayoutGroup list;
    list.spacing = 5;
    list.padding = {10, 20, 10, 0};  // left, right, top, bottom
    // Items take the container's width less padding, 10 to 380, not their own width of 50. Heights
    // are their own: the first spans 290 down to 260, and after a gap of 5 the second spans 255
    // down to 205.
    list.Arrange(container, 1, {&short_, &tall}, cells);
    ExpectRect(cells[0], {{10, 260}, {380, 290}}, "list first item");
    ExpectRect(cells[1], {{10, 205}, {380, 255}}, "list second item");
}

class CanvasLayout : public UiTest {};

TEST_F(CanvasLayout, ScaledCanvasPlacesAnchoredChildrenAndGridSkipsHiddenTiles) {
    // Twice the reference in both directions, so the canvas scale is 2. The fixture's destructor
    // sets the screen size back.
    Screen::SetSize(1600, 1200);
    GameObject& canvas = CreateScreenCanvas(scene, "Screen", 0);  // reference 800 x 600
    GameObject& corner = CreateUiObject(canvas, "Corner");
    auto& cornerRect = *corner.GetComponent<RectTransform>();
    cornerRect.anchorMin = cornerRect.anchorMax = cornerRect.pivot = glm::vec2(1.0f);
    cornerRect.anchoredPosition = {-10, -10};
    GameObject& grid = CreateUiObject(canvas, "Grid");
    grid.GetComponent<RectTransform>()->SetFill();
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {50, 50};
    GameObject* tiles[3];
    for (int i = 0; i < 3; ++i) tiles[i] = &CreateUiObject(grid, "Tile" + std::to_string(i));
    tiles[1]->SetActive(false);
    Settle();

    scene.system<UiSystem>().LayOut();
    // The corner sits 10 units, or 20 pixels, inside the 1600 x 1200 screen. Its untouched default
    // size of 100 units becomes 200 pixels.
    ExpectRect(cornerRect.screenRect(), {{1380, 980}, {1580, 1180}}, "top-right child at scale 2");
    // A 50-unit cell is 100 pixels wide, so x from 100 to 200 is the second cell, not the third.
    ExpectRect(tiles[2]->GetComponent<RectTransform>()->screenRect(), {{100, 1100}, {200, 1200}},
               "the tile after a hidden one takes its cell");
}

}  // namespace
}  // namespace engine::test
