#pragma once
// The engine's world is left-handed (+Z forward); OpenAL's is right-handed (-Z forward).
// Mirroring Z maps one onto the other and keeps left and right where they belong.
#include <glm/vec3.hpp>

namespace engine {

inline glm::vec3 ToOpenAl(glm::vec3 world) {
    return {world.x, world.y, -world.z};
}

}  // namespace engine
