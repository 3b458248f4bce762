#pragma once

namespace game {

// Adds the language screen with its operations and the label binder with its row to the class
// registry; safe to call twice.
void RegisterTextComponents();

}  // namespace game
