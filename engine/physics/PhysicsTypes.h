#pragma once
// Plain values that cross the physics API: body settings, poses, hits, events and debug segments.
#include <cstdint>
#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/physics/BodyId.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// Static bodies never move by themselves (level geometry, doors' frames). Kinematic bodies are moved by
// their owner (the character, navigation agents, animated props) and push dynamic ones. Dynamic bodies
// are simulated with mass, gravity and forces.
enum class BodyType : std::uint8_t { Static, Kinematic, Dynamic };

// How addForce reads its vector (the same four ways as most engines):
// Force (newtons) acts over the next step only; Impulse (newton-seconds) changes velocity at once by
// impulse / mass; Acceleration and VelocityChange do the same without dividing by mass.
enum class ForceMode : std::uint8_t { Force, Impulse, Acceleration, VelocityChange };

struct BodyDesc {
    ColliderShape shape = BoxShape{};
    glm::vec3 center{0.0f};  // the shape's offset from the body's position, in the body's axes
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    BodyType type = BodyType::Static;
    // Kilograms; used by dynamic bodies only. Thrown objects keep the default 1 kg, so a 500 N throw
    // (which acts for one 0.02 s step) leaves the hand at 10 m/s.
    float mass = 1.0f;
    float linearDamping = 0.0f;    // fraction of linear velocity lost per second
    float angularDamping = 0.05f;  // fraction of angular velocity lost per second
    float friction = 0.6f;
    float restitution = 0.0f;
    bool useGravity = true;
    // A trigger reports overlaps instead of colliding. A dynamic trigger falls through everything.
    bool trigger = false;
    bool enabled = true;     // a disabled body is out of the world: no collisions, hits or overlaps
    int layer = 0;           // 0..31, filtered by the world's LayerMatrix
    std::uint64_t user = 0;  // the owner's tag, handed back in hits and events
};

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

struct RayHit {
    BodyId body;
    std::uint64_t user = 0;  // the hit body's tag
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit, facing the ray's origin
    float distance = 0.0f;   // metres from the origin along the ray
};

// A ray of kUnlimitedDistance reaches every body in the world.
inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

enum class TriggerHits : std::uint8_t { Hit, Ignore };

// Two bodies that started to overlap during the last step; at least one is a trigger and at least one
// is not static. `first` has the lower slot index.
struct TriggerEnter {
    BodyId first;
    BodyId second;
};

struct SweepHit {
    BodyId body;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit, on the body hit, facing the moving shape
    float fraction = 0.0f;   // 0..1 along the sweep
};

// How a body's shape overlaps another body; moving by normal * depth separates the two.
struct Penetration {
    BodyId body;
    glm::vec3 normal{0.0f};
    float depth = 0.0f;  // metres, > 0
};

struct DebugSegment {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec4 color{1.0f};
};

}  // namespace engine
