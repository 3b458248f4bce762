/*
 * Plays an ImageFade for a set number of 0.1 s frames and checks the alpha it leaves behind and
 * whether its object survives. The fade sits on a parent object and the black image on its child,
 * so removing the parent must take the image along.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFade.h"

namespace engine::test {
namespace {

struct FadeCase {
    const char* name;
    float duration;
    bool destroyWhenDone;
    int frames;  // of 0.1 s each
    float alpha;
    bool stillThere;
};

TEST_F(UiTest, ImageFadeRunsItsCourseThenRemovesItsObjectIfAsked) {
    // Halfway, 5 frames of 0.1 s are half of the 1 s duration, so alpha falls from 1 to 0.5.
    const FadeCase cases[] = {
        {"halfway", 1.0f, true, 5, 0.5f, true},
        {"over: removed", 1.0f, true, 11, 0.0f, false},
        {"over, kept: holds the end value", 1.0f, false, 20, 0.0f, true},
        {"no duration: straight to the end", 0.0f, true, 1, 0.0f, false},
    };
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene& fresh = engine.NewEmptyScene("Fade");
        GameObject& screen = fresh.CreateObject("Fade");
        auto& image = fresh.CreateObject("Black", &screen.transform()).AddComponent<Image>();
        image.color = {0.0f, 0.0f, 0.0f, 1.0f};
        auto& fade = screen.AddComponent<ImageFade>();
        fade.image = Ref<Image>(image);
        fade.duration = c.duration;
        fade.destroyWhenDone = c.destroyWhenDone;
        // A Ref can be asked whether its image still exists; the plain reference would dangle once
        // the object is destroyed.
        const Ref<Image> watched(image);
        // The object's first frame already plays its first tenth of a second.
        for (int i = 0; i < c.frames; ++i) engine.Frame(0.1f);
        ASSERT_EQ(watched.get() != nullptr, c.stillThere);
        if (c.stillThere) {
            EXPECT_NEAR(watched->color.a, c.alpha, 1e-4f);
            EXPECT_FLOAT_EQ(watched->color.r, 0.0f);
        }
    }
}

}  // namespace
}  // namespace engine::test
