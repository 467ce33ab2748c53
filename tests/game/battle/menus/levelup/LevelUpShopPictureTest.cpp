// The open shop and its buy dialog drawn headless at the reference size (one pixel a canvas unit),
// kept as PNG beside the test binary (screenshots/) and probed where the layout puts each part; the
// dialog's backdrop and the buy button's mask take real taps through the world canvas.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/PointerSimulator.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/levelup/LevelUpMenuItemTemplate.h"
#include "game/battle/menus/levelup/LevelUpMenuTemplate.h"
#include "game/battle/menus/levelup/ShopTestSupport.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/sound/SoundEffectId.h"
#include "support/CanvasPicture.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::SoundEffectId;

using canvaspicture::Describe;

bool Green(engine::Rgba8 c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}
bool Cream(engine::Rgba8 c) {
    return c.r > 200 && c.g > 180 && c.b > 120 && c.b < c.r;
}
bool Purple(engine::Rgba8 c) {
    return c.b > c.g + 20 && c.r > c.g && c.r < 140;
}
bool Orange(engine::Rgba8 c) {
    return c.r > 200 && c.g > 90 && c.g < 210 && c.b < 110;
}
bool Red(engine::Rgba8 c) {
    return c.r > 120 && c.r > c.g + 70 && c.r > c.b + 50;
}
int Brightness(engine::Rgba8 c) {
    return c.r + c.g + c.b;
}

class LevelUpShopPicture : public shoptest::ShopFixture {
protected:
    // The pixel at a point in canvas units from the centre.
    engine::Rgba8 At(engine::Vector2 point) { return picture.At(point); }
    // A row's centre: the rows stack from the item root's top.
    static engine::Vector2 RowCentre(int index) {
        const float top =
            LevelUpMenuTemplate::ItemRootPosition.y + LevelUpMenuTemplate::ItemRootSize.y / 2.0f;
        const float step = LevelUpMenuItemTemplate::Size.y + LevelUpMenuTemplate::ItemSpacing;
        return {0.0f, top - LevelUpMenuItemTemplate::Size.y / 2.0f - step * static_cast<float>(index)};
    }
    void Save(const std::string& name) { ASSERT_TRUE(picture.Save(name)); }

    canvaspicture::CanvasPicture picture{GetEngine(), MainCanvasTemplate::ReferenceSize};
};

