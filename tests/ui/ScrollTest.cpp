// The scrolling list: drags and the wheel move the rows within their bounds, and what lies
// outside the viewport is neither drawn nor pressed.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {
namespace {

class Scroll : public UiTest {
protected:
    // Image, mask and scroll component all sit on the viewport, and the rows hang below a separate
    // content object that the scroll component is given. The layout group stacks the rows from the
    // top, so at offset 0 row i covers y 270 - 30i to 300 - 30i, whatever position its Box was
    // given.
    Scroll() {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>().SetFill();
        root.AddComponent<Canvas>();
        root.AddComponent<GraphicRaycaster>();
        // A viewport 100 high at y 200..300 holding twelve rows of 30: 260 units of overflow.
        viewport = &Box(root, "Viewport", {100, 200}, {300, 100});
        viewport->AddComponent<Image>().color = {0, 0, 0, 0.5f};
        viewport->AddComponent<RectMask2D>();
        GameObject& content = scene.CreateObject("Content", &viewport->transform());
        content.AddComponent<RectTransform>().SetFill();
        content.AddComponent<VerticalLayoutGroup>();
        for (int i = 0; i < 12; ++i) {
            // Plain rows: a press on them goes on to the scroll view.
            Box(content, "Row" + std::to_string(i), {0, 0}, {300, 30}).AddComponent<Image>();
        }
        scroll = &viewport->AddComponent<ScrollRect>();
        scroll->content = Ref<RectTransform>(content.GetComponent<RectTransform>());
        Settle();
    }
    // Press, move and release each get their own frame, so the drag is seen as a movement between
    // two frames and has ended when this returns.
    void DragMouse(glm::vec2 from, glm::vec2 to) {
        Input::SetMousePosition(from);
        Input::SetMouseButton(0, true);
        engine.Frame(1.0f / 60.0f);
        Input::SetMousePosition(to);
        engine.Frame(1.0f / 60.0f);
        Input::SetMouseButton(0, false);
        engine.Frame(1.0f / 60.0f);
    }
    GameObject* viewport = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(Scroll, DragAndWheelMoveTheRowsWithinTheirBounds) {
    EXPECT_FLOAT_EQ(scroll->maxOffset(), 260.0f);
    struct Case {
        const char* what;
        float dragUp;  // pixels; negative drags down
        float wheel;
        float expected;
    };
    // The cases run in order on one list, and each starts at the offset the last one left. The
    // drag takes it from 0 to 50, and one wheel step takes off 40, leaving 10. The large drags
    // would pass both ends and stop at 0 and 260, where the final wheel step can add nothing.
    const Case cases[] = {
        {"drag up shows lower rows", 50, 0, 50},
        {"the wheel away from the user shows the rows above", 0, 1, 10},
        {"never above the first row", -500, 0, 0},
        {"never below the last row", 900, 0, 260},
        {"the wheel towards the user", 0, -1, 260},
    };
    for (const Case& c : cases) {
        if (c.dragUp != 0) DragMouse({200, 250}, {200, 250 + c.dragUp});
        if (c.wheel != 0) {
            // The wheel needs the cursor over the viewport, so it is placed there first.
            Input::SetMousePosition({200, 250});
            Input::AddMouseWheel(c.wheel);
            engine.Frame(1.0f / 60.0f);
        }
        EXPECT_FLOAT_EQ(scroll->offset(), c.expected) << c.what;
    }
}

TEST_F(Scroll, TheWheelActsOnlyOverTheViewport) {
    // This point is right of and above the viewport. Over it, three steps towards the user would
    // scroll by 120.
    Input::SetMousePosition({600, 500});
    Input::AddMouseWheel(-3);
    engine.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(scroll->offset(), 0.0f);
}

TEST_F(Scroll, RowsOutsideTheViewportAreNeitherDrawnNorPressed) {
    UiDrawList list;
    scene.system<UiSystem>().BuildDrawList(list);
    // Rows that cross the edge must be cut, not just dropped: row 3 lies at 180 to 210, so its
    // quad may only reach down to 200.
    for (const UiVertex& v : list.vertices) {
        EXPECT_GE(v.position.y, 200.0f);
        EXPECT_LE(v.position.y, 300.0f);
    }
    // Row 5 lies at 120..150 below the viewport: a press there reaches nothing.
    EXPECT_EQ(scene.system<UiSystem>().Raycast({200, 135}), nullptr);
    // An offset of 120 moves the rows up by four heights, which brings row 4 from 150 to 180 up to
    // 270 to 300, with y 285 in its middle.
    scroll->SetOffset(120);
    // Runs a frame so that the new offset has reached the row rectangles before the raycast.
    engine.Frame(1.0f / 60.0f);
    Graphic* hit = scene.system<UiSystem>().Raycast({200, 285});
    // Stops the test on a miss, because the next line uses the hit.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name(), "Row4");
}

}  // namespace
}  // namespace engine::test
