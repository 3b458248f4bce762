/*
 * Resolves the clips of an animator's states to objects and component fields once, then writes
 * their sampled values into the scene. Bind must run first: it builds the targets, then the
 * channels that refer to them, and records each channel's rest value. Apply then either passes one
 * clip straight from SampleTrack to Write, or samples two clips into per-channel buffers, blends
 * them and writes the result. The per-track and per-event vectors keep the order of the clip's own
 * lists, so -1 entries hold the place of whatever could not be bound.
 */
#include "engine/animation/PoseBinding.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Offsets that change nothing: for positions, rotations (w, x, y, z) and scales.
constexpr float kNoOffset[3][4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1, 0}};

glm::vec3 Vec3(const float* v) {
    return {v[0], v[1], v[2]};
}
glm::quat Quat(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}
void Store(glm::vec3 v, float* out) {
    out[0] = v.x, out[1] = v.y, out[2] = v.z;
}
// w goes first here and in Quat, and the rotation row of kNoOffset relies on it: {1, 0, 0, 0} is
// the identity only when the first number is w.
void Store(glm::quat q, float* out) {
    out[0] = q.w, out[1] = q.x, out[2] = q.y, out[3] = q.z;
}

// "" is the root, a path is followed from the root, and a lone name may sit at any depth.
GameObject* FindBelow(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    if (Transform* t = root.transform().Find(path)) return &t->gameObject();
    if (path.find('/') != std::string::npos) return nullptr;
    // Depth-first in child order, so when several objects share the name, one deep in an early
    // branch wins over a shallower one in a later branch.
    for (Transform* child : root.transform().children()) {
        if (GameObject* found = FindBelow(child->gameObject(), path)) return found;
    }
    return nullptr;
}

Component* FirstWithOperation(const GameObject& object, const std::string& operation) {
    for (const auto& component : object.components()) {
        const ClassInfo* info = component->classInfo();
        if (info && info->FindOperation(operation)) return component.get();
    }
    return nullptr;
}

// Lets a registered field's reader store the value (a resolver marks the context as live).
GameObject* ResolveNothing(const void*, std::string_view) {
    return nullptr;
}

int FieldWidth(std::string_view type) {
    if (type == "float" || type == "bool") return 1;
    if (type == "vec2") return 2;
    if (type == "vec3") return 3;
    if (type == "vec4") return 4;
    return 0;
}

}  // namespace

// Call it while the objects stand in their rest pose, since CapturePose reads whatever they hold
// now. Each state must have a clip, and the clips must outlive the binding, which keeps raw
// pointers to them.
void PoseBinding::Bind(const AnimatorController& controller, GameObject& root) {
    targets_.clear();
    targetPaths_.clear();
    channels_.clear();
    clips_.clear();
    for (const AnimatorState& state : controller.states) {
        BoundClip& bound = clips_.emplace_back();
        bound.clip = state.clip.get();
        for (const Track& track : bound.clip->tracks) {
            const int target = TargetIndex(root, track.target, bound.clip->name);
            bound.channelOfTrack.push_back(target < 0 ? -1 : ChannelIndex(track, target, bound.clip->name));
            GameObject* faced = track.lookAtObject.empty() ? nullptr : FindBelow(root, track.lookAtObject);
            if (!faced && !track.lookAtObject.empty()) faced = root.scene().Find(track.lookAtObject);
            if (!faced && !track.lookAtObject.empty()) {
                LogWarning("Animation", "clip {}: nothing named \"{}\" to look at", bound.clip->name,
                           track.lookAtObject);
            }
            bound.lookAtOfTrack.emplace_back(faced);
            bound.hasLookAt = bound.hasLookAt || track.property == TrackProperty::LookAt;
        }
        for (const ClipEvent& event : bound.clip->events) {
            bound.targetOfEvent.push_back(TargetIndex(root, event.target, bound.clip->name));
        }
    }
    // Each channel gets four floats even if it is narrower, so channel 3 starts at float 12 and a
    // quaternion fits in any slot.
    fromValues_.assign(channels_.size() * 4, 0.0f);
    toValues_.assign(channels_.size() * 4, 0.0f);
    fromMark_.assign(channels_.size(), 0);
    toMark_.assign(channels_.size(), 0);
    seenMark_.assign(channels_.size(), 0);
}

