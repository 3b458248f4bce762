/*
 * Drives two on-screen sticks with simulated touches and checks the direction they report, where
 * the knob sits and where the base lies on screen. The fixture puts both sticks on one canvas and
 * runs a frame, so a test starts with their components started. From there a test queues touch
 * phases, pumps the input so the sticks see them, and reads the result. Directions and knob
 * offsets are read straight after the pump, while screen rectangles are read only after a layout
 * has been run.
 */
#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTesting.h"
#include "tests/ui/UiFixture.h"

namespace engine::test {
namespace {

// Touch areas split the 800 x 600 screen: walking stick on the left half, look stick on the
// right. Each base is 200 units wide (radius 100), the fixed one centred at (200, 200).
class Joysticks : public UiTest {
protected:
    // Builds the whole hierarchy before adding the stick: a touch area of half the screen, the
    // base inside it and the knob inside the base. The base starts at (100, 100) in the area and
    // is 200 wide, so its centre is at (200, 200) from the area's corner.
    template <class Stick>
    Stick& MakeStick(GameObject& canvas, const char* name, glm::vec2 areaPosition) {
        GameObject& area = Box(canvas, name, areaPosition, {400, 600});
        area.AddComponent<Image>().color = glm::vec4(0.0f);  // invisible, still a touch area
        GameObject& base = Box(area, "Base", {100, 100}, {200, 200});
        base.AddComponent<Image>();
        GameObject& knob = CreateUiObject(base, "Handle");
        knob.GetComponent<RectTransform>()->sizeDelta = {80, 80};
        auto& stick = area.AddComponent<Stick>();
        stick.background = base.GetComponent<RectTransform>();
        stick.handle = knob.GetComponent<RectTransform>();
        return stick;
    }
    Joysticks() {
        GameObject& canvas = CreateScreenCanvas(scene, "Hud", 0);
        walk = &MakeStick<FixedJoystick>(canvas, "Walk", {0, 0});
        look = &MakeStick<DynamicJoystick>(canvas, "Look", {400, 0});
        Settle();
    }
    // Pumps after a single phase, so the phase gets an input frame of its own. Tests that need
    // several events in the same frame call Input directly and pump once afterwards.
    static void Touch(void (*phase)(int, glm::vec2), int finger, glm::vec2 at) {
        phase(finger, at);
        ui::PumpInput();
    }
    // Reads the laid-out rectangle, so a layout must run between moving the base and calling this.
    static glm::vec2 BaseCentre(Joystick& stick) { return stick.background->screenRect().center(); }
    FixedJoystick* walk = nullptr;
    DynamicJoystick* look = nullptr;
};

void ExpectVec(glm::vec2 actual, glm::vec2 expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << label;
}

TEST_F(Joysticks, FixedStickDirectionIsClampedToTheUnitCircleAndReleasesToZero) {
    struct Case {
        const char* label;
        glm::vec2 finger;
        glm::vec2 expected;
    };
    // The diagonal case puts the finger (200, 200) away from the centre, a length of about 283
    // against a radius of 100. Clamping keeps the angle and cuts the length to 1, which leaves
    // sqrt(0.5), about 0.707, on each axis.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {"centre", {200, 200}, {0, 0}},
        {"half right", {250, 200}, {0.5f, 0}},
        {"full down", {200, 100}, {0, -1}},
        {"far right, outside the area too", {700, 200}, {1, 0}},
        {"far left off screen", {-300, 200}, {-1, 0}},
        {"diagonal past the rim", {400, 400}, {d, d}},
    };
    for (const Case& c : cases) {
        // A case starts with a press at the base's centre and ends with a release, so none
        // inherits a held finger. The press also ties the finger to this stick, which is why a
        // move to x 700, over the other stick's area, still steers it.
        Touch(Input::TouchDown, 1, {200, 200});
        Touch(Input::TouchMove, 1, c.finger);
        ExpectVec(walk->direction(), c.expected, c.label);
        // The knob's offset is the direction times the radius of 100: a finger at (250, 200) gives
        // (0.5, 0) and moves the knob 50 units right.
        ExpectVec(walk->handle->anchoredPosition, c.expected * 100.0f, c.label);
        // The small allowance is for rounding when a diagonal is normalised.
        EXPECT_LE(glm::length(walk->direction()), 1.0f + 1e-5f) << c.label;
        Touch(Input::TouchUp, 1, c.finger);
        ExpectVec(walk->direction(), {0, 0}, c.label);
        ExpectVec(walk->handle->anchoredPosition, {0, 0}, c.label);
    }
}

TEST_F(Joysticks, DynamicStickAppearsUnderTheFingerFollowsItAndHidesOnRelease) {
    GameObject& base = look->background->gameObject();
    EXPECT_FALSE(base.activeSelf());
    Touch(Input::TouchDown, 2, {600, 300});
    EXPECT_TRUE(base.activeSelf());
    // The press has moved the base, and the layout brings its screen rectangle up to date before
    // the centre is read.
    scene.system<UiSystem>().LayOut();
    ExpectVec(BaseCentre(*look), {600, 300}, "base under the finger");
    ExpectVec(look->direction(), {0, 0}, "no direction at the landing point");

    Touch(Input::TouchMove, 2, {650, 300});
    ExpectVec(look->direction(), {0.5f, 0}, "half a radius right");
    // The finger is 300 below the landing point. The base stays one radius behind it, so it moves
    // 300 - 100 = 200 down, from y 300 to y 100.
    Touch(Input::TouchMove, 2, {600, 0});  // three radii down: the base is dragged two
    ExpectVec(look->direction(), {0, -1}, "dragged past the rim");
    scene.system<UiSystem>().LayOut();
    ExpectVec(BaseCentre(*look), {600, 100}, "base followed the finger");

    Touch(Input::TouchUp, 2, {600, 0});
    ExpectVec(look->direction(), {0, 0}, "released");
    EXPECT_FALSE(base.activeSelf());
}

TEST_F(Joysticks, DragFlagIsRaisedPerDragAndLoweredOnPressAndRelease) {
    std::string flags;
    look->onDragFlag = [&](bool moved) { flags += moved ? "T" : "F"; };
    Touch(Input::TouchDown, 4, {600, 300});
    Touch(Input::TouchMove, 4, {610, 300});
    Input::TouchMove(4, {620, 300});  // two moves in one input frame make one drag
    Input::TouchMove(4, {630, 300});
    ui::PumpInput();
    ui::PumpInput();  // a still finger is no drag
    Touch(Input::TouchUp, 4, {630, 300});
    // F for the press, T for the move to 610, one T for the two moves pumped together, nothing for
    // the pump without movement, and F for the release.
    EXPECT_EQ(flags, "FTTF");
}

TEST_F(Joysticks, EachStickFollowsItsOwnFingerAndCodeReleaseLetsGo) {
    Touch(Input::TouchDown, 1, {200, 200});
    Touch(Input::TouchDown, 2, {600, 300});
    Touch(Input::TouchDown, 3, {150, 200});  // a second finger on the walking stick is ignored
    // The three moves are pumped together, so the sticks must tell fingers apart within one input
    // frame. If finger 3 steered the walking stick, the direction would be (0, -1) instead of (1,
    // 0).
    Input::TouchMove(1, {300, 200});
    Input::TouchMove(2, {600, 350});
    Input::TouchMove(3, {200, 100});
    ui::PumpInput();
    ExpectVec(walk->direction(), {1, 0}, "walk follows finger 1");
    ExpectVec(look->direction(), {0, 0.5f}, "look follows finger 2");

    // Release takes effect at once: direction and knob are checked without another pump. Finger 1
    // is still down at this point.
    walk->Release();
    ExpectVec(walk->direction(), {0, 0}, "released from code");
    ExpectVec(walk->handle->anchoredPosition, {0, 0}, "handle back in the centre");
    // This position would give (0, 1) if the stick still held finger 1.
    Touch(Input::TouchMove, 1, {200, 300});
    ExpectVec(walk->direction(), {0, 0}, "the old finger no longer steers");
    ExpectVec(look->direction(), {0, 0.5f}, "the other stick is untouched");

    // Both fingers that landed on the walking stick are lifted first, so the press by finger 5 is
    // the only one left on it.
    Touch(Input::TouchUp, 1, {200, 300});
    Touch(Input::TouchUp, 3, {200, 100});
    Touch(Input::TouchDown, 5, {200, 200});
    Touch(Input::TouchMove, 5, {200, 250});
    ExpectVec(walk->direction(), {0, 0.5f}, "a new press steers again");
}

// In a mirrored layout (Arabic) the sticks change sides with the rest of the canvas, and the knob
// and a dynamic base still land and move under the finger on screen.
TEST_F(Joysticks, InAMirroredLayoutTheKnobAndBaseStayUnderTheFinger) {
    Text::SetDefaultLanguage("Arabic");
    // The new language reaches the rectangles through a layout. The stick centred 200 from the
    // left edge then lies 200 from the right edge, at 800 - 200 = 600.
    scene.system<UiSystem>().LayOut();
    ExpectVec(BaseCentre(*walk), {600, 200}, "the fixed stick moved to the right half");
    Touch(Input::TouchDown, 1, {600, 200});
    Touch(Input::TouchMove, 1, {650, 250});
    scene.system<UiSystem>().LayOut();
    // The finger is 50 right and 50 up on screen. Directions are not mirrored, so x stays
    // positive, and the length of about 0.707 is inside the unit circle and is not clamped.
    ExpectVec(walk->direction(), {0.5f, 0.5f}, "fixed stick direction as on screen");
    ExpectVec(walk->handle->screenRect().center(), {650, 250}, "knob under the finger");
    Touch(Input::TouchUp, 1, {650, 250});

    // The dynamic stick's area now covers x 0 to 400, so a press at 150 belongs to it. The later
    // move to 450 leaves that area, but the finger keeps steering.
    Touch(Input::TouchDown, 2, {150, 300});
    scene.system<UiSystem>().LayOut();
    ExpectVec(BaseCentre(*look), {150, 300}, "dynamic base under the finger");
    Touch(Input::TouchMove, 2, {450, 300});  // three radii right: the base is dragged two
    scene.system<UiSystem>().LayOut();
    ExpectVec(look->direction(), {1, 0}, "dragged past the rim");
    ExpectVec(BaseCentre(*look), {350, 300}, "base followed the finger");
    ExpectVec(look->handle->screenRect().center(), {450, 300}, "knob under the finger");
    Touch(Input::TouchUp, 2, {450, 300});
    // The language is set through a static call and not on the scene, so it is put back for the
    // tests that follow.
    Text::SetDefaultLanguage("en");
}

}  // namespace
}  // namespace engine::test
