#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/speed/BattleSpeedView.h"
#include "game/battle/menus/hud/BeltConveyorView.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HpGaugeTemplate.h"
#include "game/battle/menus/hud/HpGaugeView.h"
#include "game/battle/menus/hud/HudTestSupport.h"
#include "game/battle/menus/hud/UIObjectScroll.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyView.h"
#include "game/battle/menus/levelup/LevelUpMenuTemplate.h"
#include "game/battle/menus/levelup/LevelUpMenuView.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/SettingsScreenOpener.h"
#include "game/battle/units/background/BattleBgView.h"
#include "game/battle/units/moneybox/MoneyBoxTemplate.h"
#include "game/battle/units/moneybox/MoneyBoxView.h"
#include "game/battle/units/moneybox/MoneyBulletView.h"
#include "game/battle/units/moneybox/MoneyShootingView.h"
#include "support/UiTestSupport.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using Template = MainCanvasTemplate;

// The battle's view: a camera 10 units tall, the HUD canvas built under a scene root, drawn at the
// reference size (one pixel per canvas unit), with an event system for taps.
class MainCanvasTemplateTest : public hudtest::HudFixture {
protected:
    MainCanvasTemplateTest() {
        LoadArt();
        engine::SoftwareRendererOptions options;
        options.width = static_cast<int>(Template::ReferenceSize.x);
        options.height = static_cast<int>(Template::ReferenceSize.y);
        renderer = engine::SoftwareRenderer::Create(options);
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
        auto& cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5.0f);
        camera.SetBackgroundColor(SkyColor);
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::input::EventSystem>();
        events.AddComponent<engine::input::PointerInputModule>();
        sceneRoot = &engine::SceneObject::Create("Battle");
    }
    ~MainCanvasTemplateTest() override {
        renderSystem.reset();
        Shutdown();
    }

    // The pixel at a point given in canvas units from the centre.
    engine::Rgba8 At(engine::Vector2 point) {
        return renderer->ReadCanvasPixel(
            {point.x + Template::ReferenceSize.x / 2.0f, point.y + Template::ReferenceSize.y / 2.0f});
    }
    engine::SceneObject* Find(engine::SceneObject& parent, std::string_view name) {
        for (const auto& child : parent.Children()) {
            if (child->Name() == name) {
                return child.get();
            }
        }
        return nullptr;
    }

    static constexpr engine::Color SkyColor{0.30f, 0.55f, 0.80f, 1.0f};
    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
    engine::SceneObject* sceneRoot = nullptr;
};

TEST_F(MainCanvasTemplateTest, TheCanvasIsTenWorldUnitsTallAndTheLocatorsStandWhereTheBattlePutsThem) {
    MainCanvas& canvas = Template::Build(sceneRoot);
    std::array<engine::Vector3, 4> corners;
    canvas.GetSceneObject().GetRectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].y, -5.0f, 1e-5f);
    EXPECT_NEAR(corners[1].y, 5.0f, 1e-5f);
    EXPECT_NEAR(corners[2].x - corners[1].x, 1080.0f / 192.0f, 1e-5f);

    for (std::size_t i = 0; i < LocatorTypeCount; ++i) {
        SCOPED_TRACE(LocatorTypeNames[i]);
        engine::RectTransform* locator = canvas.GetLocator(static_cast<LocatorType>(i));
        ASSERT_NE(locator, nullptr);
        EXPECT_EQ(locator->GetSceneObject().Name(), LocatorTypeNames[i]);
        const engine::Vector3 world = locator->Position();
        EXPECT_NEAR(world.x, Template::LocatorPositions[i].x / 192.0f, 1e-5f);
        EXPECT_NEAR(world.y, Template::LocatorPositions[i].y / 192.0f, 1e-5f);
        EXPECT_NEAR(locator->LocalPosition().x, Template::LocatorPositions[i].x, 1e-3f);
        EXPECT_NEAR(locator->LocalPosition().y, Template::LocatorPositions[i].y, 1e-3f);
    }
    // Effects and damage numbers are parented over the whole screen.
    for (LocatorType type : {LocatorType::Effect, LocatorType::DamageText}) {
        EXPECT_EQ(canvas.GetLocator(type)->Rect().Size(), Template::ReferenceSize);
    }
}

