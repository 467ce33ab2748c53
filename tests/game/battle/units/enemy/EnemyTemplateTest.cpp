// The enemies' templates: every kind the shipped EnemyMaster names resolves at its address with its
// parts, and three enemies of both bands stand on the battle canvas, drawn headless to PNG (beside
// the test binary, in screenshots/) and probed for their colours.
#include "game/battle/units/enemy/EnemyTemplate.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/hud/HpGaugeTemplate.h"
#include "game/battle/menus/hud/HpGaugeView.h"
#include "game/battle/units/hit/BattleLayers.h"
#include "game/battle/units/hit/DamageableCollision.h"
#include "game/master/ContentValidator.h"

#include "EnemyTestSupport.h"

namespace enemytest {
namespace {

constexpr int Slime = 1;
constexpr int Bat = 2;
constexpr int Mushroom = 3;

std::filesystem::path ScreenshotFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
}

engine::SceneObject* FindByName(engine::SceneObject& root, std::string_view name) {
    if (root.Name() == name) {
        return &root;
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (engine::SceneObject* found = FindByName(root.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

using EnemyTemplates = EnemyFixture;

TEST_F(EnemyTemplates, EveryShippedEnemyResolvesAtItsAddressWithItsPartsOnTheEnemyLayer) {
    // The layer the engine settings name Enemy, which the trigger matrix lets player attacks meet.
    std::ifstream settingsFile(std::filesystem::path(QUILLON_SOURCE_DIR) / "assets" / "settings" /
                               "engine.json");
    const nlohmann::json settings = nlohmann::json::parse(settingsFile);
    ASSERT_EQ(settings.at("layers").at(std::to_string(BattleLayers::Enemy)), "Enemy");
    ASSERT_FALSE(Table().Rows.empty());
    for (const EnemyMasterRow& row : Table().Rows) {
        SCOPED_TRACE(row.AssetLabel);
        engine::LogCapture logs;
        auto loaded = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(row.AssetLabel);
        ASSERT_TRUE(loaded.Ok());
        engine::SceneObject* instance = loaded.Value()->Instantiate();
        ASSERT_NE(instance, nullptr);
        auto* view = instance->GetComponent<EnemyView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(instance->Layer(), BattleLayers::Enemy);
        ASSERT_NE(view->Damageable(), nullptr);
        EXPECT_NE(dynamic_cast<engine::BoxCollider2D*>(view->Damageable()->Collider()), nullptr);
        EXPECT_NE(view->AnimatorField(), nullptr);
        EXPECT_NE(view->Shadow(), nullptr);
        EXPECT_NE(view->HpGauge(), nullptr);
        ASSERT_NE(view->DamageMask(), nullptr);
        EXPECT_EQ(view->DamageMask()->Alpha(), 0.0f);
        // The character shows its kind's own pose, drawn from the art the content names.
        engine::SceneObject* chara = FindByName(*instance, EnemyTemplate::CharaName);
        ASSERT_NE(chara, nullptr);
        const auto& sprite = chara->GetComponent<engine::ui::Image>()->GetSprite();
        ASSERT_NE(sprite, nullptr);
        const std::string art = Orrin::Game::ContentValidator::EnemySpriteAddress(row.AssetLabel);
        EXPECT_EQ(sprite->Name().rfind(art, 0), 0u) << sprite->Name();
        EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 0u);
        engine::SceneObject::Destroy(*instance);
        engine::Assets::Release(row.AssetLabel);
    }
}

// The canvas drawn at the reference size (one pixel per canvas unit).
class EnemyPicture : public EnemyFixture {
protected:
    EnemyPicture() {
        engine::SoftwareRendererOptions options;
        options.width = static_cast<int>(MainCanvasTemplate::ReferenceSize.x);
        options.height = static_cast<int>(MainCanvasTemplate::ReferenceSize.y);
        options.canvasWidth = MainCanvasTemplate::ReferenceSize.x;
        options.canvasHeight = MainCanvasTemplate::ReferenceSize.y;
        renderer = engine::SoftwareRenderer::Create(options);
    }
    ~EnemyPicture() override { renderSystem.reset(); }

    // Draws one frame (frames before it are not drawn: drawing is what takes the time here) and keeps
    // its pixels.
    void Draw() {
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
        Step(Frame);
        picture = renderer->ReadPixels();
    }
    engine::Rgba8 Pixel(engine::Vector2 at) const {
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        return picture.Contains(x, y) ? picture.At(x, y) : engine::Rgba8{};
    }

    // How many pixels of the enemy's rectangle on screen pass `test`.
    int CountPixels(EnemyView& view, const std::function<bool(engine::Rgba8)>& test) {
        auto* ui = canvas->GetSceneObject().GetComponent<engine::ui::Canvas>();
        const engine::Vector2 centre = ui->WorldToScreen(view.RootWorldPosition());
        const engine::Vector2 half = view.GetSceneObject().GetRectTransform()->Rect().Size() * 0.5f *
                                     view.GetTransform().LocalScale().x;
        int count = 0;
        for (float y = centre.y - half.y; y <= centre.y + half.y; y += 2.0f) {
            for (float x = centre.x - half.x; x <= centre.x + half.x; x += 2.0f) {
                count += test(Pixel({x, y})) ? 1 : 0;
            }
        }
        return count;
    }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
    engine::Image picture;
};

TEST_F(EnemyPicture, ThreeEnemiesOfBothBandsStandOnTheCanvasInTheirColours) {
    ASSERT_NE(renderer, nullptr);
    engine::LogCapture logs;
    auto slime = Make(Slime, 0.9f);
    auto mushroom = Make(Mushroom, 0.1f);
    auto bat = Make(Bat, 0.5f);
    ASSERT_TRUE(slime && mushroom && bat);
    // Brought in from the start locator, as the walk does, to where the battle shows them.
    const float rootX = Locator(LocatorType::EnemyRoot).LocalPosition().x;
    ViewOf(*slime)->GetTransform().SetLocalPosition({60.0f - rootX, 195.0f, 0.0f});
    ViewOf(*mushroom)->GetTransform().SetLocalPosition({260.0f - rootX, 320.0f, 0.0f});
    ViewOf(*bat)->GetTransform().SetLocalPosition({180.0f - rootX, 610.0f, 0.0f});
    mushroom->TakeDamage(mushroom->MaxHp() * 0.4f);
    Steps64(40); // past the flash, the gauge's damage bar on its way down
    Draw();
    std::filesystem::create_directories(ScreenshotFolder());
    ASSERT_TRUE(renderer->SavePng((ScreenshotFolder() / "enemies-on-canvas.png").string()));

    const auto green = [](engine::Rgba8 c) { return c.g > c.r + 40 && c.g > c.b + 40; };
    const auto purple = [](engine::Rgba8 c) { return c.b > c.g + 30 && c.r > c.g + 10; };
    const auto red = [](engine::Rgba8 c) { return c.r > c.g + 90 && c.r > c.b + 70; };
    EXPECT_GT(CountPixels(*ViewOf(*slime), green), 400);
    EXPECT_GT(CountPixels(*ViewOf(*bat), purple), 150);
    EXPECT_GT(CountPixels(*ViewOf(*mushroom), red), 300);
    EXPECT_LT(CountPixels(*ViewOf(*slime), purple), 20);
    EXPECT_LT(CountPixels(*ViewOf(*bat), green), 20);

    // The damaged mushroom shows its red gauge over its head, the others none at full HP.
    auto* ui = canvas->GetSceneObject().GetComponent<engine::ui::Canvas>();
    const auto gaugePoint = [ui](EnemyView& view, float alongX) {
        engine::RectTransform& gauge = *view.HpGauge()->GetSceneObject().GetRectTransform();
        const engine::Vector2 size = gauge.Rect().Size();
        return ui->WorldToScreen(gauge.TransformPoint({(alongX - 0.5f) * size.x, 0.0f, 0.0f}));
    };
    const engine::Rgba8 bar = Pixel(gaugePoint(*ViewOf(*mushroom), 0.2f));
    EXPECT_TRUE(red(bar)) << int(bar.r) << "," << int(bar.g) << "," << int(bar.b);
    EXPECT_EQ(ViewOf(*slime)->HpGauge()->CurrentRate(), 1.0f);

    // A hit covers the slime with its white silhouette, inside its outline only.
    const int greenBefore = CountPixels(*ViewOf(*slime), green);
    slime->TakeDamage(1.0f);
    Draw();
    ASSERT_TRUE(renderer->SavePng((ScreenshotFolder() / "enemy-hit-flash.png").string()));
    const auto white = [](engine::Rgba8 c) { return c.r > 235 && c.g > 235 && c.b > 235; };
    EXPECT_GT(CountPixels(*ViewOf(*slime), white), greenBefore / 2);
    EXPECT_LT(CountPixels(*ViewOf(*slime), green), greenBefore / 4);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace enemytest
