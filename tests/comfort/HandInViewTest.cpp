// The item in the hand is where the player sees it: on screen, off the crosshair, and clear of the
// HUD's drop, hand and crouch buttons, on the touch and the desktop scheme, on wide and square screens.
#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>

#include "engine/input/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/game_play/GameWorld.h"

namespace {

class HandInView : public test::GameWorld {};

// The screen rectangle (pixels, origin bottom-left) a box of half-size `half` around `world` covers.
engine::UiRect Covered(const engine::CameraView& view, glm::ivec2 screen, glm::vec3 world, float half) {
    engine::UiRect out{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 offset((corner & 1 ? half : -half), (corner & 2 ? half : -half),
                               (corner & 4 ? half : -half));
        const glm::vec4 clip = view.projection * view.view * glm::vec4(world + offset, 1.0f);
        const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(screen);
        out.min = glm::min(out.min, pixel);
        out.max = glm::max(out.max, pixel);
    }
    return out;
}

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    const engine::UiRect both = a.Intersect(b);
    return both.max.x > both.min.x && both.max.y > both.min.y;
}

TEST_F(HandInView, TheHeldItemIsOnScreenAndClearOfTheButtons) {
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    const glm::ivec2 screens[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2400, 1080}};
    for (const char* device : {"mobile", "desktop"}) {
        game::VariblesGlobal::_Device = device;
        engine::GameObject* player = engine::Instantiate("E/FPSController/FPSController");
        engine::GameObject* hud = engine::Instantiate("E/FPSController/CanvasFPSController");
        ASSERT_TRUE(player && hud);
        engine::Transform* hand = player->transform().Find("MainCamera/Hand");
        auto* camera = player->transform().Find("MainCamera")->gameObject().GetComponent<engine::Camera>();
        ASSERT_TRUE(hand && camera);
        for (glm::ivec2 screen : screens) {
            SCOPED_TRACE(std::string(device) + " " + std::to_string(screen.x) + "x" +
                         std::to_string(screen.y));
            engine::Screen::SetSize(screen.x, screen.y);
            scene().system<engine::UiSystem>().LayOut();
            // Held items are about a hand's width across at the hand's scale.
            const engine::UiRect item = Covered(camera->View(screen), screen, hand->position(), 0.05f);
            EXPECT_GE(item.min.x, 0.0f);
            EXPECT_GE(item.min.y, 0.0f);
            EXPECT_LE(item.max.x, screen.x);
            EXPECT_LE(item.max.y, screen.y);
            const glm::vec2 centre = glm::vec2(screen) * 0.5f;
            EXPECT_FALSE(item.Contains(centre)) << "the item covers the crosshair";
            for (const char* button : {"Buttons/Drop", "Buttons/Hand", "Buttons/Crouch"}) {
                engine::Transform* t = hud->transform().Find(button);
                ASSERT_NE(t, nullptr) << button;
                EXPECT_FALSE(
                    Overlap(item, t->gameObject().GetComponent<engine::RectTransform>()->screenRect()))
                    << "the item lies under " << button;
            }
        }
        scene().Destroy(*player);
        scene().Destroy(*hud);
        scene().FlushDestroyed();
    }
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
