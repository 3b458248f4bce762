#pragma once
// The pieces left by a broken box or wall: they lie for `_time` seconds, then go.
#include "engine/scene/Behaviour.h"

namespace game {

class Debris : public engine::Behaviour {
public:
    float _time = 3.0f;  // seconds left

protected:
    void Update() override;
};

class BoxBroken final : public Debris {};
class BoxSmallBroken final : public Debris {};
class BriksBreaks final : public Debris {};

}  // namespace game
