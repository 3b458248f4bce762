#pragma once
// An animator's state machine as data: named bool parameters, states that play clips,
// and transitions that the bools drive. Shared read-only by every animator using it.
//
// File format (assets/animation/<path>.json):
//   {"parameters": {"idle": true, "walk": false},
//    "defaultState": "idle",
//    "states": [
//      {"name": "idle", "procedural": {"kind": "idle"}},
//      {"name": "walk", "procedural": {"kind": "walk", "period": 0.9}, "speed": 1.0},
//      {"name": "wave", "clip": "Figure/Wave"},               (assets/animation/Figure/Wave.json)
//      {"name": "bow",  "clip": { …an inline clip, see ClipParser.h… }}],
//    "transitions": [
//      {"from": "any", "to": "walk", "when": {"walk": true}, "fade": 0.2},
//      {"from": "walk", "to": "idle", "when": {"walk": false}, "fade": 0.25}]}
// Transitions are tried in file order each frame; the first whose conditions all hold and
// whose target is not the state already playing starts a cross-fade of `fade` seconds.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;  // multiplies the animator's speed; not negative
};

struct TransitionCondition {
    int parameter = 0;
    bool value = true;
};

struct StateTransition {
    int from = -1;  // a state index, or -1 for any state
    int to = 0;
    std::vector<TransitionCondition> conditions;
    float fade = 0.0f;  // seconds
};

struct AnimatorController {
    std::string name;
    std::vector<std::string> parameters;
    std::vector<bool> defaults;
    std::vector<AnimatorState> states;
    std::vector<StateTransition> transitions;
    int defaultState = 0;

    int FindState(std::string_view state) const;
    int FindParameter(std::string_view parameter) const;
};

// The controller, or none with one log line naming `source`. Clip files it names are
// loaded through AnimationLibrary.
std::optional<AnimatorController> ParseController(const nlohmann::json& data, std::string_view source);

// A controller with one looping-as-authored state named `stateName` that plays `clip`
// (an animator that only runs a timeline).
AnimatorController SingleClipController(std::shared_ptr<const AnimationClip> clip, std::string stateName);

}  // namespace engine
