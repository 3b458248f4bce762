#pragma once
// A fixed viewpoint for screenshots and looking round a level: the setting "camera" names a camera
// object of the first scene (a path such as "Views/ViewHall"), which is switched on over the others.
#include "engine/scene/Scene.h"

namespace game {

// Nothing when the setting is absent; one log line when the scene has no such camera.
void ActivateViewpoint(engine::Scene& scene);

}  // namespace game
