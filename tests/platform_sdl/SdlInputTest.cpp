// Events are pushed into SDL's real queue and polled back, as a window would deliver them.
#include <gtest/gtest.h>

#include <vector>

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/sdl/SdlInput.h"

namespace engine {
namespace {

// Each test queues events with the Push helpers, then calls Frame to drain the queue through
// `input` and checks the static Input model. Coordinates are easiest to follow with the 200 by 100
// screen in mind: window y counts down from the top and the engine's counts up from the bottom, so
// y becomes 100 - y.
class SdlInputTest : public ::testing::Test {
protected:
    // The flush drops whatever SDL queued during start-up, so that the first Frame sees only the
    // test's own events. Input and Screen keep static state that outlives a fixture, so both are
    // set again for every test.
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::Reset();
        Screen::SetSize(200, 100);
    }
    void TearDown() override { SDL_Quit(); }

    // One input frame: the model turns over, then the queued events are applied.
    std::vector<WindowSignal> Frame() {
        // This has to come before the polling: it clears the last frame's edges and movement, and
        // run afterwards it would wipe out what the events had just set.
        Input::BeginFrame();
        std::vector<WindowSignal> signals;
        SDL_Event e;
        while (SDL_PollEvent(&e)) signals.push_back(input.Handle(e));
        return signals;
    }

    // Only the scancode is filled in, so the mapping under test has to go by physical key and not
    // by keycode. SDL copies the event into its queue, so the local may go out of scope.
    static void PushKey(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
    // Takes SDL's own convention, where a positive dy moves down the window. A `which` of 0 stands
    // for an ordinary mouse; SDL_TOUCH_MOUSEID marks motion that SDL made up from a finger.
    static void PushMotion(int x, int y, int dx, int dy, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        SDL_PushEvent(&e);
    }
    static void PushButton(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // x and y are fractions of the window from 0 to 1, as SDL reports fingers, and not pixels like
    // the mouse helpers take.
    static void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    // No window is behind it; the tests reach it through Handle alone. GoogleTest builds a new
    // fixture for each test, so the mouse-as-touch switch set in one test is off again in the
    // next.
    SdlInput input{nullptr};
};

TEST_F(SdlInputTest, GameKeysArePressedHeldAndReleased) {
    struct Case {
        SDL_Scancode code;
        Key key;
    };
    // Both ends of the digit and function-key rows are here. SDL numbers its digit scancodes 1 to
    // 9 and then 0, so a mapping that counted upwards from 0 would fail on Num0 or Num9.
    const Case cases[] = {
        {SDL_SCANCODE_E, Key::E},
        {SDL_SCANCODE_G, Key::G},
        {SDL_SCANCODE_U, Key::U},
        {SDL_SCANCODE_P, Key::P},
        {SDL_SCANCODE_C, Key::C},
        {SDL_SCANCODE_Q, Key::Q},
        {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_D, Key::D},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_F1, Key::F1},
        {SDL_SCANCODE_0, Key::Num0},
        {SDL_SCANCODE_9, Key::Num9},
        {SDL_SCANCODE_F12, Key::F12},
    };
    // Each key takes three frames: press, auto-repeat, release. The release also leaves the model
    // clean for the next case.
    for (const Case& c : cases) {
        PushKey(c.code, true);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.code);
        PushKey(c.code, true, true);  // the keyboard's auto-repeat is not a new press
        Frame();
        EXPECT_TRUE(Input::GetKey(c.key) && !Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.code);
        PushKey(c.code, false);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GetScancodeName(c.code);
    }
}

// At a low frame rate a quick tap's press and release both arrive before the next frame.
TEST_F(SdlInputTest, TapBetweenTwoFramesIsPressedAndReleasedInTheNextFrame) {
    // Both events go through one Frame, so the press edge must survive the release that follows
    // it. Storing only the latest state would lose the tap.
    for (const auto& [code, key] : {std::pair{SDL_SCANCODE_E, Key::E}, std::pair{SDL_SCANCODE_F1, Key::F1}}) {
        PushKey(code, true);
        PushKey(code, false);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(key));
        EXPECT_TRUE(Input::GetKeyUp(key));
        // The key is up once the queue is drained, so it does not count as held although both
        // edges are set.
        EXPECT_FALSE(Input::GetKey(key));
        Frame();
        EXPECT_FALSE(Input::GetKeyDown(key) || Input::GetKeyUp(key)) << "a tap gives one edge of each";
    }
    PushButton(SDL_BUTTON_LEFT, true, 10, 10);
    PushButton(SDL_BUTTON_LEFT, false, 10, 10);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, MouseMotionAddsUpWithUpPositive) {
    // Deltas add up while the position is simply the latest one: x is 3 + 2 = 5, y is -(4 - 10) =
    // 6, and the pointer ends at 12 across and 100 - 12 = 88 up.
    PushMotion(10, 10, 3, 4);
    PushMotion(12, 12, 2, -10);
    Frame();
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(5, 6));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(12, 88));  // bottom-left origin
    Frame();
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(0, 0));
}

