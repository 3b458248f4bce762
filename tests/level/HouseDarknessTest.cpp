// No floor of the house is pitch black at the default brightness. The light each walkable spot of the
// house receives is worked out as the lit shader works it out for a floor facing up: the ambient
// light, the moon, and the point and spot lights the renderer hands that floor's object (the same
// choice of at most so many per object), each with the shader's falloff, range window and cone. There
// are no shadows in the renderer, so none here either. The lights flicker: each spot keeps its
// darkest moment over a few seconds. The floor there, its colour and texture in that light, through
// the picture's grade and tone curve, must still show.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <DetourNavMesh.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Culling.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextureRecipe.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/main/PlayerNavMesh.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

// The darkest display value the player is asked to make out when setting the brightness.
constexpr float kDarkestDetail = 0.035f;
constexpr int kDefaultQuality = 2;

float Grey(glm::vec3 c) {
    return glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f));
}

// Ids for every mesh and texture: only the lights and the floors' transforms are read here.
class AnyResources : public engine::RenderResources {
public:
    engine::MeshId FindMesh(std::string_view) override { return engine::MeshId{1}; }
    engine::TextureId FindTexture(std::string_view) override { return engine::TextureId{1}; }
};

// The shader's picture finish for a grey of linear value `c` at the default brightness: exposure,
// filmic curve, gamma 2 (the vignette is left out: the middle of the screen).
float Display(float c, const engine::PostEffects& post) {
    c *= post.exposure;
    return std::sqrt(std::clamp(c * (2.51f * c + 0.03f) / (c * (2.43f * c + 0.59f) + 0.14f), 0.0f, 1.0f));
}

// Light falling on an upward face at `p` from one point or spot light, as the shader sums it.
float FromLocal(const engine::RenderLight& l, glm::vec3 p) {
    const glm::vec3 toLight = l.position - p;
    const float d2 = std::max(glm::dot(toLight, toLight), 1e-8f);
    const glm::vec3 dir = toLight / std::sqrt(d2);
    const float x2 = d2 / (l.range * l.range);
    const float window = std::clamp(1.0f - x2 * x2, 0.0f, 1.0f);
    float cone = 1.0f;
    if (l.type == engine::LightType::Spot) {
        const float outer = std::cos(glm::radians(0.5f * l.spotAngle));
        cone = std::clamp(
            (glm::dot(-dir, glm::normalize(l.direction)) - outer) * 4.0f / std::max(1.0f - outer, 1e-4f),
            0.0f, 1.0f);
    }
    const float grey = Grey(l.color) * l.intensity;
    return grey * window * window * cone * std::max(dir.y, 0.0f) / (1.0f + d2);
}

// How much light a texture gives back on average (its texels are display values).
float TextureAlbedo(const std::string& name) {
    static std::map<std::string, float> painted;
    if (auto known = painted.find(name); known != painted.end()) return known->second;
    const auto image = engine::GenerateTextureFromFile(std::filesystem::path(HM_TEST_ASSETS_DIR) /
                                                       "textures" / (name + ".json"));
    float sum = 0.0f;
    const std::size_t texels = image ? image->pixels.size() / 4 : 0;
    for (std::size_t i = 0; i < texels; ++i) {
        glm::vec3 c(image->pixels[4 * i], image->pixels[4 * i + 1], image->pixels[4 * i + 2]);
        c /= 255.0f;
        sum += Grey(c * c);
    }
    EXPECT_GT(texels, 0u) << "the texture " << name << " could not be painted";
    return painted[name] = texels ? sum / static_cast<float>(texels) : 1.0f;
}

struct Spot {
    glm::vec3 place;
    engine::BoundingSphere floor;  // the drawn floor object under it, as the renderer bounds it
    int layer = 0;
    float albedo = 0.0f;   // of the floor's material and texture, linear
    float darkest = 1e9f;  // light on it at its darkest moment
};

