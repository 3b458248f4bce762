/*
 * Maps each frame phase to a lowercase display name.
 */
#include "engine/scene/SceneSystem.h"

namespace engine {

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::FixedStep:
            return "fixed step";
        case FramePhase::Update:
            return "update";
        case FramePhase::Animation:
            return "animation";
        case FramePhase::Navigation:
            return "navigation";
        case FramePhase::Ui:
            return "ui";
        case FramePhase::Audio:
            return "audio";
        case FramePhase::Late:
            return "late";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new phase is left out.
    return "?";
}

}  // namespace engine
