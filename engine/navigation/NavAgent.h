#pragma once
// Settings and handle of a navigation agent (see NavCrowd).
#include <cstdint>

namespace engine {

struct NavAgentParams {
    float radius = 0.5f;            // metres; at most the crowd's largest radius
    float height = 2.0f;            // metres
    float speed = 3.5f;             // top speed, m/s
    float acceleration = 8.0f;      // m/s^2, for starting, turning and braking
    float angularSpeed = 120.0f;    // how fast the facing turns towards the motion, degrees/s
    float stoppingDistance = 0.0f;  // the agent stops this far (along the path) from its destination
    // Agents that avoid others also push and are pushed by them. Off, the agent moves as if alone
    // (an invisible helper that must not jostle the others).
    bool avoidOthers = true;
};

// A slot index and generation; generation zero is none, and a removed agent's handle goes stale.
struct NavAgentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(NavAgentId, NavAgentId) = default;
};

}  // namespace engine
