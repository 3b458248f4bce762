/*
 * Builds a small screen from a JSON template and checks that names written in the data reach the
 * code. ScreenWith fills in an operation name and an alignment name, Open parses the text and
 * instantiates it into the fixture's scene, and presses by pixel position or object path then
 * drive the button. The fixture registers ProbeScreen under its name before a template is parsed,
 * because the template asks for it as a component type.
 */
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/TemplateParser.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTesting.h"
#include "tests/ui/UiFixture.h"

namespace engine::test {
namespace {

// A screen behaviour whose close button is bound in data.
class ProbeScreen : public Behaviour {
public:
    // Static, so the count outlives the instance that _Close destroys; the fixture's constructor
    // sets it back to zero.
    static inline int closes = 0;
    void _Close() {
        ++closes;
        gameObject().SetActive(false);
        scene().Destroy(gameObject());
    }
};

// Panel stretches over the whole canvas, so Close, pinned to its top-right corner, covers pixels
// 660 to 780 by 460 to 580 on the 800 x 600 screen.
constexpr const char* kScreen = R"({
  "name": "CanvasProbe",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "fields": {"sortingOrder": 3}},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [400, 300]}},
    {"type": "GraphicRaycaster"},
    {"type": "ProbeScreen"}
  ],
  "children": [{
    "name": "Panel",
    "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
    "children": [
      {"name": "Close", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                             "anchoredPosition": [-10, -10], "sizeDelta": [60, 60]}},
        {"type": "Image", "fields": {"color": [1, 0, 0, 1]}},
        {"type": "Button", "fields": {"_target": {"ref": ""}, "_operation": "%OPERATION%"}}]},
      {"name": "Title", "components": [
        {"type": "RectTransform"},
        {"type": "Text", "fields": {"text": "Backpack", "alignment": "%ALIGNMENT%", "fontSize": 20}}]}
    ]
  }]
})";

std::string ScreenWith(std::string operation, std::string alignment) {
    std::string text = kScreen;
    // Both placeholders are 11 characters long, so renaming one means changing its count. The
    // placeholder must also be present: replace at npos throws.
    text.replace(text.find("%OPERATION%"), 11, operation);
    text.replace(text.find("%ALIGNMENT%"), 11, alignment);
    return text;
}

class ButtonData : public UiTest {
protected:
    ButtonData() {
        ClassRegistry::Global().Add<ProbeScreen>("ProbeScreen").Operation("_Close", &ProbeScreen::_Close);
        ProbeScreen::closes = 0;
    }
    GameObject* Open(const std::string& text) {
        std::vector<std::string> errors;
        auto data = ParseTemplate(text, "E/UI/CanvasProbe", "probe.json", errors);
        // The streamed front() is evaluated only when the check fails, that is, when there is an
        // error to show.
        EXPECT_TRUE(errors.empty()) << errors.front();
        // A template that did not parse gives a null screen, which callers must assert on before
        // using it.
        GameObject* screen = data ? Instantiate(*data, scene) : nullptr;
        Settle();
        return screen;
    }
};

TEST_F(ButtonData, BoundOperationRunsOnClickAndTheClosedScreenTakesNoMorePresses) {
    GameObject* screen = Open(ScreenWith("_Close", "MiddleCenter"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform().Find("Panel/Title")->gameObject().GetComponent<Text>()->alignment,
              TextAnchor::MiddleCenter);

    ui::PressAt(400, 300);  // on the panel, not the button
    EXPECT_EQ(ProbeScreen::closes, 0);
    // The scaler doubles 400 x 300 units: the button is 120 px square, 20 px in from the corner.
    ui::PressAt(700, 500);
    EXPECT_EQ(ProbeScreen::closes, 1);
    Settle();
    // The same pixel a frame later: the count staying at 1 shows that the closed screen is out of
    // reach.
    ui::PressAt(700, 500);
    EXPECT_EQ(ProbeScreen::closes, 1);
}

TEST_F(ButtonData, UnknownOperationIsLoggedAndCallsNothing) {
    GameObject* screen = Open(ScreenWith("_Missing", "UpperLeft"));
    ASSERT_NE(screen, nullptr);
    LogCapture log;
    // Asserted, because a press that never reached the button would also leave the count at zero
    // and prove nothing.
    ASSERT_TRUE(ui::PressPath("CanvasProbe/Panel/Close"));
    EXPECT_EQ(ProbeScreen::closes, 0);
    EXPECT_TRUE(log.contains("_Missing")) << (log.messages().empty() ? "" : log.messages().front());
}

TEST_F(ButtonData, MisspelledEnumNameIsReportedWithItsField) {
    std::vector<std::string> errors;
    ParseTemplate(ScreenWith("_Close", "Centre"), "E/UI/CanvasProbe", "probe.json", errors);
    // Stops the test on any other count, so front() below has an element to read.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("alignment"), std::string::npos) << errors.front();
}

}  // namespace
}  // namespace engine::test
