/*
 * Painting happens in two phases. The first reads and checks the JSON and turns each layer into a
 * function from a uv position to a colour and a coverage; any fault there is thrown and caught in
 * PrepareTexture. The second runs those functions for every pixel in list order and blends each
 * result over the last. The functions hold copies of their settings and any random shapes drawn up
 * front, so painting needs neither the JSON nor a running generator, and a pixel does not depend
 * on its neighbours.
 */
#include "engine/render/TextureRecipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <stb_perlin.h>
#include <nlohmann/json.hpp>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/log/Log.h"
#include "engine/time/SplitMix.h"

namespace engine {
namespace {

using nlohmann::json;

// Coverage says how strongly the layer acts at this pixel and is kept apart from the colour's own
// alpha, which only a Normal blend writes to the picture.
struct Paint {
    glm::vec4 color{1.0f};
    float coverage = 0.0f;
};

enum class Blend { Normal, Multiply, Add, Cut };

struct Layer {
    Blend blend = Blend::Normal;
    float opacity = 1.0f;
    std::function<Paint(glm::vec2 uv)> paint;
};

// A recipe fault the author must fix; caught once at the top and logged.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A three-number colour gets alpha 1, not the fallback's alpha. An entry that is not a number
// throws the JSON library's own exception, which PrepareTexture also catches.
glm::vec4 ReadColor(const json& layer, const char* key, glm::vec4 fallback) {
    if (!layer.contains(key)) return fallback;
    const json& c = layer.at(key);
    if (!c.is_array() || c.size() < 3 || c.size() > 4) {
        throw RecipeError(std::string("\"") + key + "\" must be [r, g, b] or [r, g, b, a]");
    }
    return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
            c.size() == 4 ? c[3].get<float>() : 1.0f};
}

glm::vec2 ReadPair(const json& layer, const char* key, glm::vec2 fallback) {
    if (!layer.contains(key)) return fallback;
    const json& p = layer.at(key);
    if (!p.is_array() || p.size() != 2) throw RecipeError(std::string("\"") + key + "\" must be [a, b]");
    return {p[0].get<float>(), p[1].get<float>()};
}

Blend ReadBlend(const json& layer) {
    const std::string blend = layer.value("blend", "normal");
    if (blend == "normal") return Blend::Normal;
    if (blend == "multiply") return Blend::Multiply;
    if (blend == "add") return Blend::Add;
    if (blend == "cut") return Blend::Cut;
    throw RecipeError("unknown blend \"" + blend + "\"");
}

// Builds a new generator on each call, so every pixel of a brick or board gets the same value
// whatever order pixels are painted in.
float Hash(int a, int b, int seed) {
    SplitMix mix(static_cast<std::uint64_t>(a) * 73856093u ^ static_cast<std::uint64_t>(b) * 19349663u ^
                 static_cast<std::uint64_t>(seed) * 83492791u);
    return mix.Unit();
}

// The remainder in C++ takes the sign of the dividend, so one % is not enough: for -1 and period 4
// it gives -1, then 3 after adding the period. The period must be positive.
int Wrap(int value, int period) {
    return ((value % period) + period) % period;
}

// Tiling fractal noise in 0..1 (mostly 0.2..0.8); `cells` is the coarsest lattice per tile.
float Fbm(glm::vec2 uv, glm::ivec2 cells, int octaves, float gain, int seed) {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // Each octave doubles the lattice and wraps at that same count, so all of them repeat
        // exactly once per tile: 4 cells become 8, 16, 32.
        const glm::ivec2 c = cells * (1 << o);
        // The cast keeps the low eight bits of the seed, so seeds 1 and 257 give the same noise.
        sum += amplitude * stb_perlin_noise3_wrap_nonpow2(uv.x * c.x, uv.y * c.y, 0.37f * o, c.x, c.y, 0,
                                                          static_cast<unsigned char>(seed + o));
        total += amplitude;
        amplitude *= gain;
    }
    // Dividing by the summed amplitudes keeps the range the same for any octave count; four
    // octaves at gain 0.5 add up to 1.875.
    return 0.5f + 0.5f * sum / total;
}

