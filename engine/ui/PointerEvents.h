#pragma once
// What a UI component receives from the pointer input. A press goes to the nearest
// handler at or above the topmost raycast target under the pointer; that handler then
// gets the drags and the release of the same pointer, and a click when the release is
// over it again.
#include <glm/vec2.hpp>

namespace engine {

// The mouse is pointer -1; touches use their finger id.
inline constexpr int kMousePointerId = -1;

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, bottom-left origin
    glm::vec2 pressPosition{0.0f};  // where this pointer went down
    glm::vec2 delta{0.0f};          // movement since the previous event of this pointer
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace engine
