#pragma once
// Joints between two bodies of a PhysicsWorld, for ragdolls: a cone-twist joint (shoulders,
// hips, neck: the limb swings inside a cone and twists a little about its own axis) and a
// hinge (elbows, knees: folds about one axis between two angles).
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/BodyId.h"

namespace engine {

// A handle like BodyId: zero generation is none, a destroyed joint's handle goes stale.
struct JointId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(JointId, JointId) = default;
};

enum class JointKind : std::uint8_t { ConeTwist, Hinge };

struct JointDesc {
    JointKind kind = JointKind::ConeTwist;
    BodyId a;  // the limb
    BodyId b;  // what it hangs from
    // The joint's frame in world space when it is made: its origin is the pivot, its X axis the
    // twist axis (cone-twist) or the folding axis (hinge).
    glm::vec3 pivot{0.0f};
    glm::quat frame{1.0f, 0.0f, 0.0f, 0.0f};
    // Radians. Cone-twist: half-angles of the swing cone about the frame's Z and Y axes, and of the
    // twist about X. Hinge: the lowest and highest fold angle.
    float swing1 = 0.6f;
    float swing2 = 0.6f;
    float twist = 0.3f;
    float low = 0.0f;
    float high = 2.0f;
};

}  // namespace engine
