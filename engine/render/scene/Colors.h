#pragma once
// Colours in data are written as they look (display values, as a colour picker shows them);
// lighting works in linear light. Squaring converts, the inverse of the renderer's gamma-2
// finish, the same rule textures follow.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

inline glm::vec3 LinearFromDisplay(glm::vec3 c) {
    return c * c;
}
// Alpha is kept as it is.
inline glm::vec4 LinearFromDisplay(glm::vec4 c) {
    return {c.r * c.r, c.g * c.g, c.b * c.b, c.a};
}

}  // namespace engine
