#pragma once
// Reads a clip from JSON. Format:
//   {"length": 4.0, "loop": false,
//    "tracks": [
//      {"target": "Camera", "property": "position", "interpolation": "smooth",
//       "keys": [[0, [0, 1.6, -4]], [2, [2, 1.6, -3]]]},
//      {"target": "Body/ArmL", "property": "rotation", "relative": true,
//       "keys": [[0, [20, 0, 0]], [0.5, [-20, 0, 0]]]},            (Euler degrees)
//      {"target": "Camera", "property": "lookAt", "object": "Figure/Head"},
//      {"target": "Lamp", "property": "active", "keys": [[0, true], [1, false]]},
//      {"target": "Lamp", "property": "field", "component": "Light", "field": "intensity",
//       "keys": [[0, 1.0], [1, 3.0]]}],
//    "events": [{"time": 2.0, "target": "Camera", "component": "Cue", "operation": "Fire"}]}
// "interpolation" is "linear" (default), "smooth" or "step"; "length" defaults to the
// last key or event. Rotation keys further than 180 degrees apart take the short way.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"

namespace engine {

// The clip, or none with one log line naming `source` and the fault.
std::optional<AnimationClip> ParseClip(const nlohmann::json& data, std::string_view source);

}  // namespace engine
