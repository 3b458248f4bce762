#pragma once
// The clips of one controller bound to one object tree: every track becomes a channel
// (one animated value of one object), shared between clips so two states can blend.
// Values a clip does not animate fall back to the bind pose, so leaving a state puts
// the parts it moved back where they were.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

struct FieldInfo;

class PoseBinding {
public:
    // Resolves every track and event target of `controller` below `root` and records the
    // current pose as the rest pose. Missing targets are logged once and left unbound.
    void Bind(const AnimatorController& controller, GameObject& root);

    // Writes the pose of state `to` at clip time `toTime`, blended from state `from` (or -1)
    // at `fromTime` by `weight` (0 = only `from`, 1 = only `to`). Objects destroyed since
    // binding are skipped.
    void Apply(int to, float toTime, int from, float fromTime, float weight);

    // Calls the operation of event `index` of state `state`'s clip; skipped (with a debug
    // line) if its object has been destroyed, and with a warning if nothing on it has the
    // operation.
    void FireEvent(int state, std::size_t index) const;

private:
    struct Channel {
        TrackProperty property = TrackProperty::Position;
        bool relative = false;
        int width = 3;
        int target = -1;           // index into targets_
        float pose[4] = {};        // the bind pose (rotations as w, x, y, z)
        Ref<Component> component;  // Field
        const FieldInfo* field = nullptr;
    };
    struct BoundClip {
        const AnimationClip* clip = nullptr;
        std::vector<int> channelOfTrack;             // -1 where the target is missing
        std::vector<int> targetOfEvent;              // -1 where the target is missing
        std::vector<Ref<GameObject>> lookAtOfTrack;  // the object a LookAt track faces
        bool hasLookAt = false;
    };

    int TargetIndex(GameObject& root, const std::string& path, const std::string& clipName);
    int ChannelIndex(const Track& track, int target, const std::string& clipName);
    void CapturePose(Channel& channel) const;
    // Samples `clip` into `values`, marking each channel it wrote in `written`.
    void Sample(const BoundClip& clip, float time, std::vector<float>& values,
                std::vector<std::uint32_t>& marks);
    // False when a LookAt track has nothing to face this frame.
    bool SampleTrack(const BoundClip& clip, std::size_t track, float time, float* out) const;
    // Writes one clip's pose with nothing to blend (the usual case).
    void ApplyOne(const BoundClip& clip, float time) const;
    void Write(const Channel& channel, const float* value) const;
    void Blend(const Channel& channel, const float* from, const float* to, float weight, float* out) const;
    // The track value that leaves the object at its bind pose.
    static const float* Default(const Channel& channel);

    std::vector<Ref<GameObject>> targets_;
    std::vector<std::string> targetPaths_;
    std::vector<Channel> channels_;
    std::vector<BoundClip> clips_;  // one per controller state
    // Scratch for blending, one slot of 4 floats per channel, reused every frame.
    std::vector<float> fromValues_, toValues_;
    std::vector<std::uint32_t> fromMark_, toMark_, seenMark_;  // == frameMark_: written this frame
    std::vector<int> touched_;
    std::uint32_t frameMark_ = 0;
};

}  // namespace engine