TEST_F(MainCanvasTemplateTest, NamedPartsDrawBackToFrontAsTheBattleDraws) {
    MainCanvas& canvas = Template::Build(sceneRoot);
    engine::SceneObject& root = canvas.GetSceneObject();
    EXPECT_EQ(root.Path(), "Battle/MainCanvas");
    engine::SceneObject* deck = Find(root, Template::DeckButtonName);
    engine::SceneObject* speed = Find(root, Template::SpeedButtonName);
    ASSERT_NE(deck, nullptr);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(deck->Path(), "Battle/MainCanvas/DeckButton");
    EXPECT_EQ(speed->Path(), "Battle/MainCanvas/SpeedButton");
    EXPECT_NE(deck->GetComponent<engine::ui::Button>(), nullptr);
    EXPECT_EQ(speed->GetComponent<BattleSpeedView>(), canvas.BattleSpeedView());

    const std::vector<std::string_view> order = {
        Template::BattleBgName,    Template::EnemyAreaName,   LocatorTypeNames[6],
        LocatorTypeNames[7],       LocatorTypeNames[15],      LocatorTypeNames[16],
        Template::LaneName,        Template::BattleTitleName, MoneyBoxTemplate::BoxName,
        Template::SpeedButtonName, Template::DeckButtonName,  Template::SettingsButtonName,
        Template::WindowsName};
    ASSERT_EQ(root.ChildCount(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(root.Child(i).Name(), order[i]) << i;
    }
    // On the lane, the cards' locators come after the belt, so cards ride over it.
    engine::SceneObject& lane = *Find(root, Template::LaneName);
    EXPECT_LT(Find(lane, Template::BeltConveyorName)->SiblingIndex(),
              canvas.GetLocator(LocatorType::CardLaneStart)->GetSceneObject().SiblingIndex());
    // Enemies (under EnemyRoot) draw over their area's other children, where shadows go first.
    engine::SceneObject& enemyRoot = canvas.GetLocator(LocatorType::EnemyRoot)->GetSceneObject();
    EXPECT_EQ(enemyRoot.Parent()->Name(), Template::EnemyAreaName);
    EXPECT_EQ(enemyRoot.SiblingIndex(), enemyRoot.Parent()->ChildCount() - 1);
}

// The level-up shop's two windows sit in the windows' container, the dialog over the menu, active
// until their first frame hides them, under the names the tools find them by; the settings button
// sits under the speed button and clicks with the button sound.
TEST_F(MainCanvasTemplateTest, TheShopWindowsAndTheSettingsButtonStandUnderTheirNames) {
    MainCanvas& canvas = Template::Build(sceneRoot);
    ASSERT_NE(canvas.LevelUpMenuView(), nullptr);
    ASSERT_NE(canvas.LevelUpMenuBuyView(), nullptr);
    engine::SceneObject& menu = canvas.LevelUpMenuView()->GetSceneObject();
    engine::SceneObject& dialog = canvas.LevelUpMenuBuyView()->GetSceneObject();
    EXPECT_EQ(menu.Path(), "Battle/MainCanvas/Windows/LevelUpMenu");
    EXPECT_EQ(dialog.Path(), "Battle/MainCanvas/Windows/LevelUpMenuBuy");
    EXPECT_LT(menu.SiblingIndex(), dialog.SiblingIndex());
    EXPECT_TRUE(menu.ActiveSelf());
    EXPECT_TRUE(dialog.ActiveSelf());
    EXPECT_EQ(canvas.LevelUpMenuView()->CloseButton()->GetSceneObject().Path(),
              "Battle/MainCanvas/Windows/LevelUpMenu/Window/StartButton");
    EXPECT_EQ(canvas.LevelUpMenuView()->ItemRoot()->GetSceneObject().Path(),
              "Battle/MainCanvas/Windows/LevelUpMenu/ItemRoot");
    const LevelUpMenuBuyView& buy = *canvas.LevelUpMenuBuyView();
    EXPECT_EQ(buy.BuyButton()->GetSceneObject().Path(), "Battle/MainCanvas/Windows/LevelUpMenuBuy/BuyButton");
    EXPECT_EQ(buy.CloseButton()->GetSceneObject().Path(),
              "Battle/MainCanvas/Windows/LevelUpMenuBuy/CloseButton");
    // The mask is the buy button's sibling, drawn over it, and takes its taps.
    EXPECT_EQ(buy.DisableMask()->GetSceneObject().Parent(), buy.BuyButton()->GetSceneObject().Parent());
    EXPECT_GT(buy.DisableMask()->GetSceneObject().SiblingIndex(),
              buy.BuyButton()->GetSceneObject().SiblingIndex());
    EXPECT_TRUE(buy.DisableMask()->RaycastTarget());
    EXPECT_FLOAT_EQ(buy.DisableMask()->GetColor().a, LevelUpMenuTemplate::DisableMaskAlpha);
    // Each window's backdrop covers the screen and takes the taps beneath.
    for (engine::SceneObject* window : {&menu, &dialog}) {
        engine::SceneObject* backdrop = Find(*window, LevelUpMenuTemplate::BackdropName);
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->SiblingIndex(), 0u);
        EXPECT_EQ(backdrop->GetRectTransform()->Rect().Size(), Template::ReferenceSize);
        EXPECT_TRUE(backdrop->GetComponent<engine::ui::Image>()->RaycastTarget());
    }
    Step();
    EXPECT_FALSE(menu.ActiveSelf()) << "the menu hides itself before its first frame";
    EXPECT_FALSE(dialog.ActiveSelf()) << "the dialog hides itself before its first frame";

    engine::SceneObject* settings = Find(canvas.GetSceneObject(), Template::SettingsButtonName);
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(settings->GetComponent<ButtonView>(), nullptr);
    EXPECT_NE(settings->GetComponent<SettingsScreenOpener>(), nullptr);
    const engine::Vector2 speedAt = Template::SpeedButtonPosition;
    EXPECT_LT(settings->GetRectTransform()->AnchoredPosition().y,
              speedAt.y - Template::SpeedButtonSize.y / 2.0f);
}

