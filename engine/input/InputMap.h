#pragma once
// Named actions ("Use", "Crouch", …) each bound to one key and one pad button, so game code asks
// what the player meant rather than which key it was, and the player can move keys around. The
// game defines its actions with their default bindings once; the keys can then be rebound, never
// two actions on one key. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

struct ActionBinding {
    std::string action;
    Key key = Key::Unknown;
    Key defaultKey = Key::Unknown;
    PadButton pad = PadButton::None;
};

class InputMap {
public:
    // Adds an action, or sets the defaults of one already there (its key goes back to the default).
    static void Define(std::string_view action, Key key, PadButton pad = PadButton::None);
    static const std::vector<ActionBinding>& bindings() { return bindings_; }
    // Key::Unknown for an action never defined.
    static Key KeyOf(std::string_view action);
    static PadButton PadOf(std::string_view action);

    // Binds `key` to `action`. Refused when another action holds the key: the result names that
    // action, and nothing changes. Empty when bound (or the key already was this action's). Keys
    // the player cannot bind (Unknown, Escape, which always closes) are refused with "Escape".
    static std::string Rebind(std::string_view action, Key key);
    // Every key back to its default.
    static void ResetKeys();
    // Every action without a key, so a whole stored set can be bound without clashing with the
    // defaults it replaces.
    static void ClearKeys();
    // Forgets every action (tests, a fresh engine).
    static void Clear() { bindings_.clear(); }

    // The action's key or pad button, pressed or released since the last frame, or held.
    static bool Down(std::string_view action);
    static bool Up(std::string_view action);
    static bool Held(std::string_view action);

private:
    static ActionBinding* Find(std::string_view action);
    static inline std::vector<ActionBinding> bindings_;
};

}  // namespace engine
