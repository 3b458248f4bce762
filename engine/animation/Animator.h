#pragma once
// Plays an AnimatorController on its object's tree: named bool parameters drive the
// transitions, states can also be played or cross-faded by name, and clip events call
// operations on behaviours of the tree. Advances on the frame clock after the behaviours'
// Update, only while it is active and enabled (an inactive object's animation holds).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/PoseBinding.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    // Data fields. `controller` is a controller path (assets/animation/<path>.json);
    // without one, `clip` names a single clip played as the only state, named as its path.
    std::string controller;
    std::string clip;
    float speed = 1.0f;  // multiplies every state's speed; 0 holds the pose, negative counts as 0

    // Replaces the controller from code: parameters go back to their defaults and the
    // default state starts. Null stops the animator.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // False (and one warning per name) if the controller has no such parameter. Setting a
    // bool to the value it has changes nothing.
    bool SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    // The controller's bool parameter names (empty without a controller).
    const std::vector<std::string>& parameterNames() const;

    // Plays `state` from its beginning now, cutting from whatever played. False (and a
    // warning) if there is no such state.
    bool Play(std::string_view state);
    // Like Play, but blends from the current pose over `seconds`.
    bool CrossFade(std::string_view state, float seconds);
    bool HasState(std::string_view state) const;

    // The state playing ("" without a controller) and its clip time in seconds (wrapped for
    // a looping clip, held at the end for a finished one).
    std::string_view currentState() const;
    float stateTime() const;
    // True while a cross-fade into the current state is still blending.
    bool inTransition() const { return previous_.state >= 0; }

    // Moves the animation on by `dt` seconds of frame time: follows transitions, writes the
    // pose, then calls the events it passed. The animation system calls it each frame.
    void Advance(float dt);
    // Finds the animated objects again (after children were added or renamed).
    void Rebind() { needsBind_ = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Playback {
        int state = -1;
        double time = 0.0;   // seconds since the state started, not wrapped
        bool fresh = false;  // nothing played yet: an event at the start time still fires
    };

    bool EnsureController();
    void StartState(int state, float fade);
    void FollowTransitions();
    float ClipTime(const Playback& playback) const;
    float StateSpeed(const Playback& playback) const;
    void CollectEvents(double before, double after, bool fresh);

    std::shared_ptr<const AnimatorController> controller_;
    bool loadTried_ = false;
    std::vector<bool> values_;
    std::vector<std::string> unknownNames_;  // warned about once
    Playback current_;
    Playback previous_;  // the state fading out, or state -1
    float fadeLength_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    // Bumped by every state change, so events stop firing once one of them switched state.
    unsigned generation_ = 0;
    PoseBinding pose_;
    bool needsBind_ = true;
    std::vector<std::pair<double, std::size_t>> due_;  // events passed this frame: moment, index
    int slot_ = -1;                                    // position in the animation system's list
};

}  // namespace engine
