/*
 * Builds looping walk and idle clips from a handful of numbers. ParseProceduralClip reads the
 * numbers from JSON, fills gaps with the struct defaults and hands them to MakeWalkClip or
 * MakeIdleClip, which lay out relative tracks through OffsetTrack. Each track ends on the value it
 * starts with, so the loop closes without a jump.
 */
#include "engine/animation/ProceduralMotion.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// For a rotation the value is Euler degrees about x, y and z; otherwise it is a position offset or
// a scale factor.
struct Key {
    float time;
    glm::vec3 value;
};

// A smooth, looping offset track; keys at the turning points so easing reads as a sine.
Track OffsetTrack(const char* bone, TrackProperty property, std::initializer_list<Key> keys) {
    Track track;
    track.target = bone;
    track.property = property;
    track.interpolation = Interpolation::Smooth;
    track.relative = true;
    for (const Key& key : keys) {
        track.times.push_back(key.time);
        if (property == TrackProperty::Rotation) {
            // A rotation key takes four floats, w first, and other keys take three; the width set
            // below has to agree with what is pushed here.
            const glm::quat q = QuatFromEuler(key.value);
            track.values.insert(track.values.end(), {q.w, q.x, q.y, q.z});
        } else {
            track.values.insert(track.values.end(), {key.value.x, key.value.y, key.value.z});
        }
    }
    track.width = property == TrackProperty::Rotation ? 4 : 3;
    return track;
}

// A swing about X between +degrees and -degrees over one period, starting at +degrees.
Track Swing(const char* bone, float period, float degrees) {
    // With a period of 1 and 28 degrees the keys are +28 at 0, -28 at 0.5 and +28 at 1. Negative
    // degrees start the swing at the other end.
    return OffsetTrack(
        bone, TrackProperty::Rotation,
        {{0.0f, {degrees, 0, 0}}, {period * 0.5f, {-degrees, 0, 0}}, {period, {degrees, 0, 0}}});
}

// The fallback also covers a value of the wrong type and data that is not an object, for which
// find returns end.
float Number(const nlohmann::json& data, const char* key, float fallback) {
    const auto it = data.find(key);
    return it != data.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

AnimationClip MakeWalkClip(const WalkCycle& c) {
    const float p = c.period;
    AnimationClip clip;
    clip.name = "walk";
    clip.length = p;
    clip.loop = true;
    // The signs pair each arm with the opposite leg: by default LegL and ArmR start at +28 and +22
    // while LegR and ArmL start at -28 and -22.
    clip.tracks.push_back(Swing("LegL", p, c.legSwing));
    clip.tracks.push_back(Swing("LegR", p, -c.legSwing));
    clip.tracks.push_back(Swing("ArmL", p, -c.armSwing));
    clip.tracks.push_back(Swing("ArmR", p, c.armSwing));
    // The body is lowest when the legs are spread and highest as they pass: twice a stride.
    const glm::vec3 down(0.0f), up(0.0f, c.bodyBob, 0.0f);
    clip.tracks.push_back(
        OffsetTrack("Body", TrackProperty::Position,
                    {{0, down}, {p * 0.25f, up}, {p * 0.5f, down}, {p * 0.75f, up}, {p, down}}));
    const glm::vec3 level(0.0f), nod(c.headNod, 0.0f, 0.0f);
    clip.tracks.push_back(
        OffsetTrack("Head", TrackProperty::Rotation,
                    {{0, nod}, {p * 0.25f, level}, {p * 0.5f, nod}, {p * 0.75f, level}, {p, nod}}));
    return clip;
}

AnimationClip MakeIdleClip(const IdleSway& s) {
    const float p = s.period;
    AnimationClip clip;
    clip.name = "idle";
    clip.length = p;
    clip.loop = true;
    clip.tracks.push_back(
        OffsetTrack("Body", TrackProperty::Rotation,
                    {{0, {0, 0, -s.bodySway}}, {p * 0.5f, {0, 0, s.bodySway}}, {p, {0, 0, -s.bodySway}}}));
    // Scale offsets multiply the bind scale, so rest is 1 and not 0. By default the height peaks
    // at 1.015 times its own at 1.6 seconds.
    clip.tracks.push_back(OffsetTrack(
        "Body", TrackProperty::Scale,
        {{0, glm::vec3(1.0f)}, {p * 0.5f, {1.0f, 1.0f + s.breathe, 1.0f}}, {p, glm::vec3(1.0f)}}));
    clip.tracks.push_back(
        OffsetTrack("Head", TrackProperty::Rotation,
                    {{0, {0, -s.headTurn, 0}}, {p * 0.5f, {0, s.headTurn, 0}}, {p, {0, -s.headTurn, 0}}}));
    clip.tracks.push_back(
        OffsetTrack("ArmL", TrackProperty::Rotation,
                    {{0, {0, 0, -s.armSwing}}, {p * 0.5f, {0, 0, s.armSwing}}, {p, {0, 0, -s.armSwing}}}));
    clip.tracks.push_back(
        OffsetTrack("ArmR", TrackProperty::Rotation,
                    {{0, {0, 0, s.armSwing}}, {p * 0.5f, {0, 0, -s.armSwing}}, {p, {0, 0, s.armSwing}}}));
    return clip;
}

std::optional<AnimationClip> ParseProceduralClip(const nlohmann::json& data, std::string_view source) {
    // Calling value on JSON that is not an object throws, hence the check; such data gets an empty
    // kind and ends in the last error below.
    const std::string kind = data.is_object() ? data.value("kind", std::string()) : std::string();
    // Key times are fractions of the period, so 0 would stack them all at time 0 and a negative
    // period would put them in falling order.
    if (Number(data, "period", 1.0f) <= 0.0f) {
        LogError("Animation", "{}: a generated clip's \"period\" is above 0 seconds", source);
        return std::nullopt;
    }
    if (kind == "walk") {
        const WalkCycle d;
        // These values are positional, so their order has to follow the fields of WalkCycle.
        return MakeWalkClip({Number(data, "period", d.period), Number(data, "legSwing", d.legSwing),
                             Number(data, "armSwing", d.armSwing), Number(data, "bodyBob", d.bodyBob),
                             Number(data, "headNod", d.headNod)});
    }
    if (kind == "idle") {
        const IdleSway d;
        return MakeIdleClip({Number(data, "period", d.period), Number(data, "bodySway", d.bodySway),
                             Number(data, "headTurn", d.headTurn), Number(data, "armSwing", d.armSwing),
                             Number(data, "breathe", d.breathe)});
    }
    LogError("Animation", "{}: a generated clip's \"kind\" is \"walk\" or \"idle\", not \"{}\"", source,
             kind);
    return std::nullopt;
}

}  // namespace engine
