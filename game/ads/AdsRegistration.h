#pragma once
namespace game {

// Registers the advertising and consent behaviours by class name (safe to call twice).
void RegisterAds();

}  // namespace game
