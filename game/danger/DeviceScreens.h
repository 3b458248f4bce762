#pragma once
// The quick-use screens of the five devices: their button, or the key Q, throws the device in
// hand or sets it down at the player's feet, and uses it up.
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class DeviceScreen : public engine::Behaviour {
public:
    void _Click();

protected:
    // `throws`: the template is thrown from the hand (through the template cache); otherwise
    // it is a device that places itself (straight from the resource store).
    DeviceScreen(const char* device, bool throws) : device_(device), throws_(throws) {}
    void Update() override;

private:
    const char* device_;
    bool throws_;
};

class CanvasGrenade final : public DeviceScreen {
public:
    CanvasGrenade() : DeviceScreen("E/Objects/GrenadeDrop", true) {}
};
class CanvasMolotovСocktail final : public DeviceScreen {
public:
    CanvasMolotovСocktail() : DeviceScreen("E/Objects/MolotovСocktailDrop", true) {}
};
class CanvasSmokeBomb final : public DeviceScreen {
public:
    CanvasSmokeBomb() : DeviceScreen("E/Objects/SmokeBombDrop", true) {}
};
class CanvasGrenadeTrap final : public DeviceScreen {
public:
    CanvasGrenadeTrap() : DeviceScreen("E/Objects/GrenadeTrapPlace", false) {}
};
class CanvasDetectorDvijeniya final : public DeviceScreen {
public:
    CanvasDetectorDvijeniya() : DeviceScreen("E/Objects/DetectorDvijeniyaDrop", false) {}
};

void RegisterDeviceScreens();

}  // namespace game
