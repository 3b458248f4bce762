// Screens played with a game controller: while the cursor is free (a screen is open), the d-pad or
// the left stick moves a focus between the buttons of the topmost screen that takes presses, the
// focused one drawn brighter, and the pad's south button (A) clicks it.
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// A stick counts as a push once past this, and must come back under half of it before the next.
constexpr float kStickPush = 0.6f;

glm::vec2 DpadStep() {
    glm::vec2 step{0.0f};
    if (Input::GetPadButtonDown(PadButton::DpadUp)) step.y += 1.0f;
    if (Input::GetPadButtonDown(PadButton::DpadDown)) step.y -= 1.0f;
    if (Input::GetPadButtonDown(PadButton::DpadRight)) step.x += 1.0f;
    if (Input::GetPadButtonDown(PadButton::DpadLeft)) step.x -= 1.0f;
    return step;
}

glm::vec4 Highlighted(glm::vec4 c) {
    return {glm::min(glm::vec3(c) * 1.6f + 0.18f, glm::vec3(1.0f)), c.a};
}

}  // namespace

Graphic* UiSystem::padFocus() const {
    return focusGraphic_.get();
}

std::vector<UiSystem::FocusTarget> UiSystem::FocusTargets() const {
    for (auto entry = canvases_.rbegin(); entry != canvases_.rend(); ++entry) {
        if (!entry->takesPresses) continue;
        std::vector<FocusTarget> targets;
        for (const PlacedGraphic& placed : entry->graphics) {
            Graphic& graphic = *placed.graphic;
            if (!graphic.raycastTarget || !graphic.isActiveAndEnabled()) continue;
            if (Button* button = graphic.gameObject().GetComponent<Button>();
                button && button->isActiveAndEnabled())
                targets.push_back({&graphic, button, placed.rect.center()});
        }
        // The topmost screen's buttons, even when it has none: what lies under a modal screen is out of
        // reach.
        return targets;
    }
    return {};
}

glm::vec2 UiSystem::PadStep() {
    glm::vec2 step = DpadStep();
    const glm::vec2 stick(Input::padAxis(PadAxis::LeftX), Input::padAxis(PadAxis::LeftY));
    const bool pushed = glm::length(stick) > kStickPush;
    if (pushed && !stickHeld_)
        step += std::abs(stick.x) > std::abs(stick.y) ? glm::vec2(glm::sign(stick.x), 0.0f)
                                                      : glm::vec2(0.0f, glm::sign(stick.y));
    if (pushed) stickHeld_ = true;
    if (glm::length(stick) < kStickPush * 0.5f) stickHeld_ = false;
    return step;
}

void UiSystem::SetFocus(Graphic* graphic) {
    if (Graphic* old = focusGraphic_.get(); old && old != graphic) old->color = focusColor_;
    if (!graphic || graphic == focusGraphic_.get()) return;
    focusGraphic_ = Ref<Graphic>(*graphic);
    focusColor_ = graphic->color;
    graphic->color = Highlighted(focusColor_);
}

void UiSystem::ProcessPad() {
    const glm::vec2 step = PadStep();
    const bool click = Input::GetPadButtonDown(PadButton::South);
    if (Input::cursorLocked() || Input::lastDevice() != InputDevice::Pad) {
        SetFocus(nullptr);
        focusGraphic_ = nullptr;
        return;
    }
    const std::vector<FocusTarget> targets = FocusTargets();
    const FocusTarget* current = nullptr;
    for (const FocusTarget& t : targets) {
        if (t.graphic == focusGraphic_.get()) current = &t;
    }
    if (!current) {
        // The first button in reading order: highest, then leftmost.
        for (const FocusTarget& t : targets) {
            if (!current || t.center.y > current->center.y + 1.0f ||
                (std::abs(t.center.y - current->center.y) <= 1.0f && t.center.x < current->center.x))
                current = &t;
        }
        SetFocus(current ? current->graphic : nullptr);
        return;  // the first touch of the pad shows where the focus is; the next one moves or clicks
    }
    if (step != glm::vec2(0.0f)) {
        const glm::vec2 direction = glm::normalize(step);
        const FocusTarget* best = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        for (const FocusTarget& t : targets) {
            const glm::vec2 to = t.center - current->center;
            const float along = glm::dot(to, direction);
            if (&t == current || along <= 1.0f) continue;
            // Straight ahead is nearer than the same distance off to the side.
            const float score = along + 2.0f * std::abs(direction.x * to.y - direction.y * to.x);
            if (score < bestScore) bestScore = score, best = &t;
        }
        if (best) SetFocus(best->graphic);
        return;
    }
    if (click) current->button->Click();
}

}  // namespace engine
