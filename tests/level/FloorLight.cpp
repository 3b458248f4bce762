/*
 * Works out how bright a floor shows on screen, from the walkable mesh through to a display value.
 * WalkableSpots bakes the level, floods the polygons that link up from a start and drops each
 * middle onto the drawn floor with OnFloor, which records the bounds, layer and albedo that the
 * light sums need. ForEachMoment gathers one flicker moment after another into the shared
 * `frame_`, and FindDarkest keeps the lowest LightOn total for each spot. Shown reads the picture
 * settings left in `frame_`, so FindDarkest or ForEachMoment has to run before Shown or Darkest.
 */
#include "tests/level/FloorLight.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavQuery.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Quality.h"
#include "engine/render/TextureRecipe.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/main/PlayerNavMesh.h"

namespace test {
namespace {

constexpr int kDefaultQuality = 2;

// The weights add up to 1, so a neutral colour keeps its value: (0.5, 0.5, 0.5) gives 0.5.
float Grey(glm::vec3 c) {
    return glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f));
}

// Ids for every mesh and texture: only the lights and the floors' transforms are read here.
class AnyResources : public engine::RenderResources {
public:
    engine::MeshId FindMesh(std::string_view) override { return engine::MeshId{1}; }
    engine::TextureId FindTexture(std::string_view) override { return engine::TextureId{1}; }
};

// Light falling on an upward face at `p` from one point or spot light, as the shader sums it.
float FromLocal(const engine::RenderLight& l, glm::vec3 p) {
    const glm::vec3 toLight = l.position - p;
    // The lower bound keeps the division by the distance finite when the light sits exactly at
    // `p`.
    const float d2 = std::max(glm::dot(toLight, toLight), 1e-8f);
    const glm::vec3 dir = toLight / std::sqrt(d2);
    const float x2 = d2 / (l.range * l.range);
    // Fades the light to nothing at its range. At half the range x2 is 0.25 and the window 0.9375,
    // which is squared below to about 0.88; at the range and beyond it is 0.
    const float window = std::clamp(1.0f - x2 * x2, 0.0f, 1.0f);
    float cone = 1.0f;
    if (l.type == engine::LightType::Spot) {
        const float outer = std::cos(glm::radians(0.5f * l.spotAngle));
        // Zero at the cone's edge, rising to full a quarter of the way from the edge's cosine to
        // 1. A 60 degree spot has its edge at cos 30 = 0.866 and is full from 0.90, about 26
        // degrees off its axis.
        cone = std::clamp(
            (glm::dot(-dir, glm::normalize(l.direction)) - outer) * 4.0f / std::max(1.0f - outer, 1e-4f),
            0.0f, 1.0f);
    }
    const float grey = Grey(l.color) * l.intensity;
    // A light 2 m straight above gives d2 = 4 and dir.y = 1, so a fifth of its grey arrives before
    // the window and cone. A light below the face gives nothing.
    return grey * window * window * cone * std::max(dir.y, 0.0f) / (1.0f + d2);
}

// How much light a texture gives back on average (its texels are display values).
float TextureAlbedo(const std::string& name) {
    // Kept for the whole process, so a texture shared by many floors is painted once. A texture
    // that could not be painted is stored as 1 and reports its failure only the first time.
    static std::map<std::string, float> painted;
    if (auto known = painted.find(name); known != painted.end()) return known->second;
    const auto image = engine::GenerateTextureFromFile(std::filesystem::path(HM_TEST_ASSETS_DIR) /
                                                       "textures" / (name + ".json"));
    float sum = 0.0f;
    const std::size_t texels = image ? image->pixels.size() / 4 : 0;
    for (std::size_t i = 0; i < texels; ++i) {
        glm::vec3 c(image->pixels[4 * i], image->pixels[4 * i + 1], image->pixels[4 * i + 2]);
        c /= 255.0f;
        // Squaring undoes the display gamma of 2, and must come before averaging because light
        // adds up in linear values. A texel of 128 is 0.502 on display and about 0.252 linear.
        sum += Grey(c * c);
    }
    EXPECT_GT(texels, 0u) << "the texture " << name << " could not be painted";
    return painted[name] = texels ? sum / static_cast<float>(texels) : 1.0f;
}

