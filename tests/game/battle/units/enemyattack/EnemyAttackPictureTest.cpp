#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/di/Lifetime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/units/enemyattack/EnemyAttackTestSupport.h"
#include "game/battle/units/hiteffect/HitEffectFactory.h"
#include "game/battle/units/hiteffect/HitEffectInitParam.h"
#include "game/battle/units/hiteffect/HitEffectTemplate.h"
#include "game/battle/units/hiteffect/HitEffectView.h"
#include "game/battle/units/hiteffect/IHitEffectFactory.h"

namespace enemyattacktest {
namespace {

// The battle screen at its reference size with the player's picture on its locator, an enemy
// attack sliding in on it and a hit burst out where the enemies stand. Written beside the test
// binary for a person to look at.
class EnemyAttackPicture : public UnitSceneFixture {
protected:
    EnemyAttackPicture() {
        engine::SoftwareRendererOptions options;
        options.width = static_cast<int>(MainCanvasTemplate::ReferenceSize.x);
        options.height = static_cast<int>(MainCanvasTemplate::ReferenceSize.y);
        options.canvasWidth = MainCanvasTemplate::ReferenceSize.x;
        options.canvasHeight = MainCanvasTemplate::ReferenceSize.y;
        renderer = engine::SoftwareRenderer::Create(options);
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());

        EnemyAttackTemplate::Register();
        HitEffectTemplate::Register();
        BattleScope([](engine::di::ContainerBuilder& b) {
            b.Register<EnemyAttackFactory>(engine::di::Lifetime::Singleton).As<IEnemyAttackFactory>();
            b.Register<HitEffectFactory>(engine::di::Lifetime::Singleton).As<IHitEffectFactory>();
        });
    }
    ~EnemyAttackPicture() override { renderSystem.reset(); }

    // The player's art, standing on its locator as the player's view will.
    void AddPlayerPicture() {
        engine::SceneObject& object =
            engine::SceneObject::CreateUI("PlayerPicture", &Locator(LocatorType::Player).GetSceneObject());
        engine::RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetSizeDelta({200.0f, 240.0f});
        auto sprite = engine::Assets::WaitForCompletion<engine::Sprite>("art/player");
        ASSERT_TRUE(sprite);
        object.AddComponent<engine::ui::Image>().SetSprite(sprite.Value());
    }
    engine::Vector2 ScreenOf(Vector3 world) {
        return mainCanvas->GetSceneObject().GetComponent<engine::ui::Canvas>()->WorldToScreen(world);
    }
    engine::Rgba8 At(Vector3 world) { return renderer->ReadCanvasPixel(ScreenOf(world)); }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
};

TEST_F(EnemyAttackPicture, AnEnemyAttackInFlightAndAHitBurstOverTheBattleCanvas) {
    AddPlayerPicture();
    auto& attacks = battleScope->GetResolver().Resolve<IEnemyAttackFactory>();
    auto& effects = battleScope->GetResolver().Resolve<IHitEffectFactory>();
    auto attackTask = attacks.Create(
        EnemyAttackInitParam(&Locator(LocatorType::Player), std::string(EnemyAttackTemplate::Address), 5.0f),
        {});
    Step(kFrame64);
    ASSERT_TRUE(attackTask.IsDone() && !attackTask.IsFaulted());
    const auto attack = attackTask.Result();

    engine::RectTransform& effectLayer = Locator(LocatorType::Effect);
    const Vector3 burstAt = effectLayer.TransformPoint({160.0f, 300.0f, 0.0f});
    auto effectTask = effects.Create(
        HitEffectInitParam(&effectLayer, burstAt, std::string(HitEffectTemplate::Address)), {});
    ASSERT_TRUE(effectTask.IsDone() && !effectTask.IsFaulted());
    Steps(3, kFrame64); // the slash a little way into its slide, the burst at its brightest
    ASSERT_TRUE(attack.View && attack.View->IsSliding());

    const std::filesystem::path png = std::filesystem::canonical("/proc/self/exe").parent_path() /
                                      "screenshots" / "enemy-attack-and-hit-burst.png";
    ASSERT_TRUE(renderer->SavePng(png.string()));

    // The burst's centre is white-hot to orange; around it, orange sparks over the battlefield.
    const engine::Rgba8 core = At(burstAt);
    EXPECT_GT(core.r, 230);
    EXPECT_GT(core.g, 170);
    // The slash is red-orange where it is, right of the player and on its way in.
    const Vector3 slashCentre = attack.View->GetTransform().Position();
    EXPECT_GT(ScreenOf(slashCentre).x, ScreenOf(Locator(LocatorType::Player).Position()).x + 10.0f);
    int reddish = 0;
    for (float dx = -60.0f; dx <= 60.0f; dx += 10.0f) {
        for (float dy = -60.0f; dy <= 60.0f; dy += 10.0f) {
            const engine::Vector2 screen = ScreenOf(slashCentre) + engine::Vector2{dx, dy};
            const engine::Rgba8 pixel = renderer->ReadCanvasPixel(screen);
            if (pixel.r > 180 && pixel.r > pixel.g + 60 && pixel.r > pixel.b + 60) {
                ++reddish;
            }
        }
    }
    EXPECT_GT(reddish, 12);

    // A few frames on: the slash has landed on the player, the sparks fly out of a fading flash.
    Steps(8, kFrame64);
    ASSERT_TRUE(attack.View && !attack.View->IsSliding());
    ASSERT_TRUE(effectTask.Result().View);
    EXPECT_TRUE(renderer->SavePng((png.parent_path() / "enemy-attack-landed-and-hit-sparks.png").string()));
}

} // namespace
} // namespace enemyattacktest
