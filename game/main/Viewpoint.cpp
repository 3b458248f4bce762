#include "game/main/Viewpoint.h"

#include <string_view>
#include <vector>

#include "engine/app/Settings.h"
#include "engine/log/Log.h"
#include "engine/render/scene/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/InteractableItem.h"
#include "game/player/FPSController.h"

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

// One way out of the level, played as a player would once the start cutscene is over: the items
// its route asks for are put in hand one by one and used on it, or the player steps into its
// trigger volume.
struct EscapeWay {
    std::string_view name;
    std::string_view object;
    std::vector<std::string_view> items;  // empty: a place to walk into
};

const EscapeWay kEscapeWays[] = {
    {"Car", "Escapes/Car", {"KeyCar"}},
    {"Rope", "Escapes/RopeAnchor", {"Rope"}},
    {"Gunpowder", "Escapes/GunpowderBarrels", {"Lighter"}},
    {"RopeTrap", "Escapes/RopeTrap/TrapHook", {"Rope", "Jerrycan", "Meat", "Lighter"}},
    {"BoltCutters", "Escapes/BoltorezExit", {}},
    {"Caves", "Escapes/CaveExit", {}},
    {"TwoBoards", "Escapes/TwoBoardsExit", {}},
};

class EscapeForScreenshot : public engine::Behaviour {
public:
    const EscapeWay* way = nullptr;

protected:
    void Update() override {
        FPSController* player = FPSController::instance.get();
        if (!player || !player->started() || done_) return;
        done_ = true;
        engine::GameObject* place = scene().Find(way->object);
        auto* route = place ? place->GetComponent<InteractableItem>() : nullptr;
        if (!place || (!way->items.empty() && !route)) {
            engine::LogWarning("Game", "no escape route at \"{}\"", way->object);
            return;
        }
        for (std::string_view item : way->items) {
            VariblesGlobal::_ItemInHand = std::string(item);
            route->_Action();
        }
        if (way->items.empty()) player->transform().setPosition(place->transform().position());
    }

private:
    bool done_ = false;
};

void PlayEscape(engine::Scene& scene) {
    const std::string name = engine::Settings::Get<std::string>("escape", "");
    if (name.empty()) return;
    for (const EscapeWay& way : kEscapeWays) {
        if (way.name != name) continue;
        scene.CreateObject("ScreenshotEscape").AddComponent<EscapeForScreenshot>().way = &way;
        return;
    }
    engine::LogWarning("Game", "no escape called \"{}\"", name);
}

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
    PlayEscape(scene);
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
