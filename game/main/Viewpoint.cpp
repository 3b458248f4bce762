#include "game/main/Viewpoint.h"

#include "engine/app/Settings.h"
#include "engine/log/Log.h"
#include "engine/render/scene/Camera.h"

namespace game {

void ActivateViewpoint(engine::Scene& scene) {
    const std::string path = engine::Settings::Get<std::string>("camera", "");
    if (path.empty()) return;
    engine::GameObject* view = scene.Find(path);
    engine::Camera* camera = view ? view->GetComponent<engine::Camera>() : nullptr;
    if (!camera) {
        engine::LogWarning("Game", "no camera \"{}\" in scene \"{}\"", path, scene.name());
        return;
    }
    // Drawn after every other camera, so it fills the screen whatever the level shows.
    camera->depth = 1000.0f;
    view->SetActive(true);
}

}  // namespace game
