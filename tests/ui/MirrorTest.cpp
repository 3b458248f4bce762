// Layouts in a right-to-left language: each element reflected inside its parent, alignments and
// sliders turned round, opted-out elements and plain pictures left as designed, and the switch made
// on the next layout when the language changes.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutMirror.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTesting.h"

namespace engine::test {
namespace {

// A page 400 x 200 at (100, 100) on the 800 x 600 screen, so it is off centre and its mirror moves.
class Mirror : public UiTest {
protected:
    // Builds a page whose screen rectangles are easy to work out: page-local x plus 100 in
    // English, and plus 300 in Arabic after the child has been reflected within the 400 wide page.
    // Everything is in place before Settle starts the components.
    Mirror() {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>().SetFill();
        root.AddComponent<Canvas>();
        root.AddComponent<GraphicRaycaster>();
        page = &Box(root, "Page", {100, 100}, {400, 200});
        Box(*page, "Label", {10, 150}, {100, 40}).AddComponent<Text>().alignment = TextAnchor::MiddleLeft;
        Box(*page, "Title", {150, 150}, {100, 40}).AddComponent<Text>().alignment = TextAnchor::UpperCenter;
        GameObject& kept = Box(*page, "Kept", {20, 80}, {60, 40});
        // The opt-out also covers the child below it, which keeps both its place and its right
        // alignment in Arabic.
        kept.AddComponent<NoLayoutMirror>();
        Box(kept, "KeptChild", {0, 0}, {20, 40}).AddComponent<Text>().alignment = TextAnchor::LowerRight;
        // The track takes up the right half of the page. Reflecting it into the left half while
        // the page itself moves 200 to the right puts it back at x 300 to 500, so only the
        // direction of the fill changes.
        GameObject& track = Box(*page, "Slider", {200, 80}, {200, 20});
        track.AddComponent<Image>();
        GameObject& bar = Box(track, "Fill", {0, 0}, {0, 0});
        auto& fillRect = *bar.GetComponent<RectTransform>();
        // Anchored over the full height with no width of its own, so the width seen in the tests
        // comes from the slider's value: 25 of 100 on a 200 wide track is 50.
        fillRect.anchorMax = {0, 1};
        slider = &track.AddComponent<Slider>();
        slider->fill = Ref<RectTransform>(fillRect);
        slider->maxValue = 100.0f;
        slider->step = 1.0f;
        slider->onValueChanged = [this](float v) { changes.push_back(v); };
        slider->SetValue(25.0f);
        GameObject& grid = Box(*page, "Grid", {0, 0}, {300, 50});
        grid.AddComponent<GridLayoutGroup>().cellSize = {100, 50};
        // The cells have no size or position of their own. The grid gives them 100 x 50 each, so
        // the three fill one row of its 300 width.
        for (const char* cell : {"Cell0", "Cell1", "Cell2"}) Box(grid, cell, {0, 0}, {0, 0});
        Box(*page, "Arrow", {340, 150}, {40, 40}).AddComponent<Image>().sprite = "UI/Skip";
        Settle();
    }
    // Restores the language in the destructor, so it happens even when a test stops early.
    ~Mirror() override { Text::SetDefaultLanguage("en"); }

    // The path is relative to the page and must name an existing object, since the result of Find
    // is used directly. An empty path is not handled here, so the table test takes the page's own
    // rectangle for it.
    const RectTransform& Rect(const std::string& path) {
        return *page->transform().Find(path)->gameObject().GetComponent<RectTransform>();
    }
    Text& TextAt(const std::string& path) {
        return *page->transform().Find(path)->gameObject().GetComponent<Text>();
    }
    // Setting the language does not move anything by itself as far as a test can rely on: the
    // layout that follows applies the switch, so the two calls belong together.
    void InLanguage(const char* language) {
        Text::SetDefaultLanguage(language);
        scene.system<UiSystem>().LayOut();
    }

