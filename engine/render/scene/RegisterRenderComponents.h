#pragma once

namespace engine {

// Registers MeshRenderer, NoRender, Light, Camera, ParticleSystem, LineRenderer and
// RenderSettings with their fields. Safe to call twice.
void RegisterRenderComponents();

}  // namespace engine
