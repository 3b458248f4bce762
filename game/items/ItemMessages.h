#pragma once
// What every usable world object does when the player lacks the right thing in hand: one
// message at a time per object (a new one only once the last is gone), and one-shot sounds.
#include <string>

#include <glm/vec3.hpp>

namespace game {

class InteractableItem;

// Shows row `row` of the message table for `source` unless its previous message is still up.
void ShowMessageRow(InteractableItem& source, int row);
// Plays a one-shot sound template at a world position (through the template cache).
void PlaySoundAt(const std::string& path, glm::vec3 position);

}  // namespace game
