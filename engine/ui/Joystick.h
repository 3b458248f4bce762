#pragma once
// On-screen joysticks. The object's own rectangle (with a raycast-target image, which may be
// invisible) is the touch area; `background` is the base and `handle` the knob, a child of
// the base anchored at its centre. The direction is the finger's offset from the base's
// centre over the base's radius (times handleRange), clamped to length 1, so each
// component lies in -1..1.
//
// Fixed: the base stays where the layout puts it. Dynamic: the base jumps to where the
// finger lands, is hidden while nobody touches it, and is dragged along when the finger
// goes past moveThreshold radii.
//
// Each joystick follows the one pointer that pressed it; other fingers pressing it are
// ignored until that pointer is released.
#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

class Joystick : public Behaviour, public PointerHandler {
public:
    enum class Kind { Fixed, Dynamic };

    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float handleRange = 1.0f;    // base radii the knob may travel
    float deadZone = 0.0f;       // directions shorter than this read as zero
    float moveThreshold = 1.0f;  // Dynamic: radii past which the base follows the finger
    // Called with true each time a drag of the tracked pointer is processed, and with false
    // when the joystick is pressed and when that pointer is released.
    std::function<void(bool)> onDragFlag;

    Kind kind() const { return kind_; }
    glm::vec2 direction() const { return direction_; }
    float horizontal() const { return direction_.x; }
    float vertical() const { return direction_.y; }
    bool pressed() const { return pointer_.has_value(); }
    // Knob back to the centre and direction zero; the pointer that held it no longer
    // steers it (it must be lifted and pressed again).
    void Release();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    explicit Joystick(Kind kind) : kind_(kind) {}
    // After the code or data that made it has set the fields.
    void Start() override;
    void OnDisable() override { Release(); }

private:
    void Steer(glm::vec2 screenPoint);
    void ShowBase(bool shown);
    // The base rectangle laid out now, even while it is hidden.
    UiRect BaseRect(float scale) const;
    float CanvasScale() const;
    // In a mirrored layout (see LayoutMirror.h) offsets written to the base and knob are flipped
    // on x, so that the layout's mirror puts them back under the finger.
    bool Mirrored() const;
    glm::vec2 Designed(glm::vec2 screenOffset) const;

    Kind kind_;
    std::optional<int> pointer_;
    glm::vec2 direction_{0.0f};
};

class FixedJoystick : public Joystick {
public:
    FixedJoystick() : Joystick(Kind::Fixed) {}
};

class DynamicJoystick : public Joystick {
public:
    DynamicJoystick() : Joystick(Kind::Dynamic) {}
};

}  // namespace engine