// The shader's picture finish for a grey of linear value `c` at the default brightness: exposure,
// filmic curve, gamma 2 (the vignette is left out: the middle of the screen).
float Display(float c, const engine::PostEffects& post) {
    // With an exposure of 1, a linear 0.1 gives 0.0281 / 0.2233 = 0.126 after the curve and about
    // 0.355 after the square root.
    c *= post.exposure;
    return std::sqrt(std::clamp(c * (2.51f * c + 0.03f) / (c * (2.43f * c + 0.59f) + 0.14f), 0.0f, 1.0f));
}

// What stands in the player's way until the player clears it: doors, locks and obstacles.
bool ClearedInTheEnd(const engine::Collider& c) {
    // The topmost object's name decides, so a collider nested at any depth under one of these
    // groups counts.
    const std::string& group = c.transform().root().gameObject().name();
    return group == "Doors" || group == "Locks" || group == "Obstacles";
}

// The player's walkable mesh with every way open.
std::unique_ptr<engine::NavMesh> BakeOpenLevel(engine::Scene& scene) {
    // The predicate names the colliders to leave out: those that move, those that are carried and
    // those the player clears away. What remains is the fixed level.
    return engine::NavMesh::Bake(game::SolidGeometry(scene,
                                                     [](const engine::Collider& c) {
                                                         return c.bodyType() != engine::BodyType::Static ||
                                                                game::Carried(c.gameObject()) ||
                                                                ClearedInTheEnd(c);
                                                     }),
                                 game::PlayerNavSettings());
}

// The middles of the ground polygons linked to the one under `from`: floors the player can walk
// to, not the tops of roofs and furniture the bake also finds flat.
std::vector<glm::vec3> ReachablePolygonMiddles(const engine::NavMesh& mesh, glm::vec3 from) {
    const dtNavMesh& nav = *mesh.detour();
    engine::NavQuery query(mesh);
    dtPolyRef start = 0;
    float nearest[3];
    const float centre[3] = {from.x, from.y, from.z};
    const float extents[3] = {1.0f, 2.0f, 1.0f};
    // The extents are half sizes, so the search box is 2 m wide and 4 m high around `from`. If it
    // holds no polygon, `start` stays 0, the loop below is skipped and the result is empty.
    query.detour()->findNearestPoly(centre, extents, &query.filter(), &start, nearest);
    EXPECT_NE(start, 0u) << "no walkable floor near (" << from.x << ", " << from.y << ", " << from.z << ")";
    std::vector<glm::vec3> middles;
    std::set<dtPolyRef> seen{start};
    std::vector<dtPolyRef> open{start};
    while (start && !open.empty()) {
        const dtPolyRef ref = open.back();
        open.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        // The unchecked lookup is valid because each reference comes from this same mesh, which
        // does not change during the walk.
        nav.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
        // Skipping here also skips the links below, so the flood does not pass through off-mesh
        // connections.
        if (poly->getType() != DT_POLYTYPE_GROUND || poly->vertCount == 0) continue;
        glm::vec3 middle(0.0f);
        for (int v = 0; v < poly->vertCount; ++v) {
            const float* q = &tile->verts[poly->verts[v] * 3];
            middle += glm::vec3(q[0], q[1], q[2]);
        }
        middles.push_back(middle / static_cast<float>(poly->vertCount));
        for (unsigned k = poly->firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
            const dtPolyRef next = tile->links[k].ref;
            // Marking a polygon as seen when it is queued, not when it is visited, keeps one with
            // several neighbours from being listed twice.
            if (next && seen.insert(next).second) open.push_back(next);
        }
    }
    return middles;
}

}  // namespace

// The bounds are inclusive. The grounds test takes the exact opposite of this box, so moving a
// bound shifts spots from one test to the other.
bool InHouse(glm::vec3 p) {
    return std::abs(p.x) <= 10.0f && std::abs(p.z) <= 7.0f && p.y >= -3.5f && p.y <= 8.0f;
}

float FloorLighting::Total() const {
    float sum = sky;
    for (const FromLight& l : lamps) sum += l.light;
    return sum;
}

std::vector<FloorSpot> FloorLight::WalkableSpots(glm::vec3 from, const std::function<bool(glm::vec3)>& keep) {
    auto mesh = BakeOpenLevel(scene_);
    EXPECT_TRUE(mesh);
    std::vector<FloorSpot> spots;
    if (!mesh) return spots;
    for (glm::vec3 middle : ReachablePolygonMiddles(*mesh, from)) {
        // `keep` judges the polygon's middle on the navigation mesh, before it is dropped to the
        // drawn floor, whose height can differ a little.
        if (!keep(middle)) continue;
        if (auto spot = OnFloor(middle)) spots.push_back(*spot);
    }
    return spots;
}

