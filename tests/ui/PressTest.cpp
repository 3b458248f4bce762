/*
 * Checks which button receives a click when canvases and buttons overlap, and which sequences of
 * press, move and release count as a click. A case builds the same set of buttons in a new scene,
 * settles it, sends input and compares the names collected by the counting buttons with the
 * expected string. One test varies the scene and the screen size and uses a ready-made press,
 * while the other keeps the scene fixed and plays input step by step, one engine frame per step.
 */
#include <functional>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiTesting.h"
#include "tests/ui/UiFixture.h"

namespace engine::test {
namespace {

// Two canvases: "Top" (order 5, created first) with "High" over the middle of "Under" on
// "Base" (order 0); "Base" also has "Left" and its later, overlapping sibling "Later".
class Presses : public UiTest {
public:
    // Takes the scene as an argument because the tests rebuild the layout in a new one for every
    // case, which also points top, base and high at the new objects. The members are public
    // because the case lambdas reach them through a Presses reference, which protected access
    // would not allow from a derived test class.
    void Build(Scene& target) {
        top = &CreateScreenCanvas(target, "Top", 5);
        base = &CreateScreenCanvas(target, "Base", 0);
        // High covers x 300 to 500 and y 200 to 400, entirely inside Under, which covers 200 to
        // 600 and 100 to 500. Left and Later share the square from 50 to 100.
        high = &CountingButton(*top, "High", {300, 200}, {200, 200});
        CountingButton(*base, "Under", {200, 100}, {400, 400});
        CountingButton(*base, "Left", {0, 0}, {100, 100});
        CountingButton(*base, "Later", {50, 50}, {100, 100});
    }
    GameObject* top = nullptr;
    GameObject* base = nullptr;
    GameObject* high = nullptr;
};

TEST_F(Presses, TopmostRaycastTargetTakesThePress) {
    // The point is in screen pixels, and clicked holds button names each followed by a space, or
    // nothing when no button may react. On the 1600 x 1200 screen one unit is two pixels, so (180,
    // 180) is unit (90, 90), where Left and Later overlap; read as units it would miss every
    // button.
    struct Case {
        const char* label;
        std::function<void(Presses&)> change;
        glm::vec2 screen;
        glm::vec2 point;
        const char* clicked;
    };
    const Case cases[] = {
        {"higher sorting order wins though created first", nullptr, {800, 600}, {400, 300}, "High "},
        {"lower canvas where the upper has nothing", nullptr, {800, 600}, {250, 150}, "Under "},
        {"later sibling is over the earlier", nullptr, {800, 600}, {75, 75}, "Later "},
        {"earlier sibling where it is alone", nullptr, {800, 600}, {25, 25}, "Left "},
        {"nothing under the point", nullptr, {800, 600}, {700, 550}, ""},
        {"scaled screen: units scale to pixels", nullptr, {1600, 1200}, {180, 180}, "Later "},
        {"scaled screen: upper canvas", nullptr, {1600, 1200}, {800, 600}, "High "},
        {"full-screen overlay swallows the press",
         [](Presses& t) {
             // The overlay has an image but no button, so it takes the press as the topmost target
             // and no click is recorded.
             GameObject& overlay = CreateScreenCanvas(t.high->scene(), "Overlay", 99);
             overlay.AddComponent<Image>().color = {0, 0, 0, 1};
         },
         {800, 600},
         {400, 300},
         ""},
        {"hidden button is not pressed, the one beneath is",
         [](Presses& t) { t.high->SetActive(false); },
         {800, 600},
         {400, 300},
         "Under "},
        {"canvas without a raycaster lets presses through",
         [](Presses& t) { t.top->GetComponent<GraphicRaycaster>()->setEnabled(false); },
         {800, 600},
         {400, 300},
         "Under "},
        {"button that is not interactable swallows the press",
         [](Presses& t) { t.high->GetComponent<Button>()->interactable = false; },
         {800, 600},
         {400, 300},
         ""},
        {"a pressable label on a button presses the button",
         [](Presses& t) {
             GameObject& label = CreateUiObject(*t.high, "Label");
             label.AddComponent<Text>().raycastTarget = true;
         },
         {800, 600},
         {400, 300},
         "High "},
    };
    for (const Case& c : cases) {
        // Set for every case and before the canvases are built, so the doubled screen does not
        // carry over into the cases after it.
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Build(engine.NewEmptyScene(c.label));
        // The change is made before Settle, so the frame run there already sees the altered scene
        // when the press arrives.
        if (c.change) c.change(*this);
        Settle();
        clicks.clear();
        ui::PressAt(c.point);
        EXPECT_EQ(clicks, c.clicked) << c.label;
    }
}

TEST_F(Presses, ClickNeedsReleaseOverThePressedButton) {
    // Down, Move and Up are phases of one touch, while the mouse steps set the cursor position and
    // then button 0. Lock ignores its point.
    enum Step { Down, Move, Up, MouseDown, MouseUp, MouseTap, Lock };
    struct Case {
        const char* label;
        std::vector<std::pair<Step, glm::vec2>> steps;
        const char* clicked;
    };
    // onUnder is on Under but outside High, and offAll is outside all four buttons.
    const glm::vec2 onHigh{400, 300}, offAll{750, 580}, onUnder{250, 150};
    const Case cases[] = {
        {"released outside", {{Down, onHigh}, {Move, offAll}, {Up, offAll}}, ""},
        {"dragged out and back", {{Down, onHigh}, {Move, offAll}, {Move, onHigh}, {Up, onHigh}}, "High "},
        {"released over another button", {{Down, onHigh}, {Move, onUnder}, {Up, onUnder}}, ""},
        {"pressed on nothing, released on a button", {{Down, offAll}, {Move, onHigh}, {Up, onHigh}}, ""},
        {"mouse click", {{MouseDown, onHigh}, {MouseUp, onHigh}}, "High "},
        {"mouse click pressed and released between two frames", {{MouseTap, onHigh}}, "High "},
        {"locked cursor does not press", {{Lock, onHigh}, {MouseDown, onHigh}, {MouseUp, onHigh}}, ""},
    };
    for (const Case& c : cases) {
        Build(engine.NewEmptyScene(c.label));
        Settle();
        clicks.clear();
        for (const auto& [step, point] : c.steps) {
            switch (step) {
                case Down:
                    Input::TouchDown(3, point);
                    break;
                case Move:
                    Input::TouchMove(3, point);
                    break;
                case Up:
                    Input::TouchUp(3, point);
                    break;
                case MouseDown:
                case MouseUp:
                    Input::SetMousePosition(point);
                    // The position is set first, so the button changes state at the step's own
                    // point.
                    Input::SetMouseButton(0, step == MouseDown);
                    break;
                case MouseTap:
                    Input::SetMousePosition(point);
                    // Both changes happen before the frame runs, so the click must be recognised
                    // even though no frame sees the button held.
                    Input::SetMouseButton(0, true);
                    Input::SetMouseButton(0, false);
                    break;
                case Lock:
                    Input::SetCursorLocked(true);
                    break;
            }
            // A frame after each step lets the interface handle it before the next one arrives.
            engine.Frame(1.0f / 60.0f);
        }
        // Resets the input so that a cursor lock or a held button does not reach the next case or
        // test.
        Input::Reset();
        EXPECT_EQ(clicks, c.clicked) << c.label;
    }
}

}  // namespace
}  // namespace engine::test
