#pragma once
// Draws a mesh with a material where its object is. Colours are written as they look (see Colors.h).
// Disabled (or on an inactive object) it draws nothing; colliders on the object are untouched.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::string mesh = "box";  // a built-in shape or a mesh added to the renderer
    glm::vec4 color{1.0f};     // as it looks (display value), alpha is opacity when transparent
    std::string texture;       // a texture recipe name ("brick"), "" for none
    glm::vec2 tiling{1.0f};    // texture repeats per UV unit (per metre with worldMapping)
    bool worldMapping = false;
    glm::vec3 emission{0.0f};  // colour the surface glows with (display value)
    float emissionStrength = 1.0f;
    float specular = 0.15f;
    float shininess = 24.0f;
    bool transparent = false;
    bool unlit = false;

    // The material as the renderer wants it (linear colours), without the texture id.
    Material MaterialWithoutTexture() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Hides the renderers of its object while it is enabled: the object keeps its colliders and
// triggers but draws nothing (invisible walls, trigger boxes that were modelled as boxes).
class NoRender : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
