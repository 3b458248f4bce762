// Every pad button's picture has a committed recipe that paints.
#include <gtest/gtest.h>

#include "engine/render/TextureRecipe.h"
#include "game/frontend/PadGlyphs.h"

namespace {

TEST(PadGlyphPictures, EveryPadButtonHasAPaintedPicture) {
    for (int b = 1; b < static_cast<int>(engine::PadButton::Count); ++b) {
        const std::string sprite = game::PadGlyphSprite(static_cast<engine::PadButton>(b));
        ASSERT_FALSE(sprite.empty()) << "button " << b;
        const auto picture = engine::GenerateTextureFromFile(std::filesystem::path(HM_TEST_ASSETS_DIR) /
                                                             "textures" / (sprite + ".json"));
        ASSERT_TRUE(picture.has_value()) << sprite;
        // Drawn on a transparent ground, like the HUD's other icons.
        EXPECT_EQ(picture->pixels[3], 0) << sprite << ": the corner should be clear";
    }
    EXPECT_EQ(game::PadGlyphSprite(engine::PadButton::None), "");
}

}  // namespace
