#include "engine/input/InputEvent.h"

#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr int kKinds = static_cast<int>(InputEventKind::TouchUp) + 1;

bool KeyValid(int code) {
    return code > 0 && code < static_cast<int>(Key::Count);
}

}  // namespace

void ApplyInputEvent(const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::KeyDown:
        case InputEventKind::KeyUp:
            if (KeyValid(e.code)) Input::SetKey(static_cast<Key>(e.code), e.kind == InputEventKind::KeyDown);
            break;
        case InputEventKind::MouseMove:
            Input::AddMouseDelta(e.value);
            break;
        case InputEventKind::MouseAt:
            Input::SetMousePosition(e.value);
            break;
        case InputEventKind::ButtonDown:
            Input::SetMouseButton(e.code, true);
            break;
        case InputEventKind::ButtonUp:
            Input::SetMouseButton(e.code, false);
            break;
        case InputEventKind::TouchDown:
            Input::TouchDown(e.code, e.value);
            break;
        case InputEventKind::TouchMove:
            Input::TouchMove(e.code, e.value);
            break;
        case InputEventKind::TouchUp:
            Input::TouchUp(e.code, e.value);
            break;
    }
}

nlohmann::json ToJson(const InputEvent& e) {
    return nlohmann::json::array({static_cast<int>(e.kind), e.code, e.value.x, e.value.y});
}

bool FromJson(const nlohmann::json& j, InputEvent& e) {
    if (!j.is_array() || j.size() != 4 || !j[0].is_number_integer() || !j[1].is_number_integer() ||
        !j[2].is_number() || !j[3].is_number())
        return false;
    const auto kind = j[0].get<std::int64_t>();
    const auto code = j[1].get<std::int64_t>();
    const double x = j[2].get<double>(), y = j[3].get<double>();
    if (kind < 0 || kind >= kKinds || code < -1000000 || code > 1000000) return false;
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e9 || std::abs(y) > 1e9) return false;
    e = InputEvent{static_cast<InputEventKind>(kind),
                   static_cast<int>(code),
                   {static_cast<float>(x), static_cast<float>(y)}};
    return true;
}

}  // namespace engine
