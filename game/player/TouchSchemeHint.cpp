#include "game/player/TouchSchemeHint.h"

#include <glm/geometric.hpp>

#include "engine/input/InputMap.h"
#include "engine/input/Screen.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/time/Time.h"
#include "game/core/VariblesGlobal.h"
#include "game/player/CanvasMessage.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

constexpr int kRowDesktopHint = 173;
// A look is a sweep of a twentieth of the screen's height without stopping; a hand resting on the
// mouse jitters a pixel back and forth and never adds up to that.
constexpr float kLookFraction = 0.05f;
// A pause this long ends a sweep.
constexpr double kRestSeconds = 0.25;

bool AnyActionKeyPressed() {
    for (const engine::ActionBinding& b : engine::InputMap::bindings()) {
        if (b.key != engine::Key::Unknown && engine::Input::GetKeyDown(b.key)) return true;
    }
    return false;
}

}  // namespace

bool TouchSchemeHint::MouseLooked() {
    const glm::vec2 cursor = engine::Input::mousePosition();
    // The touch scheme's backend turns a held left button into a finger: that drag is a touch.
    const bool touching = !engine::Input::touches().empty();
    glm::vec2 motion = engine::Input::mouseDelta();
    if (cursorKnown_ && !touching) motion += cursor - lastCursor_;
    cursorKnown_ = cursorKnown_ || cursor != glm::vec2(0.0f);
    lastCursor_ = cursor;
    const double now = engine::Time::applicationTime();
    if (now - lastMotionAt_ > kRestSeconds) travel_ = glm::vec2(0.0f);
    if (touching || motion == glm::vec2(0.0f)) return false;
    lastMotionAt_ = now;
    travel_ += motion;
    return glm::length(travel_) >= kLookFraction * static_cast<float>(engine::Screen::height());
}

void TouchSchemeHint::Update() {
    if (shown || VariblesGlobal::_Device != "mobile") return;
    const bool looked = MouseLooked();
    if (!looked && !AnyActionKeyPressed()) return;
    shown = true;
    VariblesGlobalTextConst::_Initialization();
    CanvasMessage::_CreateMessage(VariblesGlobalTextConst::_T[kRowDesktopHint]);
}

void RegisterTouchSchemeHint() {
    engine::ClassRegistry::Global().Add<TouchSchemeHint>("TouchSchemeHint");
}

}  // namespace game
