/*
 * Turns a clip's JSON into an AnimationClip, or into one log line and no clip. ParseClip hands the
 * data to ReadClip, which reads the tracks, then the events, and settles the length last because
 * it depends on both. The readers share one convention: on bad data they put a message in error
 * and return false, and the first failure ends the whole parse. Within a track the property is
 * looked up before the keys, since it decides how many floats a key must hold.
 */
#include "engine/animation/ClipParser.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

using nlohmann::json;

struct PropertyName {
    std::string_view name;
    TrackProperty property;
    int width;  // 0: taken from the first key
};
// Rotation is 3 here because the file gives Euler angles; EulerKeysToQuaternions raises the
// track's width to 4 afterwards.
constexpr PropertyName kProperties[] = {
    {"position", TrackProperty::Position, 3}, {"rotation", TrackProperty::Rotation, 3},
    {"scale", TrackProperty::Scale, 3},       {"active", TrackProperty::Active, 1},
    {"lookAt", TrackProperty::LookAt, 3},     {"field", TrackProperty::Field, 0},
};

// A missing entry means linear, but an unknown name fails the clip. The comma in the failing
// return stores the message first and then yields false, as in the other readers.
bool ReadInterpolation(const json& track, Interpolation& out, std::string& error) {
    const std::string name = track.value("interpolation", std::string("linear"));
    if (name == "linear")
        out = Interpolation::Linear;
    else if (name == "smooth")
        out = Interpolation::Smooth;
    else if (name == "step")
        out = Interpolation::Step;
    else
        return error = "unknown interpolation \"" + name + "\"", false;
    return true;
}

// Appends one key value (a number, a bool or a list of numbers) as `width` floats.
bool ReadValue(const json& value, int width, std::vector<float>& out, std::string& error) {
    // Only one-float tracks accept a bare value, with true stored as 1 and false as 0. A list such
    // as [1] also fits them, but [true] fails because list items must be numbers.
    if (width == 1 && (value.is_number() || value.is_boolean())) {
        out.push_back(value.is_boolean() ? (value.get<bool>() ? 1.0f : 0.0f) : value.get<float>());
        return true;
    }
    if (!value.is_array() || static_cast<int>(value.size()) != width) {
        return error = "a key value needs " + std::to_string(width) + " numbers", false;
    }
    for (const json& n : value) {
        if (!n.is_number()) return error = "a key value holds a non-number", false;
        out.push_back(n.get<float>());
    }
    return true;
}

int WidthOf(const json& value) {
    return value.is_array() ? static_cast<int>(value.size()) : 1;
}

// Replaces three angles per key with four floats in the order w, x, y, z. It needs the keys
// complete and still three floats wide, so it runs once, after the loop in ReadKeys: two keys go
// from 6 floats to 8.
void EulerKeysToQuaternions(Track& track) {
    std::vector<float> quats;
    quats.reserve(track.times.size() * 4);
    for (std::size_t i = 0; i < track.times.size(); ++i) {
        const float* e = &track.values[i * 3];
        const glm::quat q = QuatFromEuler({e[0], e[1], e[2]});
        quats.insert(quats.end(), {q.w, q.x, q.y, q.z});
    }
    track.values = std::move(quats);
    track.width = 4;
}

bool ReadKeys(const json& keys, Track& track, std::string& error) {
    if (!keys.is_array() || keys.empty()) return error = "a track needs a non-empty \"keys\" list", false;
    // Only field tracks arrive with width 0, and their first key settles it: [0, [1, 0, 0]] gives
    // 3 and [0, true] gives 1. Later keys must match. A malformed first key leaves 0 and is caught
    // by the range check below.
    if (track.width == 0) track.width = keys[0].is_array() && keys[0].size() == 2 ? WidthOf(keys[0][1]) : 0;
    if (track.width < 1 || track.width > 4) return error = "a field key holds 1 to 4 numbers", false;
    for (const json& key : keys) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
            return error = "a key is [time, value]", false;
        }
        const float time = key[0].get<float>();
        // Equal times pass, so 0, 0.5, 0.5 is accepted while 0, 0.5, 0.4 is not.
        if (time < 0.0f || (!track.times.empty() && time < track.times.back())) {
            return error = "key times must be ascending and not negative", false;
        }
        track.times.push_back(time);
        if (!ReadValue(key[1], track.width, track.values, error)) return false;
    }
    if (track.property == TrackProperty::Rotation) EulerKeysToQuaternions(track);
    return true;
}

