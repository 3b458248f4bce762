#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "tests/ui/UiFixture.h"

namespace engine::test {
namespace {

class DrawList : public UiTest {};

// Quads of one canvas come before those of a higher one, whatever the creation order, and
// a text's glyphs land inside its rectangle in the same bottom-left pixel frame as presses.
TEST_F(DrawList, CanvasesDrawInSortingOrderAndGlyphsStayInTheirBox) {
    GameObject& over = CreateScreenCanvas(scene, "Over", 10);
    over.AddComponent<Image>().color = {0, 0, 0, 1};
    GameObject& under = CreateScreenCanvas(scene, "Under", 0);
    GameObject& label = Box(under, "Label", {100, 400}, {300, 100});
    auto& text = label.AddComponent<Text>();
    text.text = "Играть";
    text.fontSize = 40;
    text.alignment = TextAnchor::MiddleCenter;
    GameObject& hidden = Box(under, "Hidden", {0, 0}, {50, 50});
    hidden.AddComponent<Image>().sprite = "ui_hidden";
    hidden.SetActive(false);
    Settle();

    UiDrawList list;
    scene.system<UiSystem>().BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].kind, UiTextureKind::GlyphPage);
    EXPECT_EQ(list.commands[0].indexCount, 6u * 6u);  // six inked letters
    EXPECT_EQ(list.commands[1].kind, UiTextureKind::None);
    EXPECT_TRUE(list.sprites.empty());
    const UiRect box{{100, 400}, {400, 500}};
    glm::vec2 low(1e9f), high(-1e9f);
    for (std::uint32_t i = 0; i < list.commands[0].indexCount; ++i) {
        const glm::vec2 p = list.vertices[list.indices[i]].position;
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    EXPECT_TRUE(box.Contains(low) && box.Contains(high - 1e-3f));
    // Centred: the ink's middle is near the box's middle.
    EXPECT_NEAR((low.x + high.x) * 0.5f, 250.0f, 4.0f);
    EXPECT_NEAR((low.y + high.y) * 0.5f, 450.0f, 12.0f);
}

}  // namespace
}  // namespace engine::test
