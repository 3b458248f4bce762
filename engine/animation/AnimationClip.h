#pragma once
// A clip: keyframed tracks on the objects of a tree, plus timed calls of operations.
// Clips are plain data shared by every animator that plays them; binding a clip to a
// tree happens in PoseBinding.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/ClassRegistry.h"

namespace engine {

// From `a` (u = 0) to `b` (u = 1) along the shorter arc.
glm::quat InterpolateRotation(glm::quat a, glm::quat b, float u);

enum class TrackProperty : std::uint8_t {
    Position,  // local position, 3 floats
    Rotation,  // local rotation, a quaternion (w, x, y, z); Euler degrees in data
    Scale,     // local scale, 3 floats
    Active,    // the object's own active flag, 1 float (>= 0.5 is on), never interpolated
    LookAt,    // turns the object towards a point (3 floats, its parent's space) or an object
    Field,     // a registered component field: float, bool, vec2, vec3 or vec4
};

enum class Interpolation : std::uint8_t {
    Step,    // holds each key until the next
    Linear,  // straight between keys (spherical for rotations)
    Smooth,  // eases out of and into every key (zero slope at the keys)
};

struct Track {
    // Path below the animated root ("" is the root itself, "Body/ArmL" a path); a single
    // name that is not a direct child also matches the first descendant of that name, so
    // generated clips find bones however deep a figure nests them.
    std::string target;
    TrackProperty property = TrackProperty::Position;
    Interpolation interpolation = Interpolation::Linear;
    // Values are offsets from the pose the object had when the animator bound it:
    // added for positions, multiplied for rotations and scales.
    bool relative = false;
    std::string component;      // Field: registered class name
    std::string field;          // Field: field name
    std::string lookAtObject;   // LookAt without keys: path of the object to face
    int width = 3;              // floats per key
    std::vector<float> times;   // seconds, ascending
    std::vector<float> values;  // width floats per key

    // The value at `time` seconds (clamped to the first and last keys) into out[0, width).
    void Sample(float time, float* out) const;
    bool hasKeys() const { return !times.empty(); }
};

// At `time` seconds, call `operation` on a component of the object at `target` (same
// path rules as tracks): the component of class `component`, or if that is empty the
// first component whose class has the operation. An operation with one argument gets
// `argument` (a plain value from the clip's "argument"; events bind no objects).
struct ClipEvent {
    float time = 0.0f;
    std::string target;
    std::string component;
    std::string operation;
    OperationArgument argument;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds; a looped clip repeats after it
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // ascending by time
};

}  // namespace engine