class HouseDarkness : public LevelWorld {
protected:
    // Walkable polygons' middles inside the house, each with the floor object it stands on.
    std::vector<Spot> HouseFloor() {
        auto mesh = game::BakePlayerNavMesh(scene());
        EXPECT_TRUE(mesh);
        std::vector<Spot> spots;
        if (!mesh) return spots;
        const dtNavMesh& nav = *mesh->detour();
        for (int t = 0; t < nav.getMaxTiles(); ++t) {
            const dtMeshTile* tile = nav.getTile(t);
            if (!tile || !tile->header) continue;
            for (int i = 0; i < tile->header->polyCount; ++i) {
                const dtPoly& poly = tile->polys[i];
                if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount == 0) continue;
                glm::vec3 middle(0.0f);
                for (int v = 0; v < poly.vertCount; ++v) {
                    const float* q = &tile->verts[poly.verts[v] * 3];
                    middle += glm::vec3(q[0], q[1], q[2]);
                }
                middle /= static_cast<float>(poly.vertCount);
                if (std::abs(middle.x) > 10.0f || std::abs(middle.z) > 7.0f || middle.y < -3.5f ||
                    middle.y > 7.5f)
                    continue;
                if (auto spot = OnFloor(middle)) spots.push_back(*spot);
            }
        }
        return spots;
    }

    // The drawn object under `p` and its bounds as the renderer sees them; none over nothing drawn.
    std::optional<Spot> OnFloor(glm::vec3 p) {
        const auto hit =
            engine::Physics::Raycast(p + glm::vec3(0, 0.5f, 0), {0, -1, 0}, 1.0f,
                                     engine::Layers::DefaultRaycastMask(), engine::TriggerHits::Ignore);
        if (!hit) return std::nullopt;
        const engine::GameObject& object = hit->collider->gameObject();
        const auto* look = object.GetComponent<engine::MeshRenderer>();
        if (!look) return std::nullopt;
        float albedo = Grey(glm::vec3(look->MaterialWithoutTexture().color));
        if (!look->texture.empty()) albedo *= TextureAlbedo(look->texture);
        const engine::BoundingSphere unitBox{glm::vec3(0.0f), std::sqrt(0.75f)};
        return Spot{hit->point, engine::TransformSphere(unitBox, object.transform().localToWorldMatrix()),
                    object.layer(), albedo};
    }

    void Light(std::vector<Spot>& spots, engine::RenderFrame& frame) {
        const int maxLights = engine::QualityForLevel(kDefaultQuality).maxLightsPerObject;
        std::vector<engine::RenderLight> local;
        glm::vec3 suns(0.0f);
        for (const engine::RenderLight& l : frame.lights) {
            if (l.intensity <= 0.0f) continue;
            if (l.type == engine::LightType::Directional)
                suns += l.color * l.intensity * std::max(-glm::normalize(l.direction).y, 0.0f);
            else
                local.push_back(l);
        }
        const float ambientAndMoon = Grey(frame.ambient + suns);
        std::vector<int> chosen(static_cast<std::size_t>(maxLights));
        for (Spot& s : spots) {
            const int n = engine::SelectLights(local, s.floor, s.layer, maxLights, chosen);
            float light = ambientAndMoon;
            for (int i = 0; i < n; ++i)
                light += FromLocal(local[static_cast<std::size_t>(chosen[i])], s.place);
            s.darkest = std::min(s.darkest, light);
        }
    }

    // Each spot at its darkest over four seconds of flicker, as the player would see it.
    std::vector<Spot> LitHouseFloor() {
        std::vector<Spot> spots = HouseFloor();
        auto& render = scene().system<engine::RenderSystem>();
        AnyResources resources;
        for (int step = 0; step < 80; ++step) {
            render.Gather(frame, {1280, 720}, resources, 0.05f * static_cast<float>(step));
            Light(spots, frame);
        }
        return spots;
    }

    float Shown(const Spot& s) const { return Display(s.albedo * s.darkest, frame.post); }

    const Spot& Darkest(const std::vector<Spot>& spots) const {
        return *std::min_element(spots.begin(), spots.end(),
                                 [this](const Spot& a, const Spot& b) { return Shown(a) < Shown(b); });
    }

    engine::RenderFrame frame;
};

TEST_F(HouseDarkness, TheDarkestFloorOfTheHouseStillShowsAtTheDefaultBrightness) {
    StartPlay();
    const std::vector<Spot> spots = LitHouseFloor();
    ASSERT_GT(spots.size(), 100u) << "too few walkable spots found in the house";
    const Spot& darkest = Darkest(spots);
    EXPECT_GE(Shown(darkest), kDarkestDetail)
        << "the floor at (" << darkest.place.x << ", " << darkest.place.y << ", " << darkest.place.z
        << ") gets " << darkest.darkest << " and shows as " << Shown(darkest);
    std::printf("darkest floor of the house: (%.1f, %.1f, %.1f), light %.3f, albedo %.3f, shown %.3f\n",
                darkest.place.x, darkest.place.y, darkest.place.z, darkest.darkest, darkest.albedo,
                Shown(darkest));
}

// The measure itself: with the lamps and the moon out, the same house is too dark to see.
TEST_F(HouseDarkness, WithOnlyTheAmbientLightTheHouseIsRefused) {
    StartPlay();
    for (engine::Light* light : scene().FindObjectsOfType<engine::Light>()) light->setEnabled(false);
    const std::vector<Spot> spots = LitHouseFloor();
    ASSERT_FALSE(spots.empty());
    EXPECT_LT(Shown(Darkest(spots)), kDarkestDetail);
}

}  // namespace
}  // namespace test
