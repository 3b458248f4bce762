#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    state_.pressed = {};
    state_.released = {};
    state_.buttonPressed = {};
    state_.buttonReleased = {};
    state_.mouseDelta = glm::vec2(0.0f);
    state_.mouseWheel = 0.0f;
    auto& touches = state_.touches;
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                  touches.end());
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
}

Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : state_.touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void Input::TouchDown(int fingerId, glm::vec2 position) {
    if (Touch* existing = FindTouch(fingerId)) {
        *existing = Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began};
        return;
    }
    state_.touches.push_back(Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began});
}

void Input::TouchMove(int fingerId, glm::vec2 position) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int fingerId, glm::vec2 position) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void Input::Reset() {
    state_ = detail::InputState{};
}

}  // namespace engine