// Gives one index per distinct path, shared by the tracks and events of all clips. Missing paths
// are stored too, with an empty Ref, so a later lookup returns -1 without searching again.
int PoseBinding::TargetIndex(GameObject& root, const std::string& path, const std::string& clipName) {
    const auto known = std::find(targetPaths_.begin(), targetPaths_.end(), path);
    if (known != targetPaths_.end())
        return targets_[known - targetPaths_.begin()] ? int(known - targetPaths_.begin()) : -1;
    GameObject* object = FindBelow(root, path);
    // Generated clips name every bone; a figure without some of them is normal.
    if (!object) LogDebug("Animation", "clip {}: no object \"{}\" below {}", clipName, path, root.name());
    targetPaths_.push_back(path);
    targets_.emplace_back(object);
    return object ? static_cast<int>(targets_.size() - 1) : -1;
}

int PoseBinding::ChannelIndex(const Track& track, int target, const std::string& clipName) {
    // Sharing a channel is what lets two states blend the same value. Offsets and absolute values
    // stay apart, since Write treats their numbers differently.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (c.target != target || c.property != track.property || c.relative != track.relative) continue;
        if (c.property != TrackProperty::Field) return static_cast<int>(i);
        if (c.field && c.field->name == track.field && c.component->className() == track.component) {
            return static_cast<int>(i);
        }
    }
    Channel channel;
    channel.property = track.property;
    channel.relative = track.relative;
    channel.width = track.property == TrackProperty::Rotation ? 4 : track.width;
    channel.target = target;
    if (track.property == TrackProperty::Field) {
        GameObject& object = *targets_[target].get();
        Component* component = object.GetComponentByName(track.component);
        const FieldInfo* field =
            component && component->classInfo() ? component->classInfo()->FindField(track.field) : nullptr;
        // The number count has to fit the field exactly: a one-number track on a vec3 field
        // compares 3 with 1 and is refused before Write could use it.
        if (!field || FieldWidth(field->typeName) != track.width) {
            LogWarning("Animation", "clip {}: {} has no {} field \"{}\" of {} number(s)", clipName,
                       object.name(), track.component, track.field, track.width);
            return -1;
        }
        channel.component = Ref<Component>(component);
        channel.field = field;
    }
    // Taken once, for the first track that needs the channel; later clips reuse it and so return
    // to the same rest value.
    CapturePose(channel);
    channels_.push_back(channel);
    return static_cast<int>(channels_.size() - 1);
}

void PoseBinding::CapturePose(Channel& channel) const {
    const GameObject& object = *targets_[channel.target].get();
    const Transform& t = object.transform();
    switch (channel.property) {
        case TrackProperty::Position:
            Store(t.localPosition(), channel.pose);
            break;
        case TrackProperty::Rotation:
            Store(t.localRotation(), channel.pose);
            break;
        case TrackProperty::Scale:
            Store(t.localScale(), channel.pose);
            break;
        case TrackProperty::Active:
            channel.pose[0] = object.activeSelf() ? 1.0f : 0.0f;
            break;
        case TrackProperty::LookAt:
            break;
        case TrackProperty::Field: {
            const nlohmann::json value = channel.field->write(*channel.component.get());
            if (value.is_array()) {
                for (int i = 0; i < channel.width; ++i) channel.pose[i] = value[i].get<float>();
            } else {
                channel.pose[0] = value.is_boolean() ? float(value.get<bool>()) : value.get<float>();
            }
            break;
        }
    }
}

