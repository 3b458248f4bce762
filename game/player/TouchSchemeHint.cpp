#include "game/player/TouchSchemeHint.h"

#include "engine/input/InputMap.h"
#include "engine/scene/ClassRegistry.h"
#include "game/core/VariblesGlobal.h"
#include "game/player/CanvasMessage.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

constexpr int kRowDesktopHint = 173;

bool AnyActionKeyPressed() {
    for (const engine::ActionBinding& b : engine::InputMap::bindings()) {
        if (b.key != engine::Key::Unknown && engine::Input::GetKeyDown(b.key)) return true;
    }
    return false;
}

}  // namespace

void TouchSchemeHint::Update() {
    if (shown || VariblesGlobal::_Device != "mobile" || !AnyActionKeyPressed()) return;
    shown = true;
    VariblesGlobalTextConst::_Initialization();
    CanvasMessage::_CreateMessage(VariblesGlobalTextConst::_T[kRowDesktopHint]);
}

void RegisterTouchSchemeHint() {
    engine::ClassRegistry::Global().Add<TouchSchemeHint>("TouchSchemeHint");
}

}  // namespace game
