#pragma once
// Lets the scene's gathering find meshes and textures in a live renderer.
#include "engine/render/Renderer.h"
#include "engine/render/scene/RenderSystem.h"

namespace engine {

class RendererResources final : public RenderResources {
public:
    explicit RendererResources(Renderer& renderer) : renderer_(renderer) {}
    MeshId FindMesh(std::string_view name) override { return renderer_.meshes().Find(name); }
    TextureId FindTexture(std::string_view name) override { return renderer_.textures().Find(name); }

private:
    Renderer& renderer_;
};

}  // namespace engine