// Fills `out` with what Write expects for the property; for LookAt that is a world-space point,
// from a faced object or from keys. Callers must first check that the track has a channel, because
// the keyed LookAt case finds its owner through it.
bool PoseBinding::SampleTrack(const BoundClip& clip, std::size_t index, float time, float* out) const {
    const Track& track = clip.clip->tracks[index];
    if (track.property != TrackProperty::LookAt) {
        track.Sample(time, out);
        return true;
    }
    if (!track.lookAtObject.empty()) {
        const GameObject* faced = clip.lookAtOfTrack[index].get();
        if (!faced) return false;
        Store(faced->transform().position(), out);
        return true;
    }
    const GameObject* self = targets_[channels_[clip.channelOfTrack[index]].target].get();
    if (!self) return false;
    track.Sample(time, out);
    // Keyed look-at points are given in the parent's space, so they move along with the parent.
    if (const Transform* parent = self->transform().parent()) Store(parent->TransformPoint(Vec3(out)), out);
    return true;
}

void PoseBinding::Sample(const BoundClip& clip, float time, std::vector<float>& values,
                         std::vector<std::uint32_t>& marks) {
    for (std::size_t i = 0; i < clip.channelOfTrack.size(); ++i) {
        const int channel = clip.channelOfTrack[i];
        if (channel < 0 || !targets_[channels_[channel].target]) continue;
        if (!SampleTrack(clip, i, time, &values[channel * 4])) continue;
        marks[channel] = frameMark_;
        // When both clips animate a channel, the second Sample finds it already seen, so touched_
        // lists it once and Apply writes it once.
        if (seenMark_[channel] != frameMark_) touched_.push_back(channel);
        seenMark_[channel] = frameMark_;
    }
}

// For a relative channel the neutral value is an offset, not the pose, because Write adds the pose
// itself. Returning the pose would count it twice: a rest height of 1.6 would come out as 3.2.
const float* PoseBinding::Default(const Channel& c) {
    if (!c.relative) return c.pose;
    return kNoOffset[c.property == TrackProperty::Rotation ? 1 : c.property == TrackProperty::Scale ? 2 : 0];
}

void PoseBinding::Blend(const Channel& c, const float* from, const float* to, float weight,
                        float* out) const {
    if (c.property == TrackProperty::Rotation) {
        Store(InterpolateRotation(Quat(from), Quat(to), weight), out);
    } else if (c.property == TrackProperty::Active || (c.field && c.field->typeName == "bool")) {
        // On/off values cannot be mixed, so they switch halfway, with a weight of exactly 0.5
        // already taking `to`.
        std::copy(weight >= 0.5f ? to : from, (weight >= 0.5f ? to : from) + 4, out);
    } else {
        for (int i = 0; i < c.width; ++i) out[i] = from[i] + (to[i] - from[i]) * weight;
    }
}

// Touches just the channels this clip animates. Parts moved by an earlier state return to rest
// through the blend in Apply, so a fade needs a last blended call at weight 1 to put them fully
// back.
void PoseBinding::ApplyOne(const BoundClip& clip, float time) const {
    // Looking at something comes last, so it sees this frame's positions.
    for (const bool lookAtPass : {false, true}) {
        for (std::size_t i = 0; i < clip.channelOfTrack.size(); ++i) {
            const int index = clip.channelOfTrack[i];
            if (index < 0) continue;
            const Channel& c = channels_[index];
            if ((c.property == TrackProperty::LookAt) != lookAtPass) continue;
            float value[4];
            // Sampling happens inside the pass, so a faced object that this clip moves has its new
            // position when the second pass reads it.
            if (SampleTrack(clip, i, time, value)) Write(c, value);
        }
        if (!clip.hasLookAt) return;
    }
}

