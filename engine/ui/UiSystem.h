#pragma once
// The UI of one scene: its canvases, their layout against the screen, the pointer input
// that reaches them and the draw list they produce. Created by the first canvas enabled.
//
// In the frame it runs in the systems' Update phase: layout, then the mouse and touches of
// this frame go to the topmost raycast target (highest canvas sortingOrder first, then the
// last drawn element of that canvas). Behaviours therefore see this frame's presses in
// their next Update. Headless runs do the same; only drawing needs a window.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Button;
class Canvas;
class Component;
class GameObject;
class Graphic;
struct UiDrawList;

class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene) : SceneSystem(scene) {}

    FramePhase phase() const override { return FramePhase::Ui; }
    void Update(float dt) override;

    // Lays out every active canvas for the current Screen size.
    void LayOut();
    // The topmost raycast target under `screenPoint` as of the last layout, or nullptr.
    Graphic* Raycast(glm::vec2 screenPoint) const;
    // Lays out, then delivers this frame's mouse and touch events, and the pad's focus moves and
    // clicks (see PadFocus.cpp).
    void ProcessInput();
    // The graphic of the button the pad's focus is on, or nullptr.
    Graphic* padFocus() const;
    // Lays out, then appends every canvas's drawing to `out` (cleared first).
    void BuildDrawList(UiDrawList& out);

    // Canvases register themselves while enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    struct PlacedGraphic {
        Graphic* graphic;
        UiRect rect;
        UiRect clip;  // what a RectMask2D above it leaves visible (the screen when none)
    };
    struct CanvasEntry {
        Canvas* canvas;
        bool takesPresses = false;            // has an enabled GraphicRaycaster
        std::vector<PlacedGraphic> graphics;  // drawing order
    };
    struct Press {
        int pointerId;
        Ref<Component> handler;  // none when the press landed on nothing or a plain graphic
        glm::vec2 pressPosition;
        glm::vec2 lastPosition;
    };
    friend struct UiLayoutPass;

    void ProcessMouse();
    void ProcessTouches();
    void PointerDown(int pointerId, glm::vec2 position);
    void PointerDrag(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    Press* FindPress(int pointerId);
    // The nearest live pointer handler on `object` or above it.
    static Component* HandlerFor(GameObject& object);

    struct FocusTarget {
        Graphic* graphic;
        Button* button;
        glm::vec2 center;
    };
    void ProcessPad();
    std::vector<FocusTarget> FocusTargets() const;
    glm::vec2 PadStep();
    void SetFocus(Graphic* graphic);

    std::vector<CanvasEntry> canvases_;  // sorted by order at each layout
    std::vector<Press> presses_;
    glm::vec2 lastMousePosition_{0.0f};
    Ref<Graphic> focusGraphic_;  // the button the pad's focus is on
    glm::vec4 focusColor_{1.0f};  // its colour before the highlight
    bool stickHeld_ = false;      // the left stick is still pushed from the last step
};

}  // namespace engine
