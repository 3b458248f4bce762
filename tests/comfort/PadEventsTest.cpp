// A game controller's events pushed through SDL's real queue: each pad button does what its key
// does, the sticks arrive upright, and the HUD's letters switch to the device used last.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/InputMap.h"
#include "engine/platform/sdl/SdlInput.h"
#include "game/core/PlayerActions.h"
#include "game/player/KeyGlyph.h"

namespace {

using engine::Input;
using engine::InputMap;
using engine::PadAxis;
namespace actions = game::actions;

// Events go through SDL's own queue, so a test covers the translation in SdlInput as well as the
// static Input state it writes. A test pushes first and calls Frame afterwards, because nothing
// reaches Input until the queue is drained.
class PadEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Whatever is already queued is dropped, so that the first Frame handles just what the
        // test pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Input's state is static and outlives the fixture, so it is cleared before the bindings
        // are defined and again in TearDown.
        Input::Reset();
        actions::DefinePlayerActions();
    }
    void TearDown() override {
        Input::Reset();
        SDL_Quit();
    }
    // BeginFrame comes before the polling, so the presses and releases read afterwards belong to
    // this frame.
    void Frame() {
        Input::BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) input.Handle(e);
    }
    static void PushPad(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = button;
        SDL_PushEvent(&e);
    }
    // The key is given by scancode alone, so it has to be recognised by its position and not by
    // the layout's keycode.
    static void PushKey(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
    static void PushAxis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        SDL_PushEvent(&e);
    }

    engine::SdlInput input{nullptr};
};

TEST_F(PadEventsTest, EachPadButtonDoesWhatItsKeyDoes) {
    struct Case {
        std::string_view action;
        SDL_Scancode key;
        Uint8 pad;
    };
    const Case cases[] = {
        {actions::kUse, SDL_SCANCODE_E, SDL_CONTROLLER_BUTTON_A},
        {actions::kDrop, SDL_SCANCODE_G, SDL_CONTROLLER_BUTTON_X},
        {actions::kBackpack, SDL_SCANCODE_U, SDL_CONTROLLER_BUTTON_Y},
        {actions::kCrouch, SDL_SCANCODE_C, SDL_CONTROLLER_BUTTON_B},
        {actions::kSettings, SDL_SCANCODE_P, SDL_CONTROLLER_BUTTON_START},
        {actions::kQuickUse, SDL_SCANCODE_Q, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    };
    for (const Case& c : cases) {
        // The key goes first and then the pad, and both must give the same answers. Press and
        // release sit in separate frames, because Down and Up are each checked for the frame just
        // polled.
        for (bool pad : {false, true}) {
            SCOPED_TRACE(std::string(c.action) + (pad ? " by pad" : " by key"));
            pad ? PushPad(c.pad, true) : PushKey(c.key, true);
            Frame();
            EXPECT_TRUE(InputMap::Down(c.action));
            EXPECT_TRUE(InputMap::Held(c.action));
            pad ? PushPad(c.pad, false) : PushKey(c.key, false);
            Frame();
            EXPECT_TRUE(InputMap::Up(c.action));
            EXPECT_FALSE(InputMap::Held(c.action));
            // No other action fired.
            for (const engine::ActionBinding& other : InputMap::bindings()) {
                // This runs in the release frame, so an action sharing the same key or button
                // would show its own Up here.
                if (other.action != c.action) {
                    EXPECT_FALSE(InputMap::Up(other.action)) << other.action;
                }
            }
        }
    }
}

// SDL counts a stick's downward direction as positive and Input counts it as negative, so the
// vertical axes change sign. The raw range is lopsided, yet both ends must land on exactly 1:
// dividing -32768 by 32767 would give 1.00003 in size, which EXPECT_FLOAT_EQ rejects.
TEST_F(PadEventsTest, SticksArriveUprightAndTriggersFromZero) {
    PushAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away from the player
    PushAxis(SDL_CONTROLLER_AXIS_RIGHTX, 16384);
    PushAxis(SDL_CONTROLLER_AXIS_RIGHTY, 32767);  // pulled back
    PushAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Frame();
    EXPECT_FLOAT_EQ(Input::padAxis(PadAxis::LeftY), 1.0f);
    // 16384 / 32767 is 0.50002 and 16384 / 32768 is 0.5; the tolerance accepts either divisor.
    EXPECT_NEAR(Input::padAxis(PadAxis::RightX), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Input::padAxis(PadAxis::RightY), -1.0f);
    EXPECT_FLOAT_EQ(Input::padAxis(PadAxis::RightTrigger), 1.0f);
    // Axes hold their value until the pad reports a new one.
    Frame();
    EXPECT_FLOAT_EQ(Input::padAxis(PadAxis::LeftY), 1.0f);
}

// The pad's A is never released here, so a button that is merely still down must not take the
// letters back from the keyboard.
TEST_F(PadEventsTest, LettersFollowTheDeviceTouchedLastButNotAStickAtRest) {
    PushPad(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_EQ(game::GlyphFor(actions::kUse, Input::lastDevice()), "A");
    // W is not the key bound to kUse, so the letter changes because of the device and not because
    // of the action.
    PushKey(SDL_SCANCODE_W, true);
    Frame();
    EXPECT_EQ(game::GlyphFor(actions::kUse, Input::lastDevice()), "E");
    // 3000 of 32767 is about 0.09 of full travel, too little to count as a touch; the 30000
    // further down is about 0.92 and switches the device without any button.
    PushAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // drift of a stick nobody holds
    Frame();
    EXPECT_EQ(game::GlyphFor(actions::kUse, Input::lastDevice()), "E");
    PushAxis(SDL_CONTROLLER_AXIS_RIGHTX, 30000);
    Frame();
    EXPECT_EQ(game::GlyphFor(actions::kUse, Input::lastDevice()), "A");
}

// Unplugging the last pad lets go of whatever it held, so nothing stays pressed or pushed.
TEST_F(PadEventsTest, TheLastPadGoneReleasesItsButtonsAndCentresItsSticks) {
    Input::SetPadsConnected(1);
    PushPad(SDL_CONTROLLER_BUTTON_B, true);
    PushAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    Frame();
    ASSERT_TRUE(InputMap::Held(actions::kCrouch));
    // The new frame opens before the pad goes, so the release made by SetPadsConnected falls
    // inside it and Up can report it. No event is polled, which leaves the drop from 1 pad to 0 as
    // the one cause.
    Input::BeginFrame();
    Input::SetPadsConnected(0);
    EXPECT_FALSE(InputMap::Held(actions::kCrouch));
    EXPECT_TRUE(InputMap::Up(actions::kCrouch));
    EXPECT_EQ(Input::padAxis(PadAxis::LeftY), 0.0f);
}

}  // namespace