    GameObject* page = nullptr;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(Mirror, RectanglesAlignmentsAndSliderDirectionTurnRoundInArabicOnly) {
    struct Case {
        const char* path;
        float ltrMinX, ltrMaxX;  // screen x as designed
        float rtlMinX, rtlMaxX;  // in Arabic: the page is at 300..700
    };
    // A reflected child keeps its distance from the opposite edge. The label starts 10 from the
    // page's left edge at 100, so in Arabic it ends 10 before the right edge at 700, giving 590 to
    // 690. The first grid cell likewise moves to the right end of the grid, at 600 to 700.
    const Case cases[] = {
        {"", 100, 500, 300, 700},
        {"Label", 110, 210, 590, 690},
        {"Title", 250, 350, 450, 550},
        {"Kept", 120, 180, 320, 380},  // not reflected: it keeps its designed offset from the page's left
        {"Kept/KeptChild", 120, 140, 320, 340},
        {"Slider", 300, 500, 300, 500},
        {"Slider/Fill", 300, 350, 450, 500},  // a quarter, filled from the right in Arabic
        {"Grid/Cell0", 100, 200, 600, 700},
        {"Grid/Cell2", 300, 400, 400, 500},
    };
    for (const char* language : {"English", "Arabic"}) {
        InLanguage(language);
        const bool rtl = std::string_view(language) == "Arabic";
        for (const Case& c : cases) {
            const RectTransform& r = c.path[0] ? Rect(c.path) : *page->GetComponent<RectTransform>();
            EXPECT_FLOAT_EQ(r.screenRect().min.x, rtl ? c.rtlMinX : c.ltrMinX) << language << " " << c.path;
            EXPECT_FLOAT_EQ(r.screenRect().max.x, rtl ? c.rtlMaxX : c.ltrMaxX) << language << " " << c.path;
        }
        const UiRect label = Rect("Label").screenRect();
        // The page's bottom at 100 plus the label's 150, the same in both languages.
        EXPECT_FLOAT_EQ(label.min.y, 250.0f) << "heights never change";
        const TextStyle style = TextAt("Label").StyleFor(100, 40, 1);
        EXPECT_EQ(style.horizontalAlign, rtl ? HorizontalAlign::Right : HorizontalAlign::Left) << language;
        EXPECT_EQ(style.verticalAlign, VerticalAlign::Middle);
        // A centred text has no opposite side, so its alignment is the same in both languages.
        EXPECT_EQ(TextAt("Title").StyleFor(100, 40, 1).horizontalAlign, HorizontalAlign::Center);
        EXPECT_EQ(TextAt("Kept/KeptChild").StyleFor(20, 40, 1).horizontalAlign, HorizontalAlign::Right);
        EXPECT_EQ(slider->screenDirection(),
                  rtl ? SliderDirection::RightToLeft : SliderDirection::LeftToRight);
    }
    // Only the horizontal half of the anchor is swapped; lower stays lower and upper stays upper.
    EXPECT_EQ(MirroredAlignment(TextAnchor::LowerLeft), TextAnchor::LowerRight);
    EXPECT_EQ(MirroredAlignment(TextAnchor::UpperRight), TextAnchor::UpperLeft);
}

TEST_F(Mirror, ASliderDesignedToGrowLeftwardsGrowsRightwardsInArabic) {
    slider->direction = SliderDirection::RightToLeft;
    // Set again after the direction change, before the layouts that are checked. A quarter then
    // fills 450 to 500 in English and 300 to 350 in Arabic.
    slider->SetValue(25.0f);
    InLanguage("English");
    EXPECT_FLOAT_EQ(Rect("Slider/Fill").screenRect().min.x, 450.0f);
    InLanguage("Arabic");
    EXPECT_EQ(slider->screenDirection(), SliderDirection::LeftToRight);
    EXPECT_FLOAT_EQ(Rect("Slider/Fill").screenRect().max.x, 350.0f);
}

TEST_F(Mirror, PressingAndDraggingTheSliderMovesTheValueTheWayItGrowsOnScreen) {
    // The track is at x 300..500 in both languages: a quarter of the way from its left end is 350.
    struct Case {
        const char* language;
        float pressAt, pressValue;
        float dragTo, dragValue;
    };
    // In English the value is (x - 300) / 200 of the maximum, in Arabic (500 - x) / 200. A press
    // at 350 therefore gives 25 or 75. Dragging to 520 in Arabic would give -10 and is held at 0,
    // and 280 would give 110 and is held at 100.
    const Case cases[] = {
        {"English", 350, 25, 480, 90},
        {"Arabic", 350, 75, 480, 10},
        {"Arabic", 490, 5, 520, 0},  // dragged past the end: the end's value
        {"Arabic", 310, 95, 280, 100},
    };
    for (const Case& c : cases) {
        InLanguage(c.language);
        // Starts from 50, which no press in the table produces, so the press is a real change. The
        // clear then drops what the previous case recorded.
        slider->SetValue(50.0f);
        changes.clear();
        Input::SetMousePosition({c.pressAt, 190});
        Input::SetMouseButton(0, true);
        // Settle runs one engine frame, so press, drag and release are handled in separate frames.
        Settle();
        EXPECT_FLOAT_EQ(slider->value(), c.pressValue) << c.language << " press at " << c.pressAt;
        Input::SetMousePosition({c.dragTo, 190});
        Settle();
        EXPECT_FLOAT_EQ(slider->value(), c.dragValue) << c.language << " drag to " << c.dragTo;
        Input::SetMouseButton(0, false);
        Settle();
        // Exactly two reports are expected, one for the press and one for the drag, so the release
        // must not add a third.
        EXPECT_EQ(changes, (std::vector<float>{c.pressValue, c.dragValue})) << c.language;
    }
    slider->SetValue(40.0f);
    EXPECT_EQ(changes.size(), 2u) << "a value set by code is not a move of the player's";
}

TEST_F(Mirror, ADirectionalPictureFlipsAndOthersKeepTheirOrientation) {
    // The u of the arrow's top-left corner, found at where the arrow lies in each language.
    auto arrowU = [&](bool directional, glm::vec2 topLeft) {
        page->transform().Find("Arrow")->gameObject().GetComponent<Image>()->flipWhenMirrored = directional;
        UiDrawList list;
        scene.system<UiSystem>().BuildDrawList(list);
        // Steps one quad of four vertices at a time and relies on the first being the top-left
        // corner. The position must match exactly, which works because the arrow lands on whole
        // pixels.
        for (std::size_t i = 0; i < list.vertices.size(); i += 4) {
            if (list.vertices[i].position == topLeft) return list.vertices[i].uv.x;
        }
        // A value that neither expectation uses, so an arrow that is not found fails the test
        // instead of passing for an unflipped one.
        return -1.0f;
    };
    InLanguage("Arabic");
    // The arrow spans 340 to 380 in the page, so reflected it starts 20 from the page's left edge
    // at 300, and its top is at 100 + 150 + 40 = 290.
    EXPECT_FLOAT_EQ(arrowU(false, {320, 290}), 0.0f);
    EXPECT_FLOAT_EQ(arrowU(true, {320, 290}), 1.0f);
    InLanguage("English");
    // The flag alone does not flip the picture: in English the arrow keeps u 0 although it is
    // marked.
    EXPECT_FLOAT_EQ(arrowU(true, {440, 290}), 0.0f);
}

}  // namespace
}  // namespace engine::test
