#pragma once
// An upright capsule that moves by displacements with collision, for the player: it slides along
// walls, climbs steps up to `stepOffset`, walks slopes up to `slopeLimit` and stays on the floor however
// hard it is pushed down (a move is swept, so it never tunnels). Its body is kinematic, so triggers see
// it, rays hit it and it pushes dynamic bodies out of its way.
//
// Height changes keep the feet where they are. Growing needs head room: under a low ceiling the capsule
// keeps its smaller height and grows on a later move once there is room (height() is the height it has,
// targetHeight() the one asked for).
//
// The world must outlive the controller. Moves happen at once (not at the next step).
#include <cstdint>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct CharacterSettings {
    float radius = 0.3f;       // metres
    float height = 1.5f;       // metres, caps included; below 2 x radius the capsule is a sphere
    glm::vec3 center{0.0f};    // the capsule's centre relative to position(), world axes (it never tilts)
    float stepOffset = 0.35f;  // highest step climbed, metres
    float slopeLimitDegrees = 45.0f;  // steeper surfaces act as walls
    float skinWidth = 0.01f;          // gap kept from surfaces, metres
    int layer = 0;
    std::uint64_t user = 0;  // tag of the capsule's body, handed back in hits and trigger events
};

// What the last move touched.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;
};

class CharacterMotor {
public:
    CharacterMotor(PhysicsWorld& world, glm::vec3 position, const CharacterSettings& settings = {});
    ~CharacterMotor();
    CharacterMotor(const CharacterMotor&) = delete;
    CharacterMotor& operator=(const CharacterMotor&) = delete;

    // Moves by `displacement` metres (callers pass velocity x frame time). Does nothing while disabled.
    CollisionFlags move(glm::vec3 displacement);

    glm::vec3 position() const { return position_; }
    // Puts the controller somewhere else without sweeping. Allowed enabled or disabled.
    void setPosition(glm::vec3 position);
    // A disabled controller leaves the world (no collisions, hits or triggers) and ignores moves.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    void setHeight(float height);
    float height() const { return height_; }
    float targetHeight() const { return targetHeight_; }
    void setCenter(glm::vec3 center);
    void setLayer(int layer);
    glm::vec3 center() const { return settings_.center; }
    float radius() const { return settings_.radius; }

    // World box around the capsule; its min.y is where the feet are.
    Aabb bounds() const;
    // Whether the last move ended standing on a walkable surface.
    bool isGrounded() const { return grounded_; }
    BodyId body() const { return body_; }

private:
    CapsuleShape shape() const { return {settings_.radius, height_}; }
    void applyShape();
    void tryToGrow();
    // Sweeps from position_ by `motion`, stopping a skin short of the first hit; returns the hit.
    std::optional<SweepHit> sweepBy(glm::vec3 motion);
    void slide(glm::vec3 motion, CollisionFlags& flags);
    void stepDown(float distance, CollisionFlags& flags);
    void pushOutOfOverlaps();
    bool walkable(glm::vec3 normal) const;
    void syncBody();

    PhysicsWorld* world_;
    CharacterSettings settings_;
    BodyId body_;
    glm::vec3 position_;
    float height_;        // height the capsule has now
    float targetHeight_;  // height asked for; reached when there is room
    bool enabled_ = true;
    bool grounded_ = false;
};

}  // namespace engine
