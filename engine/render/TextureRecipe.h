#pragma once
// Textures painted from recipes: a JSON object {"size": 256, "seed": 7, "layers": [...]} where each
// layer is one painting step ("fill", "noise", "wood", "bricks", "planks", "blotches", "scratches",
// "radial", "ring", "ellipse", "rect") laid over the ones before. Everything tiles seamlessly
// except the shapes, which are meant for sprites. Colours are display values 0..1 (as they look) with
// optional alpha. Layer fields shared by all: "color", "opacity" (0..1), "blend" ("normal", "multiply",
// "add", or "cut", which takes the layer's coverage out of the alpha). See assets/textures/ for examples.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Image.h"

namespace engine {

// Part of every cached texture's key: raise it whenever painting changes what a recipe gives, so
// pictures painted by an older build are painted again.
inline constexpr int kTexturePainterVersion = 1;

// Checks a recipe and returns what paints it. Painting touches nothing shared, so it may run on
// any thread. None, with one log line naming the recipe and the fault, when the recipe is malformed.
std::optional<std::function<Image()>> PrepareTexture(const nlohmann::json& recipe, std::string_view name);
// Prepares and paints at once.
std::optional<Image> GenerateTexture(const nlohmann::json& recipe, std::string_view name);
std::optional<Image> GenerateTextureFromFile(const std::filesystem::path& file);

}  // namespace engine
