#pragma once
// Where a sound clip named in data lives on disk.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// "sounds/Door.wav" is looked for below the generated-assets folder first (sounds made at
// build time), then below the assets folder (recorded ones). If it is in neither, the
// generated-assets path is given so the failed load names it. A path that is not a plain
// relative one ("..", a root, backslashes) logs one line and gives none.
std::optional<std::filesystem::path> ResolveClipPath(std::string_view clip);

}  // namespace engine