bool ReadTrack(const json& data, Track& track, std::string& error) {
    if (!data.is_object()) return error = "a track is an object", false;
    track.target = data.value("target", std::string());
    const std::string property = data.value("property", std::string());
    const auto* known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                     [&](const PropertyName& p) { return p.name == property; });
    if (known == std::end(kProperties)) return error = "unknown track property \"" + property + "\"", false;
    track.property = known->property;
    track.width = known->width;
    // Only placements have an offset meaning; flags and fields are always absolute.
    track.relative =
        data.value("relative", false) && known->width == 3 && track.property != TrackProperty::LookAt;
    if (!ReadInterpolation(data, track.interpolation, error)) return false;
    if (track.property == TrackProperty::Field) {
        track.component = data.value("component", std::string());
        track.field = data.value("field", std::string());
        if (track.component.empty() || track.field.empty()) {
            return error = "a field track names its \"component\" and \"field\"", false;
        }
    }
    // A named object takes the place of keys: any "keys" in the same track are not read, and the
    // track adds nothing to the clip's length.
    if (track.property == TrackProperty::LookAt && data.contains("object")) {
        track.lookAtObject = data.value("object", std::string());
        return true;
    }
    return ReadKeys(data.value("keys", json()), track, error);
}

bool ReadEvent(const json& data, ClipEvent& event, std::string& error) {
    // An absent entry comes back as a null value, which fails the type test, so missing and
    // mistyped entries share one message.
    if (!data.is_object() || !data.value("time", json()).is_number() ||
        !data.value("operation", json()).is_string()) {
        return error = "an event needs a \"time\" and an \"operation\"", false;
    }
    event.time = data["time"].get<float>();
    if (event.time < 0.0f) return error = "an event time is not negative", false;
    event.target = data.value("target", std::string());
    event.component = data.value("component", std::string());
    event.operation = data["operation"].get<std::string>();
    // An explicit null counts as no argument. Lists pass, as only objects are turned away.
    if (const json argument = data.value("argument", json()); !argument.is_null()) {
        if (argument.is_object()) return error = "an event's \"argument\" is a plain value, not an object", false;
        event.argument.value = argument;
        event.argument.bound = true;
    }
    return true;
}

// The latest key or event time, or 0 for a clip with neither.
float LastMoment(const AnimationClip& clip) {
    float last = 0.0f;
    for (const Track& t : clip.tracks) {
        if (t.hasKeys()) last = std::max(last, t.times.back());
    }
    for (const ClipEvent& e : clip.events) last = std::max(last, e.time);
    return last;
}

bool ReadClip(const json& data, AnimationClip& clip, std::string& error) {
    if (!data.is_object()) return error = "a clip is an object", false;
    clip.loop = data.value("loop", false);
    for (const json& t : data.value("tracks", json::array())) {
        // The track is added first and filled in place, so size minus one is its index: a fault in
        // the third track reports "track 2".
        if (!ReadTrack(t, clip.tracks.emplace_back(), error)) {
            return error = "track " + std::to_string(clip.tracks.size() - 1) + ": " + error, false;
        }
    }
    for (const json& e : data.value("events", json::array())) {
        if (!ReadEvent(e, clip.events.emplace_back(), error)) return false;
    }
    // A stable sort keeps events with the same time in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // With the last key at 0.5 and an event at 0.8, the default length is 0.8; an explicit 0.6 is
    // refused and 1.0 leaves a pause at the end.
    clip.length = data.value("length", LastMoment(clip));
    if (clip.length < LastMoment(clip)) return error = "\"length\" is shorter than its keys or events", false;
    return true;
}

}  // namespace

std::optional<AnimationClip> ParseClip(const json& data, std::string_view source) {
    AnimationClip clip;
    clip.name = std::string(source);
    std::string error;
    // The readers check only some types themselves. For the rest, such as "loop" given as a
    // string, the JSON library throws, and the catch turns that into the same log line and empty
    // result.
    try {
        if (ReadClip(data, clip, error)) return clip;
    } catch (const json::exception& e) {
        error = e.what();  // a value of the wrong JSON type
    }
    LogError("Animation", "clip {}: {}", source, error);
    return std::nullopt;
}

}  // namespace engine