// Without a published context the settings button cannot open anything: one line, nothing else.
TEST_F(MainCanvasTemplateTest, ASettingsTapWithoutTheSceneManagerLogsOneLine) {
    MainCanvas& canvas = Template::Build(sceneRoot);
    Step();
    engine::input::PointerSimulator pointer(GetEngine());
    engine::LogCapture capture;
    ASSERT_TRUE(pointer.Tap(*Find(canvas.GetSceneObject(), Template::SettingsButtonName)));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "scene manager"), 1u);
}

// The money box top left with the coin icon as the coins' goal and its drop line at y 250; the
// background at the back of the battlefield, from under the lane panel's top to the canvas's top.
TEST_F(MainCanvasTemplateTest, TheMoneyBoxAndTheBackgroundStandWhereTheBattlePutsThem) {
    MainCanvas& canvas = Template::Build(sceneRoot);
    MoneyBoxView* box = canvas.MoneyBoxView();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetSceneObject().Path(), "Battle/MainCanvas/MoneyBox");
    const engine::Vector3 boxAt = box->GetTransform().Position();
    EXPECT_NEAR(boxAt.x, Template::MoneyBoxPosition.x / 192.0f, 1e-5f);
    EXPECT_NEAR(boxAt.y, Template::MoneyBoxPosition.y / 192.0f, 1e-5f);
    ASSERT_NE(box->DropLine(), nullptr);
    EXPECT_NEAR(box->DropLine()->Position().y, 250.0f / 192.0f, 1e-5f);
    MoneyShootingView* shooting = box->ShootingView();
    ASSERT_NE(shooting, nullptr);
    ASSERT_NE(shooting->GoalPoint(), nullptr);
    EXPECT_EQ(shooting->GoalPoint()->GetSceneObject().Name(), MoneyBoxTemplate::CoinIconName);
    EXPECT_EQ(static_cast<int>(shooting->BulletCount()), MoneyBoxTemplate::CoinCount);
    // The coins are the box's last children, so they fly over it.
    EXPECT_EQ(shooting->GetSceneObject().SiblingIndex(), box->GetSceneObject().ChildCount() - 1);

    BattleBgView* background = canvas.BattleBgView();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetSceneObject().SiblingIndex(), 0u);
    std::array<engine::Vector3, 4> corners;
    background->GetSceneObject().GetRectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].y, 5.0f, 1e-4f);
    EXPECT_NEAR(corners[0].y * 192.0f, -960.0f + Template::LanePanelHeight - 10.0f, 1e-2f);
    EXPECT_LT(corners[0].x, -540.0f / 192.0f);
    EXPECT_GT(corners[2].x, 540.0f / 192.0f);
}

