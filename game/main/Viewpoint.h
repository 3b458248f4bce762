#pragma once
// A fixed viewpoint for screenshots and looking round a level: the setting "camera" names a camera
// object of the first scene (a path such as "Views/ViewHall"), which is switched on over the others.
// For pictures of cutscenes and screens, "show" names a template put into the first scene at once
// ("Promo/Scenes/Game0/PromoWinCar1", "E/UI/CanvasAchievements") and "scroll" moves every scrolling
// list that many canvas units down once it is laid out. "escape" plays one way out of the level
// (Car, Rope, Gunpowder, RopeTrap, BoltCutters, Caves, TwoBoards) once the start cutscene is over.
#include "engine/scene/Scene.h"

namespace game {

// Nothing when the settings are absent; one log line when the scene has no such camera or template.
void ActivateViewpoint(engine::Scene& scene);

}  // namespace game
