/*
 * Builds the state machine from JSON in three passes: parameters, states, then transitions. The
 * order matters, because transitions store indices into the first two lists and are checked
 * against them as they are read. Each reader returns false with a message in a shared error
 * string, and ParseController turns that, or a JSON exception, into one log line and an empty
 * result. A controller filled halfway is thus never handed out.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/ClipParser.h"
#include "engine/animation/ProceduralMotion.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using nlohmann::json;

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// A "procedural" entry wins over "clip", which may be a path or an inline object. Clips named by
// path are shared through the library's cache, while the other two belong to this state alone.
// Null comes back with `error` set.
std::shared_ptr<const AnimationClip> ReadStateClip(const json& state, const std::string& where,
                                                   std::string& error) {
    std::optional<AnimationClip> clip;
    if (state.contains("procedural")) {
        clip = ParseProceduralClip(state["procedural"], where);
    } else if (state.value("clip", json()).is_string()) {
        // Indexing a const json needs the key to exist; the is_string test has already shown that
        // it does.
        auto loaded = AnimationLibrary::Global().LoadClip(state["clip"].get<std::string>());
        if (!loaded) error = "cannot load clip \"" + state["clip"].get<std::string>() + "\"";
        return loaded;
    } else if (state.value("clip", json()).is_object()) {
        clip = ParseClip(state["clip"], where);
    } else {
        error = "a state needs a \"clip\" or \"procedural\" entry";
        return nullptr;
    }
    if (!clip) error = "its clip is faulty (see above)";
    return clip ? std::make_shared<const AnimationClip>(std::move(*clip)) : nullptr;
}

// Keeps `parameters` and `defaults` the same length and in the same order, since one index serves
// both and the animator's values as well.
bool ReadParameters(const json& data, AnimatorController& out, std::string& error) {
    // items() refers to the json it walks, so the value needs a name to outlive the loop.
    const json params = data.value("parameters", json::object());
    // The comma sets the message first and then returns false; the other readers use the same
    // form.
    if (!params.is_object()) return error = "\"parameters\" maps names to bools", false;
    for (const auto& [name, value] : params.items()) {
        if (!value.is_boolean()) return error = "parameter \"" + name + "\" is not a bool", false;
        out.parameters.push_back(name);
        out.defaults.push_back(value.get<bool>());
    }
    return true;
}

bool ReadStates(const json& data, AnimatorController& out, std::string& error) {
    const json states = data.value("states", json::array());
    if (!states.is_array() || states.empty()) return error = "a controller needs a \"states\" list", false;
    for (const json& s : states) {
        AnimatorState state;
        state.name = s.value("name", std::string());
        state.speed = s.value("speed", 1.0f);
        // The state joins the list only at the end of the pass, so this finds duplicates among the
        // earlier ones and not itself.
        if (state.name.empty() || out.FindState(state.name) >= 0) {
            return error = "every state needs its own \"name\"", false;
        }
        if (state.speed < 0.0f) return error = "state \"" + state.name + "\" has a negative speed", false;
        // An inline or procedural clip gets the name controller/state, which its own log lines
        // then show.
        state.clip = ReadStateClip(s, out.name + "/" + state.name, error);
        if (!state.clip) return error = "state \"" + state.name + "\": " + error, false;
        out.states.push_back(std::move(state));
    }
    // Without an entry the first state is the default; the list was checked to be non-empty, so
    // front() exists.
    const std::string first = data.value("defaultState", out.states.front().name);
    out.defaultState = out.FindState(first);
    if (out.defaultState < 0) return error = "no state \"" + first + "\" for \"defaultState\"", false;
    return true;
}

bool ReadTransition(const json& t, AnimatorController& out, std::string& error) {
    StateTransition transition;
    const std::string from = t.value("from", std::string("any"));
    const std::string to = t.value("to", std::string());
    // "any" is tested before the state names, because FindState also answers -1 for an unknown
    // name and a typing error would otherwise match every state.
    transition.from = from == "any" ? -1 : out.FindState(from);
    transition.to = out.FindState(to);
    if ((from != "any" && transition.from < 0) || transition.to < 0) {
        return error = "a transition joins unknown states \"" + from + "\" -> \"" + to + "\"", false;
    }
    // A negative fade becomes 0, an instant switch.
    transition.fade = std::max(0.0f, t.value("fade", 0.0f));
    const json when = t.value("when", json::object());
    for (const auto& [name, value] : when.items()) {
        // Names become indices once here, so the test made each frame compares bools without
        // looking up strings.
        const int parameter = out.FindParameter(name);
        if (parameter < 0 || !value.is_boolean()) {
            return error = "a transition tests \"" + name + "\", which is not a bool parameter", false;
        }
        transition.conditions.push_back({parameter, value.get<bool>()});
    }
    out.transitions.push_back(std::move(transition));
    return true;
}

bool ReadController(const json& data, AnimatorController& out, std::string& error) {
    if (!data.is_object()) return error = "a controller is an object", false;
    if (!ReadParameters(data, out, error) || !ReadStates(data, out, error)) return false;
    // The list may be absent; states then change only from code. File order is kept, as it decides
    // which transition wins.
    for (const json& t : data.value("transitions", json::array())) {
        if (!ReadTransition(t, out, error)) return false;
    }
    return true;
}

}  // namespace

int AnimatorController::FindState(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameter) const {
    return IndexOf(parameters, parameter);
}

std::optional<AnimatorController> ParseController(const json& data, std::string_view source) {
    AnimatorController controller;
    controller.name = std::string(source);
    std::string error;
    try {
        if (ReadController(data, controller, error)) return controller;
    } catch (const json::exception& e) {
        error = e.what();
    }
    LogError("Animation", "controller {}: {}", source, error);
    return std::nullopt;
}

AnimatorController SingleClipController(std::shared_ptr<const AnimationClip> clip, std::string stateName) {
    AnimatorController controller;
    // Copied here, before the next line moves the string away.
    controller.name = stateName;
    // The default state index of 0 already points at this one state.
    controller.states.push_back({std::move(stateName), std::move(clip), 1.0f});
    return controller;
}

}  // namespace engine