// Shortest offset between two points on the tiling square.
glm::vec2 WrapDelta(glm::vec2 a, glm::vec2 b) {
    // Rounding removes whole tiles: 0.1 - 0.9 is -0.8, which becomes 0.2, the short way across the
    // border. Each axis ends within half a tile.
    glm::vec2 d = a - b;
    return d - glm::round(d);
}

glm::ivec2 ReadCells(const json& layer, const char* key, glm::ivec2 fallback) {
    const glm::vec2 cells = ReadPair(layer, key, glm::vec2(fallback));
    // Checked before rounding, so 0.6 is refused although it would round to 1. Whole counts matter
    // because the noise wraps at them.
    if (cells.x < 1.0f || cells.y < 1.0f)
        throw RecipeError(std::string("\"") + key + "\" must be at least 1");
    return glm::ivec2(glm::round(cells));
}

Paint Fill(const json& l) {
    return {ReadColor(l, "color", glm::vec4(1.0f)), 1.0f};
}

std::function<Paint(glm::vec2)> Noise(const json& l, int seed) {
    const glm::vec4 color = ReadColor(l, "color", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    const int scale = l.value("scale", 4);
    // Stretch multiplies the scale per axis: scale 4 with stretch [1, 4] gives 4 by 16 cells, so
    // features are longer along u.
    const glm::ivec2 cells = ReadCells(l, "stretch", {1, 1}) * std::max(1, scale);
    const int octaves = std::clamp(l.value("octaves", 4), 1, 8);
    const float gain = l.value("gain", 0.5f);
    const float low = l.value("low", 0.25f), high = l.value("high", 0.75f);
    // smoothstep is undefined unless its first edge is below its second.
    if (high <= low) throw RecipeError("noise needs \"low\" below \"high\"");
    return [=](glm::vec2 uv) {
        return Paint{color, glm::smoothstep(low, high, Fbm(uv, cells, octaves, gain, seed))};
    };
}

// Growth rings seen along a board: dark lines across u, wobbling with noise.
std::function<Paint(glm::vec2)> Wood(const json& l, int seed) {
    const glm::vec4 color = ReadColor(l, "color", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // Read as an integer so that a whole number of rings crosses the tile and the cosine meets
    // itself at the border.
    const float rings = static_cast<float>(std::max(1, l.value("rings", 8)));
    const float distortion = l.value("distortion", 0.2f);
    const float sharpness = l.value("sharpness", 3.0f);
    const glm::ivec2 cells = ReadCells(l, "noise", {2, 6});
    return [=](glm::vec2 uv) {
        // The noise shifts u before the ring count multiplies it: with 8 rings, distortion 0.2 and
        // noise 0.75, the shift is 0.05 of the tile, or 0.4 of a ring.
        const float t = rings * (uv.x + distortion * (Fbm(uv, cells, 3, 0.5f, seed) - 0.5f));
        // The cosine is remapped to 0..1 and then raised to a power, so a higher sharpness thins
        // the dark lines: halfway up, 0.5 falls to 0.125 at 3.
        return Paint{color, std::pow(0.5f + 0.5f * std::cos(glm::two_pi<float>() * t), sharpness)};
    };
}

std::function<Paint(glm::vec2)> Bricks(const json& l, int seed) {
    const glm::vec4 color = ReadColor(l, "color", {0.5f, 0.25f, 0.18f, 1.0f});
    const glm::vec4 mortarColor = ReadColor(l, "mortarColor", {0.55f, 0.53f, 0.5f, 1.0f});
    const int rows = std::max(1, l.value("rows", 8)), columns = std::max(1, l.value("columns", 4));
    // Given as a fraction of a row's height and halved because the bricks on both sides of a joint
    // each draw half. With 8 rows, 0.08 becomes 0.005 on each side.
    const float mortar = 0.5f * l.value("mortar", 0.08f) / rows;  // half joint width in uv
    const float variation = l.value("variation", 0.15f);
    const float bevel = l.value("bevel", 0.25f) / rows;
    const bool stagger = l.value("stagger", true);
    return [=](glm::vec2 uv) {
        const float y = uv.y * rows;
        const int row = std::min(rows - 1, static_cast<int>(y));
        const float x = uv.x * columns + (stagger && row % 2 ? 0.5f : 0.0f);
        // A shifted row runs past the last column: with 4 columns, u 0.95 gives x 4.3 and column
        // 4, which wraps to 0. The brick cut by the border thus has one shade on both sides.
        const int column = Wrap(static_cast<int>(std::floor(x)), columns);
        const float fx = x - std::floor(x), fy = y - std::floor(y);
        // Distance to the nearest side of the brick, taken back to uv so that upright and level
        // joints come out equally wide.
        const float edge = std::min({fx / columns, (1.0f - fx) / columns, fy / rows, (1.0f - fy) / rows});
        if (edge < mortar) return Paint{mortarColor, 1.0f};
        // Maps the hash to a factor around 1: a hash of 0.9 with variation 0.15 gives 1.12.
        const float shade = 1.0f + variation * (2.0f * Hash(row, column, seed) - 1.0f);
        // Darkens the brick to 0.8 where it meets the mortar and returns to full colour one bevel
        // width further in.
        const float rim = 0.8f + 0.2f * glm::smoothstep(mortar, mortar + bevel, edge);
        return Paint{glm::vec4(glm::vec3(color) * shade * rim, color.a), 1.0f};
    };
}

// Boards running along v, with dark seams between them and a butt joint somewhere on each.
std::function<Paint(glm::vec2)> Planks(const json& l, int seed) {
    const glm::vec4 color = ReadColor(l, "color", {0.4f, 0.27f, 0.16f, 1.0f});
    const glm::vec4 gapColor = ReadColor(l, "gapColor", {0.06f, 0.04f, 0.03f, 1.0f});
    const int count = std::max(1, l.value("count", 4));
    // Half the seam as a fraction of a board's width, since each neighbour draws its own half.
    const float gap = 0.5f * l.value("gap", 0.04f);
    const float variation = l.value("variation", 0.2f);
    return [=](glm::vec2 uv) {
        const int board = std::min(count - 1, static_cast<int>(uv.x * count));
        const float fx = uv.x * count - static_cast<float>(board);
        // The second hash argument, 7 here and 0 for the shade, keeps the joint's place
        // independent of the board's tint. Wrapping lets a joint near v = 0 continue at v = 1.
        const float joint = std::abs(WrapDelta({0.0f, uv.y}, {0.0f, Hash(board, 7, seed)}).y);
        // The joint distance is in tile units, so it is multiplied by the count to compare in
        // board widths; this makes joints as thick as the seams.
        if (fx < gap || fx > 1.0f - gap || joint * count < gap) return Paint{gapColor, 1.0f};
        const float shade = 1.0f + variation * (2.0f * Hash(board, 0, seed) - 1.0f);
        return Paint{glm::vec4(glm::vec3(color) * shade, color.a), 1.0f};
    };
}

struct Blotch {
    glm::vec2 centre;
    float radius;
};

// Stains, moss, rust patches: soft round spots with ragged rims.
std::function<Paint(glm::vec2)> Blotches(const json& l, int seed) {
    const glm::vec4 color = ReadColor(l, "color", {0.0f, 0.0f, 0.0f, 1.0f});
    const glm::vec2 radius = ReadPair(l, "radius", {0.03f, 0.12f});
    // The lower limit keeps the two smoothstep edges apart when a recipe asks for a hard rim.
    const float softness = std::clamp(l.value("softness", 0.6f), 0.01f, 1.0f);
    const float roughness = l.value("roughness", 0.5f);
    SplitMix rng(static_cast<std::uint64_t>(seed) * 2654435761u + 11u);
    std::vector<Blotch> blotches(static_cast<std::size_t>(std::max(0, l.value("count", 12))));
    // Braces evaluate their items left to right, which fixes the order of the random draws.
    // Reordering them, or adding a draw, changes the picture an existing seed gives.
    for (Blotch& b : blotches) b = {{rng.Unit(), rng.Unit()}, rng.Range(radius.x, radius.y)};
    return [=](glm::vec2 uv) {
        // Worked out once per pixel and shared by all spots. It is added to a distance measured in
        // radii, so 0.1 pulls a rim inwards by a tenth of its radius.
        const float rag = roughness * (Fbm(uv, {8, 8}, 3, 0.5f, seed + 31) - 0.5f);
        float coverage = 0.0f;
        for (const Blotch& b : blotches) {
            const float d = glm::length(WrapDelta(uv, b.centre)) / b.radius + rag;
            // With softness 0.6 a spot is solid out to 0.4 of its radius and gone at 1. Taking the
            // maximum stops overlapping spots from building up.
            coverage = std::max(coverage, 1.0f - glm::smoothstep(1.0f - softness, 1.0f, d));
        }
        return Paint{color, coverage};
    };
}

struct Scratch {
    glm::vec2 centre;
    glm::vec2 halfAxis;  // from the centre to one end
};

std::function<Paint(glm::vec2)> Scratches(const json& l, int seed, int size) {
    const glm::vec4 color = ReadColor(l, "color", {0.8f, 0.8f, 0.8f, 1.0f});
    // WrapDelta sees only the nearest copy of a scratch, up to half a tile away, so the length is
    // capped to keep each half at 0.45 or less.
    const glm::vec2 length = glm::min(ReadPair(l, "length", {0.05f, 0.2f}), glm::vec2(0.9f));
    // The recipe gives pixels, so a scratch keeps its thickness in pixels at any texture size.
    // Coverage fades to nothing this far to either side of the line.
    const float width = l.value("width", 1.0f) / static_cast<float>(size);
    SplitMix rng(static_cast<std::uint64_t>(seed) * 40503u + 5u);
    std::vector<Scratch> scratches(static_cast<std::size_t>(std::max(0, l.value("count", 20))));
    for (Scratch& s : scratches) {
        // Half a turn covers every direction, because a scratch looks the same from both ends.
        const float angle = rng.Range(0.0f, glm::pi<float>());
        s = {{rng.Unit(), rng.Unit()},
             0.5f * rng.Range(length.x, length.y) * glm::vec2(std::cos(angle), std::sin(angle))};
    }
    return [=](glm::vec2 uv) {
        float coverage = 0.0f;
        for (const Scratch& s : scratches) {
            const glm::vec2 p = WrapDelta(uv, s.centre);
            // Position along the scratch, -1 and 1 being its ends. Clamping makes pixels beyond an
            // end measure to that end, which rounds the tips: for half axis (0.1, 0) and offset
            // (0.15, 0.02), 1.5 becomes 1.
            const float t =
                std::clamp(glm::dot(p, s.halfAxis) / glm::dot(s.halfAxis, s.halfAxis), -1.0f, 1.0f);
            const float d = glm::length(p - t * s.halfAxis);
            coverage = std::max(coverage, 1.0f - glm::smoothstep(0.0f, width, d));
        }
        return Paint{color, coverage};
    };
}

std::function<Paint(glm::vec2)> Radial(const json& l) {
    const glm::vec4 color = ReadColor(l, "color", glm::vec4(1.0f));
    const glm::vec2 centre = ReadPair(l, "centre", {0.5f, 0.5f});
    // The floor prevents a division by zero when a recipe gives radius 0.
    const glm::vec2 radius = glm::max(ReadPair(l, "radius", {0.5f, 0.5f}), glm::vec2(1e-4f));
    const float falloff = l.value("falloff", 1.0f);
    return [=](glm::vec2 uv) {
        const float d = glm::length((uv - centre) / radius);
        // The clamp also keeps the base of the power from going negative outside the radius.
        // Halfway out, falloff 2 leaves 0.25.
        return Paint{color, std::pow(std::clamp(1.0f - d, 0.0f, 1.0f), falloff)};
    };
}

// Turns the point clockwise, so a shape tested with the result appears turned counter-clockwise by
// that angle, v pointing up.
glm::vec2 Rotate(glm::vec2 p, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

// Coverage of a shape from its signed distance in uv units, antialiased over about a pixel.
float EdgeCoverage(float signedDistance, float softness, int size) {
    // Half the width of the fade, never under one pixel. Coverage is exactly 0.5 on the outline,
    // where the distance is 0.
    const float s = std::max(softness, 1.0f / static_cast<float>(size));
    return 1.0f - glm::smoothstep(-s, s, signedDistance);
}

std::function<Paint(glm::vec2)> Ring(const json& l, int size) {
    const glm::vec4 color = ReadColor(l, "color", glm::vec4(1.0f));
    const glm::vec2 centre = ReadPair(l, "centre", {0.5f, 0.5f});
    const float radius = l.value("radius", 0.4f), halfWidth = 0.5f * l.value("width", 0.05f);
    const float softness = l.value("softness", 0.0f);
    return [=](glm::vec2 uv) {
        // Distance from the ring's centre line less half its width: radius 0.4 and width 0.05 at
        // distance 0.42 give -0.005, just inside.
        const float d = std::abs(glm::length(uv - centre) - radius) - halfWidth;
        return Paint{color, EdgeCoverage(d, softness, size)};
    };
}

std::function<Paint(glm::vec2)> Ellipse(const json& l, int size) {
    const glm::vec4 color = ReadColor(l, "color", glm::vec4(1.0f));
    const glm::vec2 centre = ReadPair(l, "centre", {0.5f, 0.5f});
    const glm::vec2 radius = glm::max(ReadPair(l, "radius", {0.25f, 0.25f}), glm::vec2(1e-4f));
    const float rotation = l.value("rotation", 0.0f), softness = l.value("softness", 0.0f);
    return [=](glm::vec2 uv) {
        const glm::vec2 q = Rotate(uv - centre, rotation) / radius;
        // Exact for a circle, approximate otherwise: scaling by the smaller radius widens the fade
        // at the long ends, fourfold for radii 0.4 and 0.1.
        const float d = (glm::length(q) - 1.0f) * std::min(radius.x, radius.y);
        return Paint{color, EdgeCoverage(d, softness, size)};
    };
}

std::function<Paint(glm::vec2)> Rect(const json& l, int size) {
    const glm::vec4 color = ReadColor(l, "color", glm::vec4(1.0f));
    const glm::vec2 centre = ReadPair(l, "centre", {0.5f, 0.5f});
    const glm::vec2 half = 0.5f * ReadPair(l, "size", {0.5f, 0.5f});
    // A corner circle cannot be larger than half the shorter side, so excess rounding ends in a
    // pill or a circle.
    const float rounding = std::min({l.value("rounding", 0.0f), half.x, half.y});
    const float rotation = l.value("rotation", 0.0f), softness = l.value("softness", 0.0f);
    return [=](glm::vec2 uv) {
        // Folds all four corners into one, then measures from a box shrunk by the rounding, which
        // is grown back below.
        const glm::vec2 q = glm::abs(Rotate(uv - centre, rotation)) - half + rounding;
        // The first term counts outside the shrunk box, the second inside it. With half size 0.25
        // and rounding 0.05, offset (0.3, 0) gives 0.1 + 0 - 0.05 = 0.05 outside.
        const float d =
            glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - rounding;
        return Paint{color, EdgeCoverage(d, softness, size)};
    };
}

Layer ParseLayer(const json& l, int seed, int size) {
    if (!l.is_object() || !l.contains("op")) throw RecipeError("every layer needs an \"op\"");
    const std::string op = l.at("op").get<std::string>();
    Layer layer{ReadBlend(l), std::clamp(l.value("opacity", 1.0f), 0.0f, 1.0f), nullptr};
    // An offset from the recipe's seed, not from the layer's place in the list, so inserting a
    // layer leaves the others' patterns alone. Two like layers need different seeds to differ.
    const int layerSeed = seed + l.value("seed", 0);
    if (op == "fill") {
        const Paint paint = Fill(l);
        layer.paint = [paint](glm::vec2) { return paint; };
    } else if (op == "noise") {
        layer.paint = Noise(l, layerSeed);
    } else if (op == "wood") {
        layer.paint = Wood(l, layerSeed);
    } else if (op == "bricks") {
        layer.paint = Bricks(l, layerSeed);
    } else if (op == "planks") {
        layer.paint = Planks(l, layerSeed);
    } else if (op == "blotches") {
        layer.paint = Blotches(l, layerSeed);
    } else if (op == "scratches") {
        layer.paint = Scratches(l, layerSeed, size);
    } else if (op == "radial") {
        layer.paint = Radial(l);
    } else if (op == "ring") {
        layer.paint = Ring(l, size);
    } else if (op == "ellipse") {
        layer.paint = Ellipse(l, size);
    } else if (op == "rect") {
        layer.paint = Rect(l, size);
    } else {
        throw RecipeError("unknown op \"" + op + "\"");
    }
    return layer;
}

// Normal moves alpha towards the paint's alpha, so a fully covering colour with alpha 0 makes the
// picture transparent there. Multiply and Add leave alpha alone, and Add does not limit its sum to
// 1.
glm::vec4 Composite(glm::vec4 dst, const Paint& p, Blend blend, float opacity) {
    const float a = std::clamp(p.coverage, 0.0f, 1.0f) * opacity;
    switch (blend) {
        case Blend::Normal:
            return glm::mix(dst, p.color, a);
        case Blend::Multiply:
            return glm::vec4(glm::mix(glm::vec3(dst), glm::vec3(dst) * glm::vec3(p.color), a), dst.a);
        case Blend::Add:
            return glm::vec4(glm::vec3(dst) + glm::vec3(p.color) * a, dst.a);
        case Blend::Cut:
            // Ignores the paint's colour: cutting 0.25 from alpha 0.8 leaves 0.6, with the colour
            // beneath unchanged.
            return glm::vec4(glm::vec3(dst), dst.a * (1.0f - a));
    }
    return dst;
}

Image PaintLayers(const std::vector<Layer>& layers, int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel centres; v grows upwards so recipes read like texture coordinates.
            const glm::vec2 uv{(x + 0.5f) / size, 1.0f - (y + 0.5f) / size};
            // The picture starts as opaque black, so a first layer with opacity 0.5 comes out
            // mixed with black.
            glm::vec4 colour(0.0f, 0.0f, 0.0f, 1.0f);
            for (const Layer& layer : layers)
                colour = Composite(colour, layer.paint(uv), layer.blend, layer.opacity);
            image.Set(x, y, colour);
        }
    }
    return image;
}

}  // namespace

