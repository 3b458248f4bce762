/*
 * Copies a renderer's fields into a Material, and tells RenderSystem which renderers are on and
 * which objects are hidden. Mesh and texture names stay out of the material, as RenderSystem looks
 * them up itself while gathering a frame.
 */
#include "engine/render/scene/MeshRenderer.h"

#include "engine/render/scene/Colors.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Material MeshRenderer::MaterialWithoutTexture() const {
    Material m;
    m.color = LinearFromDisplay(color);
    m.tiling = tiling;
    m.worldMapping = worldMapping;
    // Strength scales the already linear colour, so 2 means twice the light; applied before the
    // squaring it would mean four times.
    m.emissive = LinearFromDisplay(emission) * emissionStrength;
    m.specular = specular;
    m.shininess = shininess;
    m.transparent = transparent;
    m.unlit = unlit;
    return m;
}

void MeshRenderer::OnEnable() {
    scene().system<RenderSystem>().Add(*this);
}
void MeshRenderer::OnDisable() {
    scene().system<RenderSystem>().Remove(*this);
}

void NoRender::OnEnable() {
    // RenderSystem counts these calls per object, so each true needs its matching false.
    scene().system<RenderSystem>().Hide(gameObject(), true);
}
void NoRender::OnDisable() {
    scene().system<RenderSystem>().Hide(gameObject(), false);
}

}  // namespace engine
