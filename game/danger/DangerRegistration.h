#pragma once

namespace game {

// Capture, life loss and hiding: the screens, fades, cameras and the wardrobe.
void RegisterDanger();

}  // namespace game
