#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

namespace engine {

QualitySettings QualityForLevel(int level) {
    // Low trades sharpness for frame rate on weak phones; High is for desktops with a real GPU.
    static const std::array<QualitySettings, 6> kLevels = {{
        {0, 0.6f, 0.6f, AntiAliasing::None, 0, 2, 35.0f, false, 1.0f},
        {1, 0.8f, 0.64f, AntiAliasing::None, 0, 3, 50.0f, false, 1.0f},
        {2, 1.0f, 0.67f, AntiAliasing::None, 0, 4, 70.0f, false, 1.0f},
        {3, 1.0f, 1.0f, AntiAliasing::Fxaa, 0, 6, 100.0f, true, 4.0f},
        {4, 1.0f, 1.0f, AntiAliasing::Msaa, 4, 8, 150.0f, true, 8.0f},
        {5, 1.0f, 1.0f, AntiAliasing::Msaa, 8, 8, 250.0f, true, 16.0f},
    }};
    return kLevels[static_cast<std::size_t>(std::clamp(level, 0, 5))];
}

}  // namespace engine
