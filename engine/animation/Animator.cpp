/*
 * Runs a state machine over clips, with one current state and at most one fading out. Advance does
 * the frame's work in a fixed order: load, bind, follow one transition, move the clocks, write the
 * pose, then fire the events passed. Game code steers it between frames through the bools or by
 * naming a state, and every switch goes through StartState. The controller is shared and constant,
 * so all that changes during play is kept here.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A frame that spans more loops than this is a stall; later repeats of an event are dropped.
constexpr int kMaxRepeatsPerFrame = 64;

// parameterNames returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<std::string> kNoNames;

}  // namespace

void Animator::OnEnable() {
    scene().system<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    scene().system<AnimationSystem>().Remove(*this);
}

// Loads on first need, from Advance, SetBool or CrossFade, whichever comes first. One attempt is
// made: after a failure the animator stays without a controller until SetController supplies one.
bool Animator::EnsureController() {
    if (controller_ || loadTried_) return controller_ != nullptr;
    loadTried_ = true;
    if (!controller.empty()) {
        SetController(AnimationLibrary::Global().LoadController(controller));
    } else if (!clip.empty()) {
        if (auto loaded = AnimationLibrary::Global().LoadClip(clip)) {
            SetController(
                std::make_shared<const AnimatorController>(SingleClipController(std::move(loaded), clip)));
        }
    }
    return controller_ != nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    // Counts as the load attempt, so after a null controller the data fields do not start the
    // animator again.
    loadTried_ = true;
    controller_ = std::move(newController);
    values_ = controller_ ? controller_->defaults : std::vector<bool>{};
    // State indices belong to the old controller. Clearing both playbacks keeps StartState from
    // carrying one over as the state to fade from.
    previous_ = {};
    current_ = {};
    needsBind_ = true;
    ++generation_;
    if (controller_) StartState(controller_->defaultState, 0.0f);
}

bool Animator::SetBool(std::string_view parameter, bool value) {
    // Loading here lets a bool be set before the first Advance; GetBool does not load and answers
    // false until then.
    const int index = EnsureController() ? controller_->FindParameter(parameter) : -1;
    if (index >= 0) {
        values_[index] = value;
        return true;
    }
    if (std::find(unknownNames_.begin(), unknownNames_.end(), parameter) == unknownNames_.end()) {
        unknownNames_.emplace_back(parameter);
        LogWarning("Animation", "{}: the animator has no bool \"{}\"", gameObject().name(), parameter);
    }
    return false;
}

bool Animator::GetBool(std::string_view parameter) const {
    const int index = controller_ ? controller_->FindParameter(parameter) : -1;
    return index >= 0 && values_[index];
}

const std::vector<std::string>& Animator::parameterNames() const {
    return controller_ ? controller_->parameters : kNoNames;
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(state) >= 0;
}

bool Animator::Play(std::string_view state) {
    return CrossFade(state, 0.0f);
}

// Naming the state already playing restarts it, unlike a transition, which skips it. Negative
// seconds count as an instant cut.
bool Animator::CrossFade(std::string_view state, float seconds) {
    const int index = EnsureController() ? controller_->FindState(state) : -1;
    if (index < 0) {
        LogWarning("Animation", "{}: the animator has no state \"{}\"", gameObject().name(), state);
        return false;
    }
    StartState(index, std::max(0.0f, seconds));
    return true;
}

std::string_view Animator::currentState() const {
    return controller_ && current_.state >= 0 ? std::string_view(controller_->states[current_.state].name)
                                              : "";
}

float Animator::stateTime() const {
    return current_.state >= 0 ? ClipTime(current_) : 0.0f;
}

void Animator::StartState(int state, float fade) {
    // Even an instant switch keeps the old state for one pose, so the parts only it moved
    // return to their bind pose.
    previous_ = current_;
    // A switch in the middle of a fade drops the state that was fading out; the new fade starts
    // from the state that was fading in.
    fadeLength_ = fade;
    fadeElapsed_ = 0.0f;
    current_ = {state, 0.0, true};
    ++generation_;
}

void Animator::FollowTransitions() {
    for (const StateTransition& t : controller_->transitions) {
        // Skipping the current state as a target keeps a bool that stays on from restarting its
        // state each frame.
        if ((t.from >= 0 && t.from != current_.state) || t.to == current_.state) continue;
        // A transition without conditions holds at once, since all_of is true for an empty list.
        const bool holds =
            std::all_of(t.conditions.begin(), t.conditions.end(),
                        [&](const TransitionCondition& c) { return values_[c.parameter] == c.value; });
        if (holds) {
            StartState(t.to, t.fade);
            return;
        }
    }
}

// Maps the unwrapped play time into the clip: at 5 s, a clip of 2 s gives 1 when looped and 2 when
// not. The length test keeps fmod from dividing by zero.
float Animator::ClipTime(const Playback& p) const {
    const AnimationClip& c = *controller_->states[p.state].clip;
    if (c.loop && c.length > 0.0f) return static_cast<float>(std::fmod(p.time, double(c.length)));
    return static_cast<float>(std::min(p.time, double(c.length)));
}

float Animator::StateSpeed(const Playback& p) const {
    return controller_->states[p.state].speed;
}

void Animator::Advance(float dt) {
    if (!EnsureController()) return;
    if (needsBind_) {
        pose_.Bind(*controller_, gameObject());
        needsBind_ = false;
    }
    FollowTransitions();
    // The fade runs on this step too, without the state's own speed, so an animator speed of 0
    // also holds a fade.
    const double step = double(dt) * std::max(0.0f, speed);
    if (previous_.state >= 0) {
        previous_.time += step * StateSpeed(previous_);
        fadeElapsed_ += static_cast<float>(step);
    }
    // Both are saved before the clock moves, as CollectEvents needs the start of the span and
    // whether that start counts.
    const double before = current_.time;
    const bool fresh = current_.fresh;
    current_.time += step * StateSpeed(current_);
    current_.fresh = false;
    // With a fade of 0.5 s and 0.1 s elapsed the new state weighs 0.2; an instant switch weighs 1
    // at once.
    const float weight = fadeLength_ > 0.0f ? std::min(1.0f, fadeElapsed_ / fadeLength_) : 1.0f;
    pose_.Apply(current_.state, ClipTime(current_), previous_.state,
                previous_.state >= 0 ? ClipTime(previous_) : 0.0f, weight);
    // Dropped only after Apply has seen it, which gives an instant switch its one pose with the
    // old state.
    if (weight >= 1.0f) previous_ = {};

    CollectEvents(before, current_.time, fresh);
    // Saved because an event may switch state; the indices still waiting belong to the old clip,
    // so the loop must stop then.
    const unsigned generation = generation_;
    const int state = current_.state;
    const auto due = due_;  // an event may call back into this animator
    for (const auto& [moment, index] : due) {
        if (generation_ != generation) break;
        pose_.FireEvent(state, index);
    }
}

// Gathers the events in the span after `before` up to and including `after`, so one on a frame
// boundary fires once. Example: a 2 s loop with an event at 0.5, moving from 2.3 to 4.6. The
// estimate is k = 0, whose moment 0.5 has passed, so k becomes 1; the moments 2.5 and 4.5 are due
// and 6.5 is not.
void Animator::CollectEvents(double before, double after, bool fresh) {
    due_.clear();
    const AnimationClip& c = *controller_->states[current_.state].clip;
    const bool loops = c.loop && c.length > 0.0f;
    for (std::size_t i = 0; i < c.events.size(); ++i) {
        const double at = c.events[i].time;
        // Already behind the playhead (on a fresh start, the start moment itself counts as ahead).
        const auto passed = [&](double moment) { return fresh ? moment < before : moment <= before; };
        if (!loops) {
            if (!passed(at) && at <= after) due_.emplace_back(at, i);
            continue;
        }
        const double period = c.length;
        // The first repeat still ahead; the estimate is corrected for rounding both ways.
        long k = std::max(0L, static_cast<long>(std::floor((before - at) / period)));
        while (k > 0 && !passed(at + (k - 1) * period)) --k;
        while (passed(at + k * period)) ++k;
        // The cap counts per event. The next frame starts from the new playhead, so repeats cut
        // off here do not fire later.
        for (int n = 0; n < kMaxRepeatsPerFrame && at + k * period <= after; ++n, ++k) {
            due_.emplace_back(at + k * period, i);
        }
    }
    // Moments are unwrapped, so repeats from different loops sort in play order; events at equal
    // moments keep the clip's order.
    std::stable_sort(due_.begin(), due_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace engine
