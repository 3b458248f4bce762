#pragma once
// Named producers of debug lines (colliders, the navigation mesh, …) that the debug overlay can
// switch on. A subsystem adds its source once at start-up; the overlay calls the ticked ones
// every frame it is shown.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class Scene;

class DebugLineSources {
public:
    using Source = std::function<void(Scene& scene, std::vector<DebugLine>& out)>;
    struct Entry {
        std::string name;
        Source source;
        bool shown = false;
    };

    // A second source under the same name replaces the first.
    static void Add(std::string name, Source source);
    static std::vector<Entry>& All();
    // Appends the lines of every shown source.
    static void Collect(Scene& scene, std::vector<DebugLine>& out);
};

}  // namespace engine
