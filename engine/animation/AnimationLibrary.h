#pragma once
// Controllers and clips by path, read once from the assets folder and shared:
//   controller or clip "Figure/Walk"  ->  <assets>/animation/Figure/Walk.json
// A path that failed to load is remembered too, so a bad file logs once per run.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

class AnimationLibrary {
public:
    static AnimationLibrary& Global();

    // Null (one log line) if the file is missing, not JSON or faulty.
    std::shared_ptr<const AnimatorController> LoadController(std::string_view path);
    std::shared_ptr<const AnimationClip> LoadClip(std::string_view path);
    // Forgets everything loaded (tests, or after the assets folder changed).
    void Clear();

    static std::filesystem::path FileOf(std::string_view path);

private:
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