TEST_F(LevelUpShopPicture, TheOpenShopAndItsBuyDialogLookFinishedAndTakeTheirTaps) {
    engine::LogCapture capture;
    Open({.HpLevel = 2, .DeckLevel = 1, .CarryOverLevel = 10, .Money = 10});
    Step();
    const engine::Rgba8 titleBefore = At({150.0f, 870.0f}); // the HUD's title plate, above the window
    ShowMenu();
    Steps(3);
    Save("levelup-shop.png");

    // The backdrop dims the HUD above the window.
    const engine::Rgba8 titleDimmed = At({150.0f, 870.0f});
    EXPECT_LT(Brightness(titleDimmed), Brightness(titleBefore) * 3 / 4 + 10) << Describe(titleDimmed);
    // The window's purple panel between the rows and the start button, the red header ribbon, the
    // orange start button.
    const engine::Rgba8 panel = At({-400.0f, -470.0f});
    EXPECT_TRUE(Purple(panel)) << Describe(panel);
    const engine::Rgba8 header = At({200.0f, LevelUpMenuTemplate::MenuHeaderPosition.y - 30.0f});
    EXPECT_TRUE(Red(header)) << Describe(header);
    const engine::Rgba8 start = At({150.0f, LevelUpMenuTemplate::StartButtonPosition.y - 30.0f});
    EXPECT_TRUE(Orange(start)) << Describe(start);
    // Each row: its cream plate below the value, its green level-up button; the maxed carry-over
    // row's button greyed.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Vector2 row = RowCentre(i);
        const engine::Rgba8 plate = At({row.x + 40.0f, row.y - 100.0f});
        EXPECT_TRUE(Cream(plate)) << Describe(plate);
        const engine::Rgba8 button =
            At({row.x + LevelUpMenuItemTemplate::ButtonPosition.x + 90.0f, row.y - 30.0f});
        EXPECT_EQ(Green(button), i < 2) << Describe(button);
    }

    // The HP row opens the dialog, which the money (10 of 18) cannot pay: the buy button is masked.
    engine::input::PointerSimulator pointer(GetEngine());
    ASSERT_TRUE(pointer.Tap(Row(PlayerStatusType::Hp)->GetButton()->GetSceneObject()));
    ASSERT_EQ(BuyState().Mode().Value(), LevelUpMenuBuyDisplayMode::Show);
    EXPECT_TRUE(BuyView().DisableMask()->Enabled());
    Steps(3);
    Save("levelup-buy.png");
    const engine::Vector2 buyAt = LevelUpMenuTemplate::BuyButtonPosition;
    const engine::Vector2 closeAt = LevelUpMenuTemplate::CloseButtonPosition;
    const engine::Rgba8 masked = At({buyAt.x + 100.0f, buyAt.y - 20.0f});
    const engine::Rgba8 close = At({closeAt.x + 100.0f, closeAt.y - 20.0f});
    EXPECT_LT(Brightness(masked), 200) << "the mask darkens the buy button " << Describe(masked);
    EXPECT_GT(Brightness(close), Brightness(masked) + 60) << Describe(close) << " " << Describe(masked);
    const engine::Rgba8 dialogPanel = At({-360.0f, LevelUpMenuTemplate::BuyWindowPosition.y - 300.0f});
    EXPECT_TRUE(Purple(dialogPanel)) << Describe(dialogPanel);
    // The coin before the price.
    const engine::Vector2 coin{LevelUpMenuTemplate::CoinPosition.x, LevelUpMenuTemplate::BuyWindowPosition.y +
                                                                        LevelUpMenuTemplate::CoinPosition.y};
    const engine::Rgba8 gold = At({coin.x - 24.0f, coin.y - 10.0f}); // beside its sign
    EXPECT_TRUE(gold.r > 180 && gold.g > 120 && gold.b < 150) << Describe(gold);

    // The mask takes the buy tap; the dialog's backdrop takes a tap on the menu's start button.
    ASSERT_TRUE(pointer.Tap(BuyView().BuyButton()->GetSceneObject()));
    EXPECT_EQ(Status().HpLevel().Value(), 2);
    EXPECT_EQ(Money().Money().Value(), 10);
    ASSERT_TRUE(pointer.Tap(MenuView().CloseButton()->GetSceneObject()));
    EXPECT_EQ(MenuState().Mode().Value(), LevelUpMenuDisplayMode::Show);
    EXPECT_EQ(BuyState().Mode().Value(), LevelUpMenuBuyDisplayMode::Show);

    // Close, then start the run from the menu, both by taps.
    ASSERT_TRUE(pointer.Tap(BuyView().CloseButton()->GetSceneObject()));
    EXPECT_EQ(BuyState().Mode().Value(), LevelUpMenuBuyDisplayMode::Hide);
    EXPECT_EQ(Playing(SoundEffectId::SE_ButtonCancel), 1);
    ASSERT_TRUE(pointer.Tap(MenuView().CloseButton()->GetSceneObject()));
    EXPECT_EQ(MenuState().Mode().Value(), LevelUpMenuDisplayMode::Hide);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// A first run's menu: a small window with the header and the start button, no rows.
TEST_F(LevelUpShopPicture, AFirstRunShowsACompactWindowWithTheStartButtonAlone) {
    engine::LogCapture capture;
    Open({});
    ShowMenu(true);
    Steps(3);
    Save("levelup-start-only.png");
    const float half = LevelUpMenuTemplate::StartOnlyWindowSize.y / 2.0f;
    const engine::Rgba8 start = At({150.0f, -half + LevelUpMenuTemplate::StartButtonFromFoot - 30.0f});
    EXPECT_TRUE(Orange(start)) << Describe(start);
    const engine::Rgba8 header = At({200.0f, half - LevelUpMenuTemplate::HeaderFromTop - 30.0f});
    EXPECT_TRUE(Red(header)) << Describe(header);
    const engine::Rgba8 panel = At({-300.0f, 0.0f});
    EXPECT_TRUE(Purple(panel)) << Describe(panel);
    // Where the full window's rows would be, the dimmed battlefield shows.
    const engine::Rgba8 outside = At({-400.0f, 500.0f});
    EXPECT_FALSE(Purple(outside)) << Describe(outside);
    EXPECT_FALSE(Cream(At(RowCentre(0))));

    // A later full opening grows the window back around the rows.
    MenuView().CloseButton()->Press();
    ShowMenu();
    Steps(2);
    const engine::Rgba8 plate = At({RowCentre(0).x + 40.0f, RowCentre(0).y - 100.0f});
    EXPECT_TRUE(Cream(plate)) << Describe(plate);
    const engine::Rgba8 fullStart = At({150.0f, LevelUpMenuTemplate::StartButtonPosition.y - 30.0f});
    EXPECT_TRUE(Orange(fullStart)) << Describe(fullStart);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
