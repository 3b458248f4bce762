#pragma once
// A scare zone: the player stepping in sets off its sound, at most once per interval.
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class TriggerSoundFear : public engine::Behaviour {
public:
    std::string path;             // template of the scare sound
    float _timeInterval = 50.0f;  // seconds between two scares, at least
    float _timer = 0.0f;          // game-clock time of the last scare

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

void RegisterTriggerSoundFear();

}  // namespace game