TEST_F(MainCanvasTemplateTest, TheButtonsTakeRealTapsThroughTheWorldCanvas) {
    InstallSounds();
    MainCanvas& canvas = Template::Build(sceneRoot);
    int deckTaps = 0;
    int speedTaps = 0;
    auto setup = canvas.SetupAsync([&deckTaps] { ++deckTaps; });
    canvas.BattleSpeedView()->Setup([&speedTaps] { ++speedTaps; });
    Step();
    engine::input::PointerSimulator pointer(GetEngine());
    engine::SceneObject& root = canvas.GetSceneObject();
    ASSERT_TRUE(pointer.Tap(*Find(root, Template::DeckButtonName)));
    ASSERT_TRUE(pointer.Tap(*Find(root, Template::SpeedButtonName)));
    EXPECT_EQ(deckTaps, 1);
    EXPECT_EQ(speedTaps, 1);
    EXPECT_EQ(ButtonSoundsPlaying(), 2); // each button clicks with the button sound
}

TEST_F(MainCanvasTemplateTest, TheBeltTurnsAndItsArrowsScrollLeftOnTheDeckClock) {
    MainCanvas& canvas = Template::Build(sceneRoot);
    engine::SceneObject& lane = *Find(canvas.GetSceneObject(), Template::LaneName);
    auto* belt = Find(lane, Template::BeltConveyorName)->GetComponent<BeltConveyorView>();
    ASSERT_NE(belt, nullptr);
    auto* strip = belt->GetSceneObject().GetComponentInChildren<UIObjectScroll>();
    ASSERT_NE(strip, nullptr);
    const float startX = strip->GetTransform().LocalPosition().x;
    canvas.SetBeltConveyorScrollTime(3.0f);
    // The strip is seven 100-wide cells: 525 units a lane move time, one cell's step back.
    EXPECT_FLOAT_EQ(strip->Speed(), -175.0f);
    EXPECT_FLOAT_EQ(strip->WrapDistance(), Template::ArrowCellSize.x);
    EXPECT_FLOAT_EQ(belt->GearAngleSpeed(), 1.5f / 3.0f * Template::GearAngleSpeedScale);
    Steps(16, kFrame64);
    EXPECT_FLOAT_EQ(strip->GetTransform().LocalPosition().x, startX - 43.75f);
    EXPECT_GT(belt->GearAngle(), 0.0f);
}

TEST_F(MainCanvasTemplateTest, TheRegisteredTemplateInstantiatesTheCanvas) {
    Template::Register();
    auto loaded = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(std::string(Template::Address));
    ASSERT_TRUE(loaded.Ok());
    engine::SceneObject* instance = loaded.Value()->Instantiate(sceneRoot);
    ASSERT_NE(instance, nullptr);
    auto* canvas = instance->GetComponent<MainCanvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetLocator(LocatorType::DamageText), nullptr);
    EXPECT_NE(canvas->BattleSpeedView(), nullptr);
}

