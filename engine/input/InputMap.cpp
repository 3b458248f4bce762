/*
 * Keeps the table of named actions and answers questions about them from the state Input holds.
 * Lookups go through Find, a linear search by exact name whose null result stands for an undefined
 * action. Rebind refuses a key that another action holds, so a whole stored set goes in by calling
 * ClearKeys first and then Rebind for each action.
 */
#include "engine/input/InputMap.h"

namespace engine {

ActionBinding* InputMap::Find(std::string_view action) {
    for (ActionBinding& b : bindings_) {
        if (b.action == action) return &b;
    }
    return nullptr;
}

void InputMap::Define(std::string_view action, Key key, PadButton pad) {
    if (ActionBinding* b = Find(action)) {
        *b = ActionBinding{b->action, key, key, pad};
        return;
    }
    bindings_.push_back(ActionBinding{std::string(action), key, key, pad});
}

Key InputMap::KeyOf(std::string_view action) {
    const ActionBinding* b = Find(action);
    return b ? b->key : Key::Unknown;
}

PadButton InputMap::PadOf(std::string_view action) {
    const ActionBinding* b = Find(action);
    return b ? b->pad : PadButton::None;
}

std::string InputMap::Rebind(std::string_view action, Key key) {
    ActionBinding* target = Find(action);
    // An undefined action gets its own name back, so the result is still non-empty and reads as a
    // refusal.
    if (!target) return std::string(action);
    if (key == Key::Unknown || key == Key::Escape) return "Escape";
    for (const ActionBinding& b : bindings_) {
        if (b.key == key && &b != target) return b.action;
    }
    target->key = key;
    return {};
}

void InputMap::ResetKeys() {
    for (ActionBinding& b : bindings_) b.key = b.defaultKey;
}

void InputMap::ClearKeys() {
    for (ActionBinding& b : bindings_) b.key = Key::Unknown;
}

bool InputMap::Down(std::string_view action) {
    const ActionBinding* b = Find(action);
    // An action that ClearKeys left without a key skips the keyboard query, so only its pad button
    // can answer.
    return b && ((b->key != Key::Unknown && Input::GetKeyDown(b->key)) || Input::GetPadButtonDown(b->pad));
}

bool InputMap::Up(std::string_view action) {
    const ActionBinding* b = Find(action);
    return b && ((b->key != Key::Unknown && Input::GetKeyUp(b->key)) || Input::GetPadButtonUp(b->pad));
}

bool InputMap::Held(std::string_view action) {
    const ActionBinding* b = Find(action);
    return b && ((b->key != Key::Unknown && Input::GetKey(b->key)) || Input::GetPadButton(b->pad));
}

}  // namespace engine
