#pragma once
// Registers the UI components with the class registry, so templates under "E/UI/" can be
// made of them. Safe to call more than once.
namespace engine {

void RegisterUiComponents();

}  // namespace engine
