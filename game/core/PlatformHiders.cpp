/*
 * Two opposite checks of the device setting, each made once in Start, so a later change of the
 * setting does not bring an object back or remove it.
 */
#include "game/core/PlatformHiders.h"

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "game/core/VariblesGlobal.h"

namespace game {
namespace {

void RemoveOwnObject(engine::Behaviour& self) {
    // Switched off first, so the object is already inactive when it is handed to Destroy.
    self.gameObject().SetActive(false);
    self.scene().Destroy(self.gameObject());
}

}  // namespace

void DesktopDestroy::Start() {
    if (VariblesGlobal::_Device != "mobile") RemoveOwnObject(*this);
}

void MobileDestroy::Start() {
    if (VariblesGlobal::_Device == "mobile") RemoveOwnObject(*this);
}

void RegisterPlatformHiders() {
    engine::ClassRegistry::Global().Add<DesktopDestroy>("DesktopDestroy");
    engine::ClassRegistry::Global().Add<MobileDestroy>("MobileDestroy");
}

}  // namespace game
