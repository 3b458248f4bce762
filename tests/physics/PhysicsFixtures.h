#pragma once
// Small scenes for the physics tests: boxes placed by centre and size.
#include "engine/physics/PhysicsWorld.h"

namespace engine::test {

inline BodyId AddBox(PhysicsWorld& world, glm::vec3 center, glm::vec3 size, BodyType type = BodyType::Static,
                     int layer = 0, bool trigger = false) {
    BodyDesc desc;
    desc.shape = BoxShape{size};
    desc.position = center;
    desc.type = type;
    desc.layer = layer;
    desc.trigger = trigger;
    return world.createBody(desc);
}

// A 40 x 40 m floor whose top is at y = 0.
inline BodyId AddFloor(PhysicsWorld& world) {
    return AddBox(world, {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
}

}  // namespace engine::test
