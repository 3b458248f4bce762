#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTesting.h"
#include "tests/ui/UiFixture.h"

namespace engine::test {
namespace {

class UiTestScene : public UiTest {};

// The committed test screen: it loads without faults, every label finds its glyphs, and
// its button (bound in data to the stick's Release) lets go of a stick another finger holds.
TEST_F(UiTestScene, LoadsCleanlyShowsEveryLanguageAndItsButtonReleasesTheStick) {
    {
        LogCapture log;
        ASSERT_TRUE(engine.LoadSceneNow("UiTest"));
        Settle();
        for (const std::string& message : log.messages()) {
            EXPECT_EQ(message.rfind("loaded", 0), 0u) << message;  // only the load notice, no faults
        }
    }
    Scene& loaded = engine.scene();
    UiDrawList list;
    loaded.system<UiSystem>().BuildDrawList(list);
    auto texts = loaded.FindObjectsOfType<Text>();
    ASSERT_EQ(texts.size(), 14u);  // title, button label and twelve words
    for (Text* text : texts) {
        const RectTransform& rect = *text->gameObject().GetComponent<RectTransform>();
        const TextStyle style = text->StyleFor(rect.screenRect().size().x, rect.screenRect().size().y,
                                               loaded.Find("UiTest")->GetComponent<Canvas>()->scaleFactor());
        EXPECT_EQ(text->LaidOut(style).missingGlyphs, 0) << text->text;
    }

    auto* stick = loaded.FindObjectOfType<FixedJoystick>();
    ASSERT_NE(stick, nullptr);
    const glm::vec2 centre = stick->background->screenRect().center();
    Input::TouchDown(1, centre);
    ui::PumpInput();
    Input::TouchMove(1, centre + glm::vec2(0, 500));
    ui::PumpInput();
    EXPECT_NEAR(stick->vertical(), 1.0f, 1e-4f);
    const auto* button = loaded.Find("UiTest/PlayButton")->GetComponent<RectTransform>();
    ui::PressAt(button->screenRect().center(), 2);
    EXPECT_EQ(stick->direction(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine::test
