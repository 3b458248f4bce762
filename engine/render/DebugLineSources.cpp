/*
 * Holds the one process-wide list of line producers and runs the shown ones in the order they were
 * first added.
 */
#include "engine/render/DebugLineSources.h"

namespace engine {

std::vector<DebugLineSources::Entry>& DebugLineSources::All() {
    static std::vector<Entry> entries;
    return entries;
}

void DebugLineSources::Add(std::string name, Source source) {
    for (Entry& e : All()) {
        if (e.name == name) {
            // Only the producer is swapped, so the entry keeps its place and its shown flag.
            e.source = std::move(source);
            return;
        }
    }
    All().push_back({std::move(name), std::move(source), false});
}

void DebugLineSources::Collect(Scene& scene, std::vector<DebugLine>& out) {
    for (const Entry& e : All()) {
        if (e.shown && e.source) e.source(scene, out);
    }
}

}  // namespace engine
