#pragma once

namespace game {

// Cutscene behaviours and the escape routes.
void RegisterStory();

}  // namespace game