void PoseBinding::Apply(int to, float toTime, int from, float fromTime, float weight) {
    if (to < 0 || to >= static_cast<int>(clips_.size())) return;
    if (from < 0 || from >= static_cast<int>(clips_.size())) return ApplyOne(clips_[to], toTime);
    // Raising the number makes the marks of earlier calls stale at once, so neither marks nor
    // values need clearing.
    ++frameMark_;
    touched_.clear();
    Sample(clips_[to], toTime, toValues_, toMark_);
    Sample(clips_[from], fromTime, fromValues_, fromMark_);
    // Looking at something comes last, so it sees this frame's positions.
    for (const bool lookAtPass : {false, true}) {
        for (const int index : touched_) {
            const Channel& c = channels_[index];
            if ((c.property == TrackProperty::LookAt) != lookAtPass) continue;
            const bool hasTo = toMark_[index] == frameMark_;
            const bool hasFrom = fromMark_[index] == frameMark_;
            // A channel that only `from` animates fades to its neutral value. For a relative
            // height of 0.4 at weight 0.75 that is 0.4 + (0 - 0.4) * 0.75 = 0.1 above the rest
            // pose.
            const float* a = hasFrom ? &fromValues_[index * 4] : Default(c);
            const float* b = hasTo ? &toValues_[index * 4] : Default(c);
            // LookAt has no recorded rest point, so the one side that has a point serves as both
            // ends; blending with the zero default would pull the gaze towards the world origin.
            if (c.property == TrackProperty::LookAt && hasTo != hasFrom) a = b = hasTo ? b : a;
            float value[4];
            Blend(c, a, b, hasFrom ? weight : 1.0f, value);
            Write(c, value);
        }
    }
}

void PoseBinding::Write(const Channel& c, const float* v) const {
    GameObject* object = targets_[c.target].get();
    if (!object) return;
    Transform& t = object->transform();
    switch (c.property) {
        case TrackProperty::Position:
            t.setLocalPosition(c.relative ? Vec3(c.pose) + Vec3(v) : Vec3(v));
            break;
        case TrackProperty::Rotation:
            // The offset stands on the right, so it turns about the object's own axes in the rest
            // pose; the other order would use the parent's axes.
            t.setLocalRotation(c.relative ? Quat(c.pose) * Quat(v) : Quat(v));
            break;
        case TrackProperty::Scale:
            t.setLocalScale(c.relative ? Vec3(c.pose) * Vec3(v) : Vec3(v));
            break;
        case TrackProperty::Active:
            if (object->activeSelf() != (v[0] >= 0.5f)) object->SetActive(v[0] >= 0.5f);
            break;
        case TrackProperty::LookAt:
            // A point at the object's own position gives no direction to face, so the rotation is
            // kept.
            if (glm::vec3 p = Vec3(v); p != t.position()) t.LookAt(p);
            break;
        case TrackProperty::Field: {
            Component* component = c.component.get();
            if (!component) return;
            nlohmann::json value =
                c.width == 1 ? nlohmann::json(v[0]) : nlohmann::json(std::vector<float>(v, v + c.width));
            if (c.field->typeName == "bool") value = v[0] >= 0.5f;
            std::string error;
            c.field->read(component, value, FieldContext{ResolveNothing, nullptr}, error);
            break;
        }
    }
}

// Unlike Apply, this does not check its indices: `state` and `index` must be valid for the bound
// controller. An unbound target (-1) and one destroyed later are skipped alike.
void PoseBinding::FireEvent(int state, std::size_t index) const {
    const BoundClip& clip = clips_[state];
    const ClipEvent& event = clip.clip->events[index];
    const int target = clip.targetOfEvent[index];
    GameObject* object = target < 0 ? nullptr : targets_[target].get();
    if (!object) {
        LogDebug("Animation", "clip {}: \"{}\" is gone; {} skipped", clip.clip->name, event.target,
                 event.operation);
        return;
    }
    Component* component = event.component.empty() ? FirstWithOperation(*object, event.operation)
                                                   : object->GetComponentByName(event.component);
    if (!component) {
        LogWarning("Animation", "clip {}: nothing on {} answers {}", clip.clip->name, object->name(),
                   event.operation);
        return;
    }
    ClassRegistry::Global().Invoke(*component, event.operation, event.argument);
}

}  // namespace engine
