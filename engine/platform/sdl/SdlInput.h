#pragma once
// Turns SDL events into the engine's input model (engine/input/Input.h) and carries the model's
// cursor lock and visibility back to SDL. Positions become pixels of the Screen size (the drawable
// the UI lays out against, kept current by the window backend) with the origin at the bottom left; mouse
// motion is raw (relative mode while the cursor is locked), "Mouse Y" positive upwards. With mouse-as-touch
// (the "mobile" device kind played on a desktop) the left button and the pointer act as one finger, so touch
// controls can be played with a mouse.
#include <map>

#include <glm/vec2.hpp>

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace engine {

// What the app loop must know of besides input.
enum class WindowSignal { None, Quit, FocusLost, FocusGained, Minimised, Restored, Resized };

class SdlInput {
public:
    // The finger id the mouse uses when it acts as a finger.
    static constexpr int kMouseFinger = 0;

    // `window` converts mouse positions from window units; null takes them as Screen pixels.
    // Starts SDL's game controller support; pads already plugged in arrive as added events.
    explicit SdlInput(SDL_Window* window);
    // Closes the controllers it opened.
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }
    bool mouseAsTouch() const { return mouseAsTouch_; }

    // Applies one event to the input model. Call between Input::BeginFrame and the frame.
    WindowSignal Handle(const SDL_Event& event);
    // Makes SDL's cursor match the model's lock and visibility; cheap when nothing changed.
    // `forceFree` shows a free cursor whatever the model says (the debug overlay is open).
    void SyncCursor(bool forceFree = false);

private:
    glm::vec2 ToPixels(glm::vec2 windowPosition) const;
    glm::vec2 FingerToPixels(float x, float y) const;
    void HandleMouseButton(const SDL_Event& event, bool down);
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);

    SDL_Window* window_;
    bool mouseAsTouch_ = false;
    bool mouseFingerDown_ = false;
    // Controllers plugged in, by joystick instance id (SDL only reports them while they are open).
    std::map<int, _SDL_GameController*> controllers_;
    bool controllersStarted_ = false;
    int appliedLock_ = -1;  // -1 until first synced
    int appliedVisible_ = -1;
};

}  // namespace engine
