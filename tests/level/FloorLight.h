#pragma once
// How bright a floor of Game0 shows at the default brightness, worked out as the lit shader works it
// out for a floor facing up: the ambient light, the moon, and the point and spot lights the renderer
// hands that floor's object (the same choice of at most so many per object), each with the shader's
// falloff, range window and cone. There are no shadows in the renderer, so none here either; fog is
// left out (the floor at the player's feet). The lights flicker: a spot is judged at its darkest
// moment over a few seconds. The floor there, its colour and texture in that light, goes through the
// picture's grade and tone curve.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Culling.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Scene.h"

namespace test {

// The darkest display value the player is asked to make out when setting the brightness.
constexpr float kDarkestDetail = 0.035f;

// Inside the house's walls, from the basement to the loft.
bool InHouse(glm::vec3 p);

struct FloorSpot {
    glm::vec3 place;
    std::string floorName;         // of the drawn floor object, for messages
    engine::BoundingSphere floor;  // the drawn floor object under it, as the renderer bounds it
    int layer = 0;
    float albedo = 0.0f;   // of the floor's material and texture, linear
    float darkest = 1e9f;  // light on it at its darkest moment
};

// The light on one spot at one moment: from the sky (ambient and moon) and from each local light the
// renderer hands the floor's object.
struct FloorLighting {
    struct FromLight {
        glm::vec3 position;
        float light;
    };
    float sky = 0.0f;
    std::vector<FromLight> lamps;

    float Total() const;
};

class FloorLight {
public:
    explicit FloorLight(engine::Scene& scene) : scene_(scene) {}

    // The middles of the player's walkable polygons that `keep` accepts and the player can walk to
    // from `from` once every door, lock and obstacle is cleared, each on its drawn floor (the flat
    // tops of roofs and tall furniture, which the bake also finds, cannot be walked to).
    std::vector<FloorSpot> WalkableSpots(glm::vec3 from, const std::function<bool(glm::vec3)>& keep);
    // The first drawn floor (a face turned up) under a point half a metre above `p`, within `below`
    // metres under `p`, with its bounds; none over nothing drawn.
    std::optional<FloorSpot> OnFloor(glm::vec3 p, float below = 0.5f);
    // Calls `visit` with the frame the renderer would draw at each moment of four seconds of flicker.
    void ForEachMoment(const std::function<void(const engine::RenderFrame&)>& visit);
    FloorLighting LightOn(const FloorSpot& spot, const engine::RenderFrame& frame) const;
    // Sets each spot's darkest light over four seconds of flicker.
    void FindDarkest(std::vector<FloorSpot>& spots);

    // The display value of the spot's floor at its darkest, through the picture's finish as the last
    // moment visited set it.
    float Shown(const FloorSpot& spot) const { return Shown(spot, spot.darkest); }
    float Shown(const FloorSpot& spot, float light) const;
    const FloorSpot& Darkest(const std::vector<FloorSpot>& spots) const;

private:
    engine::Scene& scene_;
    engine::RenderFrame frame_;
};

}  // namespace test
