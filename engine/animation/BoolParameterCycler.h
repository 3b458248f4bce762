#pragma once
// Switches an animator on the same object between two bool parameters every `interval`
// seconds (one on, the other off), for demos and test scenes that need a figure to change
// what it does without any game rules.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Animator;

class BoolParameterCycler : public Behaviour {
public:
    std::string first = "walk";
    std::string second = "idle";  // on at start
    float interval = 3.0f;        // seconds; 0 or less switches only when Swap is called

    // Switches to the other parameter now and starts the interval again.
    void Swap();

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();

    Ref<Animator> animator_;
    bool onFirst_ = false;
    float left_ = 0.0f;
};

}  // namespace engine
