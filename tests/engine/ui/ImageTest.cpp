#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Rect;
using engine::Rgba8;
using engine::TextureWrapMode;
using engine::Vector2;
using engine::ui::Image;
using uitest::Near;

const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kBlue{0, 0, 255, 255};
const Rgba8 kBlack{0, 0, 0, 255};

// 16 x 4 pixels, the left half red and the right half blue, cut from a 32 x 4 texture whose
// other half is green: a repeat shows the sprite again, never its neighbour in the texture.
std::shared_ptr<engine::Sprite> HalvesSprite() {
    engine::Image pixels(32, 4, {0, 255, 0, 255});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 16; ++x) {
            pixels.At(x, y) = x < 8 ? kRed : kBlue;
        }
    }
    return std::make_shared<engine::Sprite>(engine::Texture::FromImage(pixels, "halves"),
                                            Rect(0.0f, 0.0f, 16.0f, 4.0f), Vector2(0.5f, 0.5f), 100.0f,
                                            engine::Vector4(), "halves");
}

class ImageMaterial : public uitest::UiFixture {
protected:
    // Two 400 x 200 images of one sprite: the background at y 100 and a copy at y 400.
    ImageMaterial() {
        auto sprite = HalvesSprite();
        background = &Fill("Background", *canvasObject, Rect(100.0f, 100.0f, 400.0f, 200.0f), Color::White());
        background->SetSprite(sprite);
        tile = &Fill("Tile", *canvasObject, Rect(100.0f, 400.0f, 400.0f, 200.0f), Color::White());
        tile->SetSprite(sprite);
    }
    // The colours of the four quarters of an image's width, at its middle height.
    std::array<Rgba8, 4> Quarters(float bottom) {
        std::array<Rgba8, 4> quarters;
        for (std::size_t i = 0; i < 4; ++i) {
            quarters[i] =
                renderer->ReadCanvasPixel({150.0f + 100.0f * static_cast<float>(i), bottom + 100.0f});
        }
        return quarters;
    }
    static testing::AssertionResult Shows(const std::array<Rgba8, 4>& quarters,
                                          const std::array<Rgba8, 4>& expected) {
        for (std::size_t i = 0; i < 4; ++i) {
            if (auto near = Near(quarters[i], expected[i]); !near) {
                return near << " in quarter " << i;
            }
        }
        return testing::AssertionSuccess();
    }

    Image* background = nullptr;
    Image* tile = nullptr;
};

TEST_F(ImageMaterial, AnOffsetWithRepeatShiftsTheSpriteWrappedAndReachesNoOtherImage) {
    // Each image gets a material of its own, copied from what it draws with.
    auto backgroundMaterial = std::make_shared<Material>(background->MaterialCopy());
    backgroundMaterial->wrapModeU = TextureWrapMode::Repeat;
    background->SetMaterial(backgroundMaterial);
    tile->SetMaterial(std::make_shared<Material>(background->MaterialCopy()));
    Step();
    EXPECT_TRUE(Shows(Quarters(100.0f), {kRed, kRed, kBlue, kBlue}));

    backgroundMaterial->mainTextureOffset = {0.5f, 0.0f}; // half its width: the halves swap
    Step();
    EXPECT_TRUE(Shows(Quarters(100.0f), {kBlue, kBlue, kRed, kRed}));
    EXPECT_TRUE(Shows(Quarters(400.0f), {kRed, kRed, kBlue, kBlue}));

    backgroundMaterial->mainTextureOffset = {0.25f, 0.0f};
    Step();
    EXPECT_TRUE(Shows(Quarters(100.0f), {kRed, kBlue, kBlue, kRed}));

    backgroundMaterial->mainTextureOffset = {1.0f, 0.0f}; // a whole width shows as none
    Step();
    EXPECT_TRUE(Shows(Quarters(100.0f), {kRed, kRed, kBlue, kBlue}));
    EXPECT_TRUE(Shows(Quarters(400.0f), {kRed, kRed, kBlue, kBlue}));
    EXPECT_EQ(tile->GetMaterial()->mainTextureOffset, Vector2(0.0f, 0.0f));
}

TEST_F(ImageMaterial, TheDefaultMaterialClampsAndAMaterialColourTints) {
    // Copied from an image without a material: an offset pulls in the clamped edge, not the wrap.
    auto material = std::make_shared<Material>(background->MaterialCopy());
    material->mainTextureOffset = {0.5f, 0.0f};
    material->color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    background->SetMaterial(material);
    Step();
    EXPECT_TRUE(
        Shows(Quarters(100.0f), {{{0, 0, 128, 255}, {0, 0, 128, 255}, {0, 0, 128, 255}, {0, 0, 128, 255}}}));
    // Without a material the image is drawn as it is.
    background->SetMaterial(nullptr);
    Step();
    EXPECT_TRUE(Shows(Quarters(100.0f), {kRed, kRed, kBlue, kBlue}));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({50.0f, 200.0f}), kBlack));
}

} // namespace
