/*
 * Describes the render components to the engine's class registry, pairing text names with C++
 * types and member pointers. The public entry point fetches the global registry and hands it to
 * three file-local helpers, which split the components by theme. Within a helper, calls are
 * chained on what Add returns, so a field belongs to the type at the head of its chain. No
 * component is created here.
 */
#include "engine/render/scene/RegisterRenderComponents.h"

#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/LineRenderer.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleSystem.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/scene/ClassRegistry.h"

namespace engine {
namespace {

// The string and the member pointer are independent: renaming a C++ member changes just the
// pointer, while editing the string changes the name the registry is given.
void RegisterMeshRenderer(ClassRegistry& r) {
    // mesh and texture hold names that RenderSystem looks up on each gathering. An empty texture
    // skips the lookup, while an unknown mesh leaves the renderer undrawn.
    r.Add<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("color", &MeshRenderer::color)
        .Field("texture", &MeshRenderer::texture)
        .Field("tiling", &MeshRenderer::tiling)
        .Field("worldMapping", &MeshRenderer::worldMapping)
        .Field("emission", &MeshRenderer::emission)
        .Field("emissionStrength", &MeshRenderer::emissionStrength)
        .Field("specular", &MeshRenderer::specular)
        .Field("shininess", &MeshRenderer::shininess)
        .Field("transparent", &MeshRenderer::transparent)
        .Field("unlit", &MeshRenderer::unlit);
    // Registered by type and name alone, with no fields. Its declaration arrives through one of
    // the component headers included above.
    r.Add<NoRender>("NoRender");
}

void RegisterLightAndCamera(ClassRegistry& r) {
    // Numbers after a member pointer form a low and high pair for that field, such as 0 and 179
    // for spotAngle; flickerSpeed, for one, is registered without a pair.
    r.Add<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity, 0.0f, 1000.0f)
        .Field("range", &Light::range, 0.0f, 10000.0f)
        .Field("spotAngle", &Light::spotAngle, 0.0f, 179.0f)
        .Field("cullingMask", &Light::cullingMask)
        .Field("flicker", &Light::flicker)
        .Field("flickerSpeed", &Light::flickerSpeed);
    // RenderSystem uses depth purely for comparison, with lower values going first, so what
    // matters there is its order relative to other cameras.
    r.Add<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView, 1.0f, 179.0f)
        .Field("nearClip", &Camera::nearClip, 0.001f, 1000.0f)
        .Field("farClip", &Camera::farClip, 0.01f, 100000.0f)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("viewport", &Camera::viewport);
    // fogMode is registered as text. RenderSettings::Apply maps it to the enum and treats an
    // unknown word as fog off, so a misspelt mode gives no fog.
    r.Add<RenderSettings>("RenderSettings")
        .Field("ambientColor", &RenderSettings::ambientColor)
        .Field("ambientIntensity", &RenderSettings::ambientIntensity)
        .Field("fogMode", &RenderSettings::fogMode)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogDensity", &RenderSettings::fogDensity, 0.0f, 10.0f)
        .Field("fogStart", &RenderSettings::fogStart, 0.0f, 100000.0f)
        .Field("fogEnd", &RenderSettings::fogEnd, 0.0f, 100000.0f)
        .Field("exposure", &RenderSettings::exposure)
        .Field("saturation", &RenderSettings::saturation)
        .Field("vignette", &RenderSettings::vignette)
        .Field("grain", &RenderSettings::grain);
}

void RegisterEffects(ClassRegistry& r) {
    // destroyWhenDone is acted on in RenderSystem::Update, which destroys the whole game object,
    // not just this component, once the effect is no longer alive.
    r.Add<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("rate", &ParticleSystem::rate, 0.0f, 10000.0f)
        .Field("burst", &ParticleSystem::burst, 0, 10000)
        .Field("maxParticles", &ParticleSystem::maxParticles, 0, 10000)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("radius", &ParticleSystem::radius)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("turbulence", &ParticleSystem::turbulence)
        .Field("size", &ParticleSystem::size)
        .Field("spin", &ParticleSystem::spin)
        .Field("randomRotation", &ParticleSystem::randomRotation)
        .Field("colors", &ParticleSystem::colors)
        .Field("brightness", &ParticleSystem::brightness)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("blend", &ParticleSystem::blend)
        .Field("facing", &ParticleSystem::facing)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
    r.Add<LineRenderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("color", &LineRenderer::color)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

}  // namespace

void RegisterRenderComponents() {
    ClassRegistry& registry = ClassRegistry::Global();
    RegisterMeshRenderer(registry);
    RegisterLightAndCamera(registry);
    RegisterEffects(registry);
}

}  // namespace engine
