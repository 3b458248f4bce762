#pragma once
// The F1 / --debug overlay, drawn with Dear ImGui over the game: the scene tree, an inspector of
// the picked object (placement, active flag, each component's enabled flag and fields, editable),
// frame timings and renderer figures, the quality level, and the debug line sources (colliders,
// navigation mesh) to draw.
#include <array>
#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class GameObject;
class Scene;

class DebugOverlay {
public:
    // Needs the window's GL context current.
    DebugOverlay(SDL_Window* window, void* glContext);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Passes an event to the overlay; true when the overlay keeps it (the pointer is over one of
    // its windows, or it is typing). Always false while hidden.
    bool Handle(const SDL_Event& event);
    // Adds the lines of the ticked debug sources to the frame.
    void AddDebugLines(Scene& scene, RenderFrame& frame);
    // Draws the overlay over what the renderer drew.
    void Draw(Scene& scene, const RenderStats& stats);

private:
    void DrawTree(Scene& scene);
    void DrawNode(GameObject& object);
    void DrawInspector(Scene& scene);
    void DrawComponents(Scene& scene, GameObject& object);
    void DrawFrameWindow(const RenderStats& stats);

    bool visible_ = false;
    Ref<GameObject> selected_;
    std::array<float, 120> frameMs_{};  // recent frame times, a ring
    std::size_t frameIndex_ = 0;
    std::uint64_t lastTicks_ = 0;  // performance counter at the last Draw
};

}  // namespace engine
