#pragma once
// The way into a bad ending, for the catch on the last life: the kill cutscene is over, and one
// of the level's bad-ending cutscenes takes the screen and ends on the defeat screen.
namespace engine {
class GameObject;
}

namespace game {

inline constexpr int kBadEndingCount = 2;

// Starts "Promo/Scenes/Game0/BadPromo" + index and hides the HUD; an index outside 0..1 is
// logged and plays the first. Returns the cutscene, or nullptr when its template is missing.
engine::GameObject* PlayBadEnding(int index);

}  // namespace game
