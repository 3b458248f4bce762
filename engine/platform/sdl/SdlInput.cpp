/*
 * Feeds SDL events into the static Input model and hands window events back to the caller as
 * signals. Handle sorts each event by type: keys, buttons and axes are translated to engine
 * values, and pointer and finger positions are turned into Screen pixels with y growing upwards.
 * Controllers are opened and closed as their device events arrive, and the map of open ones gives
 * the connected count. SyncCursor runs the other way, taking the lock and visibility the model
 * asks for to SDL.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/sdl/SdlKeys.h"

namespace engine {
namespace {

// SDL numbers buttons 1 left, 2 middle, 3 right; the engine 0 left, 1 right, 2 middle.
int EngineButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

PadButton FromControllerButton(Uint8 button) {
    // SDL's face letters become compass places: A is South, B East, X West and Y North. Buttons
    // not listed become None.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return PadButton::None;
    }
}

// SDL's sticks grow downwards and its axes run -32768..32767; the engine's sticks grow upwards.
void ApplyControllerAxis(Uint8 axis, Sint16 raw) {
    // Full deflection, 32767, becomes 1.0 and 16384 about 0.5. Only the two Y axes change sign
    // below; triggers rest at 0 and grow to 1, so they pass as they are.
    const float v = static_cast<float>(raw) / 32767.0f;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            Input::SetPadAxis(PadAxis::LeftX, v);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            Input::SetPadAxis(PadAxis::LeftY, -v);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            Input::SetPadAxis(PadAxis::RightX, v);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            Input::SetPadAxis(PadAxis::RightY, -v);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            Input::SetPadAxis(PadAxis::LeftTrigger, v);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            Input::SetPadAxis(PadAxis::RightTrigger, v);
            break;
        default:
            break;
    }
}

WindowSignal FromWindowEvent(Uint8 kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowSignal::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowSignal::FocusGained;
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowSignal::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
            return WindowSignal::Restored;
        // SDL sends this for every size change, by the user or by the program, while
        // SDL_WINDOWEVENT_RESIZED leaves out the program's own. Listening to this one alone covers
        // both without handling a resize twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return WindowSignal::Resized;
        case SDL_WINDOWEVENT_CLOSE:
            return WindowSignal::Quit;
        default:
            return WindowSignal::None;
    }
}

}  // namespace

// Scales window units to Screen pixels, then flips y. With an 800x600 window and a 1600x1200
// Screen the scale is 2, so (100, 50) becomes (200, 1200 - 100) = (200, 1100).
glm::vec2 SdlInput::ToPixels(glm::vec2 p) const {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    int ww = 0, wh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    // A null window, or one reporting a zero side, gives a scale of 1 instead of a division by
    // zero.
    const glm::vec2 scale = ww > 0 && wh > 0 ? screen / glm::vec2(ww, wh) : glm::vec2(1.0f);
    return {p.x * scale.x, screen.y - p.y * scale.y};
}

// SDL gives fingers as fractions of the window measured from the top left, so no window size is
// needed: (0.25, 0.25) on a 1600x1200 Screen becomes (400, 900).
glm::vec2 SdlInput::FingerToPixels(float x, float y) const {
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

void SdlInput::HandleMouseButton(const SDL_Event& e, bool down) {
    const glm::vec2 at = ToPixels({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
    // The press carries its own position, so the pointer is moved there before the button changes,
    // even if no motion event came first.
    Input::SetMousePosition(at);
    if (!mouseAsTouch_) {
        Input::SetMouseButton(EngineButton(e.button.button), down);
        return;
    }
    // A single finger stands for the mouse, so the other buttons have nothing to act on in this
    // mode.
    if (e.button.button != SDL_BUTTON_LEFT) return;
    if (down) {
        Input::TouchDown(kMouseFinger, at);
    } else {
        Input::TouchUp(kMouseFinger, at);
    }
    // Lets Handle tell a drag from a hover: motion becomes a touch move only while this is set.
    mouseFingerDown_ = down;
}

// Failing to start controller support is only logged; keyboard, mouse and touch work without it.
// The result is kept so the destructor gives back only a subsystem that was really started.
SdlInput::SdlInput(SDL_Window* window) : window_(window) {
    controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersStarted_) LogWarning("Input", "no game controller support: {}", SDL_GetError());
}

SdlInput::~SdlInput() {
    // Controllers are closed while their subsystem is still running, before it is quit below.
    for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    Input::SetPadsConnected(0);
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Takes a device index, which can shift as pads come and go, and files the controller under its
// instance id, which stays the same while it is connected and is what the removal event carries.
void SdlInput::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts opens, so opening a pad that is already open returns the same controller with one
    // more reference. When the id is already in the map, this close drops just that extra
    // reference and the first stays valid.
    if (!controllers_.emplace(id, controller).second) SDL_GameControllerClose(controller);
    Input::SetPadsConnected(static_cast<int>(controllers_.size()));
}

void SdlInput::CloseController(int instanceId) {
    const auto it = controllers_.find(instanceId);
    // A pad that never opened still gets a removal event; there is nothing to close for it.
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    Input::SetPadsConnected(static_cast<int>(controllers_.size()));
}

// Returns something other than None only for a quit request or a window event that maps to a
// signal; input events act on the model and return None.
WindowSignal SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // The same field means two things: a device index when a pad is added, an instance id
            // when one is removed.
            OpenController(e.cdevice.which);
            return WindowSignal::None;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            return WindowSignal::None;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The pad's id is not passed on, so all connected controllers drive one shared set of
            // buttons and axes.
            Input::SetPadButton(FromControllerButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            return WindowSignal::None;
        case SDL_CONTROLLERAXISMOTION:
            ApplyControllerAxis(e.caxis.axis, e.caxis.value);
            return WindowSignal::None;
        case SDL_QUIT:
            return WindowSignal::Quit;
        case SDL_WINDOWEVENT:
            return FromWindowEvent(e.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated key-down events; these are dropped so that only the real
            // press and release reach the model.
            if (const Key key = KeyFromScancode(e.key.keysym.scancode);
                key != Key::Unknown && !e.key.repeat) {
                Input::SetKey(key, e.type == SDL_KEYDOWN);
            }
            return WindowSignal::None;
        case SDL_MOUSEMOTION: {
            // Touches already arrive as finger events; SDL's mouse copies of them would count twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return WindowSignal::None;
            const glm::vec2 at = ToPixels({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            Input::SetMousePosition(at);
            if (mouseAsTouch_) {
                // A finger exists only between press and release, so hovering moves the mouse
                // position but no touch.
                if (mouseFingerDown_) Input::TouchMove(kMouseFinger, at);
            } else {
                // The relative motion is kept in SDL's own units, not scaled to Screen pixels;
                // only y is negated, since SDL's grows downwards.
                Input::AddMouseDelta({static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
            }
            return WindowSignal::None;
        }
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions of a notch that smooth wheels and touchpads
            // send.
            Input::AddMouseWheel(e.wheel.preciseY);
            return WindowSignal::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // As with motion, mouse copies of touches are skipped because the finger events below
            // already report them.
            if (e.button.which != SDL_TOUCH_MOUSEID) HandleMouseButton(e, e.type == SDL_MOUSEBUTTONDOWN);
            return WindowSignal::None;
        case SDL_FINGERDOWN:
            Input::TouchDown(static_cast<int>(e.tfinger.fingerId), FingerToPixels(e.tfinger.x, e.tfinger.y));
            return WindowSignal::None;
        case SDL_FINGERMOTION:
            Input::TouchMove(static_cast<int>(e.tfinger.fingerId), FingerToPixels(e.tfinger.x, e.tfinger.y));
            return WindowSignal::None;
        case SDL_FINGERUP:
            Input::TouchUp(static_cast<int>(e.tfinger.fingerId), FingerToPixels(e.tfinger.x, e.tfinger.y));
            return WindowSignal::None;
        default:
            return WindowSignal::None;
    }
}

// Works out the wanted state and calls SDL only where it differs from what was last applied; the
// starting -1 makes the first call apply both. Lock beats visibility: a model that is locked and
// visible gives locked 1, visible 0. With forceFree the result is locked 0, visible 1 whatever the
// model says, and the model itself is untouched, so its own state returns once forceFree ends.
void SdlInput::SyncCursor(bool forceFree) {
    const int locked = Input::cursorLocked() && !forceFree ? 1 : 0;
    const int visible = (Input::cursorVisible() || forceFree) && !locked ? 1 : 0;
    if (locked != appliedLock_) {
        // Offscreen and some remote displays refuse relative mode; motion then stays absolute.
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        // Recorded even if SDL refused the mode, so a refusal is not retried every frame but only
        // when the wanted lock changes.
        appliedLock_ = locked;
    }
    if (visible != appliedVisible_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        appliedVisible_ = visible;
    }
}

}  // namespace engine