// Parses the whole list before returning, so one faulty layer rejects the recipe before any pixel
// is painted. The first fault ends the parse, and the name serves only the log.
std::optional<std::function<Image()>> PrepareTexture(const json& recipe, std::string_view name) {
    try {
        if (!recipe.is_object()) throw RecipeError("a recipe is a JSON object");
        const int size = recipe.value("size", 256);
        if (size < 4 || size > 2048) throw RecipeError("\"size\" must be 4..2048");
        const int seed = recipe.value("seed", 1);
        if (!recipe.contains("layers") || !recipe.at("layers").is_array() || recipe.at("layers").empty()) {
            throw RecipeError("\"layers\" must be a non-empty list");
        }
        std::vector<Layer> layers;
        for (const json& l : recipe.at("layers")) layers.push_back(ParseLayer(l, seed, size));
        // The layers move into the returned function, which can therefore outlive the recipe and
        // be run repeatedly with the same result.
        return [layers = std::move(layers), size] { return PaintLayers(layers, size); };
    } catch (const RecipeError& e) {
        LogError("Render", "texture recipe {}: {}", name, e.what());
    } catch (const json::exception& e) {
        LogError("Render", "texture recipe {}: {}", name, e.what());
    }
    return std::nullopt;
}

std::optional<Image> GenerateTexture(const json& recipe, std::string_view name) {
    std::optional<std::function<Image()>> paint = PrepareTexture(recipe, name);
    if (!paint) return std::nullopt;
    return (*paint)();
}

std::optional<Image> GenerateTextureFromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        LogError("Render", "no texture recipe at {}", file.string());
        return std::nullopt;
    }
    // With exceptions switched off, bad syntax comes back as a discarded value, so it must be
    // tested before use.
    const json recipe = json::parse(in, nullptr, false);
    if (recipe.is_discarded()) {
        LogError("Render", "texture recipe {} is not valid JSON", file.string());
        return std::nullopt;
    }
    return GenerateTexture(recipe, file.stem().string());
}

}  // namespace engine
