#pragma once
namespace game {
// Registers the item base, every item kind, the backpack store and screen, and the quick-use screens.
void RegisterItems();
}  // namespace game