// Starting half a metre up lets the ray find a floor drawn slightly above `p`. Only the first hit
// counts: if it is steep or belongs to an object without a mesh renderer, nothing further down is
// tried.
std::optional<FloorSpot> FloorLight::OnFloor(glm::vec3 p, float below) {
    const auto hit =
        engine::Physics::Raycast(p + glm::vec3(0, 0.5f, 0), {0, -1, 0}, 0.5f + below,
                                 engine::Layers::DefaultRaycastMask(), engine::TriggerHits::Ignore);
    // A normal with y of 0.7 is a slope of about 45 degrees; steeper faces are not floors.
    if (!hit || hit->normal.y < 0.7f) return std::nullopt;
    const engine::GameObject& object = hit->collider->gameObject();
    const auto* look = object.GetComponent<engine::MeshRenderer>();
    if (!look) return std::nullopt;
    float albedo = Grey(glm::vec3(look->MaterialWithoutTexture().color));
    if (!look->texture.empty()) albedo *= TextureAlbedo(look->texture);
    // The sphere around a box of side 1: its corners lie sqrt(3 * 0.25) = 0.866 from the middle.
    // The object's world matrix then scales and places it.
    const engine::BoundingSphere unitBox{glm::vec3(0.0f), std::sqrt(0.75f)};
    return FloorSpot{hit->point, object.name(),
                     engine::TransformSphere(unitBox, object.transform().localToWorldMatrix()),
                     object.layer(), albedo};
}

void FloorLight::ForEachMoment(const std::function<void(const engine::RenderFrame&)>& visit) {
    auto& render = scene_.system<engine::RenderSystem>();
    AnyResources resources;
    // Eighty steps of 0.05 s cover 0 to 3.95 s. Each step gathers into the same `frame_`, so a
    // visitor that needs a frame later has to copy it.
    for (int step = 0; step < 80; ++step) {
        render.Gather(frame_, {1280, 720}, resources, 0.05f * static_cast<float>(step));
        visit(frame_);
    }
}

FloorLighting FloorLight::LightOn(const FloorSpot& spot, const engine::RenderFrame& frame) const {
    const int maxLights = engine::QualityForLevel(kDefaultQuality).maxLightsPerObject;
    std::vector<engine::RenderLight> local;
    glm::vec3 suns(0.0f);
    for (const engine::RenderLight& l : frame.lights) {
        // Dropped before the selection, so a light that is out cannot take one of the limited
        // places from a lit one.
        if (l.intensity <= 0.0f) continue;
        // Directional lights are summed for every floor and do not count towards the limit per
        // object. One shining straight down counts in full, one shining level or upwards not at
        // all.
        if (l.type == engine::LightType::Directional)
            suns += l.color * l.intensity * std::max(-glm::normalize(l.direction).y, 0.0f);
        else
            local.push_back(l);
    }
    FloorLighting out;
    out.sky = Grey(frame.ambient + suns);
    std::vector<int> chosen(static_cast<std::size_t>(maxLights));
    // The choice is made for the whole floor object's sphere, not for the spot. A large floor can
    // therefore be handed lamps that are far from this spot, while a lamp near it is left out.
    const int n = engine::SelectLights(local, spot.floor, spot.layer, maxLights, chosen);
    for (int i = 0; i < n; ++i) {
        const engine::RenderLight& l = local[static_cast<std::size_t>(chosen[i])];
        out.lamps.push_back({l.position, FromLocal(l, spot.place)});
    }
    return out;
}

void FloorLight::FindDarkest(std::vector<FloorSpot>& spots) {
    ForEachMoment([&](const engine::RenderFrame& frame) {
        // The minimum starts from the value already in the spot, so a second call can lower it but
        // not raise it.
        for (FloorSpot& s : spots) s.darkest = std::min(s.darkest, LightOn(s, frame).Total());
    });
}

float FloorLight::Shown(const FloorSpot& spot, float light) const {
    return Display(spot.albedo * light, frame_.post);
}

const FloorSpot& FloorLight::Darkest(const std::vector<FloorSpot>& spots) const {
    // Compares what is shown, not the light received: a dark carpet under a lamp can come out
    // below a pale floor in shadow. `spots` must not be empty, and the returned reference points
    // into it.
    return *std::min_element(spots.begin(), spots.end(),
                             [this](const FloorSpot& a, const FloorSpot& b) { return Shown(a) < Shown(b); });
}

}  // namespace test
