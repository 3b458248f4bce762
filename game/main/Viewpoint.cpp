#include "game/main/Viewpoint.h"

#include "engine/app/Settings.h"
#include "engine/log/Log.h"
#include "engine/render/scene/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

// Lists are filled and laid out in their first frames; scroll them only after that.
class ScrollForScreenshot : public engine::Behaviour {
public:
    float units = 0.0f;

protected:
    void Update() override {
        if (++frames_ < 3) return;
        for (engine::ScrollRect* list : scene().FindObjectsOfType<engine::ScrollRect>()) list->SetOffset(units);
    }

private:
    int frames_ = 0;
};

void ShowTemplate(engine::Scene& scene) {
    const std::string path = engine::Settings::Get<std::string>("show", "");
    if (path.empty()) return;
    if (!engine::Instantiate(path)) engine::LogWarning("Game", "no template \"{}\" to show in \"{}\"", path, scene.name());
    const float scroll = engine::Settings::Get<float>("scroll", 0.0f);
    if (scroll > 0.0f) scene.CreateObject("ScreenshotScroll").AddComponent<ScrollForScreenshot>().units = scroll;
}

}  // namespace

void ActivateViewpoint(engine::Scene& scene) {
    ShowTemplate(scene);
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