TEST_F(SdlInputTest, MouseButtonsUseTheEngineNumbering) {
    // SDL counts left 1, middle 2, right 3, while the engine has left 0 and right 1. Just
    // subtracting one would report the right button as 2, which the check on button 2 catches.
    PushButton(SDL_BUTTON_LEFT, true, 5, 5);
    PushButton(SDL_BUTTON_RIGHT, true, 5, 5);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(2));
    // Without SetMouseAsTouch a click makes no finger.
    EXPECT_TRUE(Input::touches().empty());
}

// The phone controls on a desktop: press, drag and release the left button as one finger.
TEST_F(SdlInputTest, MouseActsAsAFingerOnMobile) {
    input.SetMouseAsTouch(true);
    PushButton(SDL_BUTTON_LEFT, true, 20, 30);
    Frame();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].fingerId, SdlInput::kMouseFinger);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    // 30 down from the top of a 100 high screen is 70 up from the bottom.
    EXPECT_EQ(Input::touches()[0].position, glm::vec2(20, 70));
    // The press is used up by the finger; reporting it as a button too would make one click act
    // twice.
    EXPECT_FALSE(Input::GetMouseButton(0));

    // The pointer goes from y 30 to y 20, which is 10 upwards, so the finger's delta is (6, 10).
    PushMotion(26, 20, 6, -10);
    Frame();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touches()[0].deltaPosition, glm::vec2(6, 10));
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(0, 0));  // no camera turn from the pointer

    PushButton(SDL_BUTTON_LEFT, false, 26, 20);
    Frame();
    // A lifted finger stays in the list for the frame in which it ends, so that game code can see
    // the Ended phase, and is gone after the next BeginFrame.
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    PushMotion(40, 40, 14, 20);  // hovering moves no finger
    Frame();
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(SdlInputTest, FingersBecomeTouchesInPixels) {
    PushFinger(SDL_FINGERDOWN, 3, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 4, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(Input::touches().size(), 2u);
    // 0.25 of 200 is 50 across; 0.25 of 100 is 25 down, which is 75 up.
    EXPECT_EQ(Input::touches()[0].position, glm::vec2(50, 75));
    PushFinger(SDL_FINGERMOTION, 3, 0.3f, 0.25f);
    PushFinger(SDL_FINGERUP, 4, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
    // Finger 4 keeps its second place while it ends, so the index still refers to the same finger
    // as in the frame before.
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Ended);
}

// SDL also reports a touch as a mouse: counting both would press twice.
TEST_F(SdlInputTest, MouseCopiesOfTouchesAreIgnored) {
    // The same calls as for a real mouse except for `which`, so that field alone must decide that
    // the events are dropped.
    PushButton(SDL_BUTTON_LEFT, true, 5, 5, SDL_TOUCH_MOUSEID);
    PushMotion(9, 9, 4, 4, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(0, 0));
}

TEST_F(SdlInputTest, WindowChangesAreReportedToTheLoop) {
    struct Case {
        Uint32 type;
        Uint8 windowEvent;
        WindowSignal expected;
    };
    // SDL_QUIT carries no window event, hence its 0. Closing the window and quitting the
    // application both have to end in the same signal.
    const Case cases[] = {
        {SDL_QUIT, 0, WindowSignal::Quit},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, WindowSignal::FocusLost},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, WindowSignal::FocusGained},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, WindowSignal::Minimised},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, WindowSignal::Restored},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, WindowSignal::Resized},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE, WindowSignal::Quit},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        e.window.event = c.windowEvent;
        SDL_PushEvent(&e);
        // The whole list is compared, so an extra signal fails the test as much as a wrong one.
        EXPECT_EQ(Frame(), std::vector<WindowSignal>{c.expected}) << static_cast<int>(c.windowEvent);
    }
}

}  // namespace
}  // namespace engine