// Draws the built canvas as the player sees it, with stand-ins for what other screens put on it
// (cards on the lane, the player's and an enemy's gauges), writes it as PNG for a person to look
// at, and checks that each part shows where the layout puts it.
TEST_F(MainCanvasTemplateTest, RendersAFinishedHud) {
    engine::LogCapture capture;
    MainCanvas& canvas = Template::Build(sceneRoot);
    canvas.SetBattleTitle("Stage 1-2  Wave 3");
    canvas.SetBeltConveyorScrollTime(3.0f);
    HpGaugeTemplate::Build(canvas.GetLocator(LocatorType::Player)->GetSceneObject(),
                           HpGaugeTemplate::Kind::Player, {0.0f, -140.0f}, true)
        .SetGauge(70, 0.7f, false);
    HpGaugeTemplate::Build(canvas.GetLocator(LocatorType::EnemyRoot)->GetSceneObject(),
                           HpGaugeTemplate::Kind::Enemy, {-400.0f, 330.0f}, false)
        .SetGauge(12, 0.35f, true);
    auto cardFace = engine::Assets::WaitForCompletion<engine::Sprite>("art/card_frame");
    ASSERT_TRUE(cardFace.Ok());
    for (auto [type, x] :
         {std::pair{LocatorType::CardDeck, 0.0f}, std::pair{LocatorType::CardLaneStart, 150.0f},
          std::pair{LocatorType::CardGraveyard, 0.0f}}) {
        auto& card = engine::SceneObject::CreateUI("Card", &canvas.GetLocator(type)->GetSceneObject());
        card.GetRectTransform()->SetSizeDelta(Template::CardLocatorSize);
        card.GetRectTransform()->SetAnchoredPosition({x, 0.0f});
        card.AddComponent<engine::ui::Image>().SetSprite(cardFace.Value());
    }
    // The money box counts 1250; one coin flies to it from a defeated enemy, another pops up.
    MoneyBoxView& box = *canvas.MoneyBoxView();
    box.SetMoney(1250, false);
    engine::Vector3 enemy = canvas.GetLocator(LocatorType::EnemyGroundBottom)->Position();
    enemy.x = 1.0f;
    box.StartShooting(enemy, [&box] { box.SetMoney(1251, true); });
    int frames = 0;
    while (box.ShootingView()->Bullet(0)->GetTransform().Position().x > 0.3f && frames++ < 240) {
        Step();
    }
    enemy.x = 2.0f;
    box.StartShooting(enemy, [&box] { box.SetMoney(1252, true); });
    Steps(12);
    const std::string path = testing::TempDir() + "battle-main-canvas.png";
    ASSERT_TRUE(engine::Screenshot::Write(renderer.get(), path));
    std::printf("the HUD as drawn: %s\n", path.c_str());
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;

    auto warm = [](engine::Rgba8 p) { return p.r > 200 && p.g > 90 && p.g < 200 && p.b < 90; };
    auto cool = [](engine::Rgba8 p) { return p.b > 170 && p.b > p.r + 60; };
    auto dark = [](engine::Rgba8 p) { return p.r < 90 && p.g < 90 && p.b < 110; };
    auto gold = [](engine::Rgba8 p) { return p.r > 180 && p.g > 120 && p.b < 150; };
    // Nothing of the HUD covers the battlefield's middle, where the first world's meadow shows.
    auto grass = [](engine::Rgba8 p) { return p.g > p.r + 20 && p.g > p.b + 20; };
    auto sky = [](engine::Rgba8 p) { return p.b > 200 && p.b > p.r + 40; };
    EXPECT_TRUE(grass(At({0.0f, 0.0f})));
    EXPECT_TRUE(sky(At({0.0f, 700.0f})));
    // A coin shows in gold somewhere within its face.
    auto coinAt = [this, &gold](engine::Vector2 centre) {
        int golden = 0;
        for (float dx = -14.0f; dx <= 14.0f; dx += 2.0f) {
            for (float dy = -14.0f; dy <= 14.0f; dy += 2.0f) {
                golden += gold(At({centre.x + dx, centre.y + dy})) ? 1 : 0;
            }
        }
        return golden > 60;
    };
    auto plate = [](engine::Rgba8 p) { return p.r < 110 && p.g < 100 && p.b < 140; }; // dark, not the sky
    const engine::Rgba8 plateAt = At({-380.0f + 100.0f, 900.0f - 20.0f});
    EXPECT_TRUE(plate(plateAt)) << int(plateAt.r) << " " << int(plateAt.g) << " "
                                << int(plateAt.b);                                 // the box
    EXPECT_TRUE(coinAt({-380.0f + MoneyBoxTemplate::CoinIconPosition.x, 900.0f})); // its coin icon
    EXPECT_EQ(box.MoneyValueText()->GetText(), "1250");
    // Both coins in the air, drawn in gold over the battlefield.
    for (std::size_t i = 0; i < 2; ++i) {
        MoneyBulletView& coin = *box.ShootingView()->Bullet(i);
        EXPECT_TRUE(coin.IsShooting()) << i;
        const engine::Vector3 at = coin.GetTransform().Position() * 192.0f;
        EXPECT_TRUE(coinAt({at.x, at.y})) << i;
    }
    EXPECT_TRUE(warm(At({-370.0f, -885.0f}))); // the deck button's face
    EXPECT_TRUE(cool(At({420.0f, 872.0f})));   // the speed button's face
    EXPECT_TRUE(gold(At({0.0f, -334.0f})));    // the lane panel's trim
    EXPECT_TRUE(dark(At({0.0f, -920.0f})));    // the lane panel
    EXPECT_TRUE(dark(At({150.0f, 870.0f})));   // the title plate's body
    EXPECT_TRUE(gold(At({-242.0f, 900.0f})));  // its gold rim
    EXPECT_TRUE(gold(At({Template::GearOffsetX + 9.0f, Template::BeltPosition.y + 2.0f}))); // a gear's hub
}

} // namespace
