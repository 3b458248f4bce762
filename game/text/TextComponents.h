#pragma once

namespace game {

// Adds the language screen and its operations to the class registry; safe to call twice.
void RegisterTextComponents();

}  // namespace game
