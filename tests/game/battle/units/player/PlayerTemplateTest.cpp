// The player's template: its parts as the battle relies on them, its collider as enemy attacks
// meet it, and the player drawn under the HUD canvas's Player locator, written as PNG beside the
// test binary (screenshots/player-*.png) for a person to look at.
#include "game/battle/units/player/PlayerTemplate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/hud/HpGaugeTemplate.h"
#include "game/battle/menus/hud/HpGaugeView.h"
#include "game/battle/units/hit/AttackCollision.h"
#include "game/battle/units/hit/BattleLayers.h"
#include "game/battle/units/player/PlayerAnimation.h"
#include "game/battle/units/player/SilhouetteImage.h"

#include "PlayerTestSupport.h"

namespace playertest {
namespace {

// Checks the player built by the real factory from three sides: its components, its physics
// contacts and its rendered pixels. The scene tests begin with MakePlayer, which runs frames until
// the factory's task ends and then sets view, so view is usable only after that call. They then
// act on the PlayerState or the PlayerView, step frames so that physics, animation and the damage
// flash advance, and read the outcome from components or the renderer. PlayerPicture adds a
// software renderer to the same fixture, while the silhouette test needs no scene.
class PlayerTemplateTest : public PlayerFixture {
protected:
    // MakePlayer goes through the factory this call resolves, so the scope must be open before a
    // test body runs. The base constructor has already loaded the art and built the canvas by now.
    PlayerTemplateTest() { OpenBattleScope(); }

    static engine::SceneObject* Child(engine::SceneObject& parent, std::string_view name) {
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            if (parent.Child(i).Name() == name) {
                return &parent.Child(i);
            }
        }
        return nullptr;
    }
};

TEST_F(PlayerTemplateTest, ThePlayerHasItsPartsOnThePlayerLayer) {
    engine::LogCapture logs;
    ASSERT_NE(MakePlayer(), nullptr);
    ASSERT_NE(view, nullptr);
    engine::SceneObject& root = view->GetSceneObject();
    EXPECT_EQ(root.Layer(), engine::Layers::NameToLayer("Player"));
    EXPECT_EQ(root.Layer(), BattleLayers::Player);
    auto* collider = root.GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->Size().x, PlayerTemplate::ColliderSize.x);

    ASSERT_NE(view->CharaRoot(), nullptr);
    EXPECT_EQ(view->CharaRoot()->GetSceneObject().Name(), PlayerTemplate::CharaRootName);
    const engine::Vector3 rest = view->CharaRoot()->LocalPosition();
    EXPECT_EQ(rest.x, 0.0f);
    EXPECT_EQ(rest.y, 0.0f);
    EXPECT_EQ(rest.z, 0.0f);
    ASSERT_NE(view->DamageMask(), nullptr);
    EXPECT_EQ(view->DamageMask()->Alpha(), 0.0f);

    ASSERT_NE(view->HpGauge(), nullptr);
    engine::RectTransform& gauge = *view->HpGauge()->GetSceneObject().GetRectTransform();
    EXPECT_EQ(gauge.SizeDelta().x, HpGaugeTemplate::PlayerSize.x);
    EXPECT_EQ(gauge.SizeDelta().y, HpGaugeTemplate::PlayerSize.y);

    ASSERT_NE(view->Animator(), nullptr);
    for (std::string_view name : PlayerAnimationNames) {
        EXPECT_TRUE(view->Animator()->HasState(0, name)) << name;
    }
    // Every pose has its art: no placeholder, so no load failed.
    for (std::string_view address : PlayerTemplate::Sprites) {
        EXPECT_EQ(logs.Count(engine::LogLevel::Error, std::string(address)), 0u) << address;
    }
    // Stricter than the loop above, as it admits no entry of any level. The message is evaluated
    // only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(logs.Entries().empty()) << logs.Entries().front().text;
}

// The trigger matrix lets enemy attacks meet the player and keeps the player's own attacks off it.
TEST_F(PlayerTemplateTest, AnEnemyAttackOverThePlayerHitsItAndAPlayerAttackDoesNot) {
    const std::shared_ptr<PlayerState> state = MakePlayer();
    ASSERT_NE(state, nullptr);
    state->SetHp(100, 100.0f);
    Step(kFrame64);
    // The collider's offset is in the root's local space. Transforming it through the root takes
    // in the locator's placement and any scale above it, which gives the world point where the
    // attack box must sit.
    const engine::Vector3 body = view->GetTransform().TransformPoint(
        {PlayerTemplate::ColliderOffset.x, PlayerTemplate::ColliderOffset.y, 0.0f});

    struct Hit {
        int id;
        int layer;
    };
    std::vector<Hit> hits;
    auto attackOn = [&](int layer) {
        engine::SceneObject& attack = engine::SceneObject::Create("Attack");
        attack.SetLayer(layer);
        attack.GetTransform().SetPosition(body);
        auto& box = attack.AddComponent<engine::BoxCollider2D>();
        box.SetSize({0.2f, 0.2f}); // world units
        box.SetIsTrigger(true);
        auto& collision = attack.AddComponent<AttackCollision>();
        // hits is shared by reference, while layer is copied because the parameter is gone by the
        // time a contact invokes the callback. The callback also deals the damage that the HP and
        // flash checks below rely on.
        collision.Setup([&hits, layer](IDamageable& target, engine::Vector3, engine::Vector3) {
            hits.push_back({target.DamageableId(), layer});
            target.TakeDamage(10.0f);
        });
        return &attack;
    };
    engine::SceneObject* own = attackOn(BattleLayers::PlayerAttack);
    Steps(2, kFrame64); // a physics step of 20 ms
    EXPECT_TRUE(hits.empty());
    engine::SceneObject::Destroy(*own);
    attackOn(BattleLayers::EnemyAttack);
    Steps(2, kFrame64);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().id, 1);
    EXPECT_EQ(hits.front().layer, BattleLayers::EnemyAttack);
    EXPECT_LT(state->Hp().Value(), 100.0f);
    EXPECT_GT(view->DamageMask()->Alpha(), 0.9f); // flashed in the physics step, fading since
}

// Builds the silhouette from a sprite whose pixels differ in colour and alpha, and expects white
// in place of the colour with the alpha kept: {10, 200, 40, 128} at (1, 0) must come back white
// with alpha 128. Pixel (2, 0) is left unset and must stay fully transparent.
TEST(SilhouetteImage, IsTheSpritesShapeInWhite) {
    engine::Image pixels(4, 2);
    pixels.At(0, 0) = {200, 30, 40, 255};
    pixels.At(1, 0) = {10, 200, 40, 128};
    // Marks the corner diagonally opposite (0, 0). A result flipped vertically would put this
    // opaque pixel at (3, 0) and leave (3, 1) clear, failing the alpha check on (3, 1).
    pixels.At(3, 1) = {10, 20, 200, 255};
    auto sprite = engine::Sprite::Create(engine::Texture::FromImage(pixels), "probe");
    const auto silhouette = SilhouetteImage::WhiteSilhouetteOf(sprite);
    ASSERT_NE(silhouette, nullptr);
    const engine::Image white = silhouette->GetTexture()->ToImage();
    ASSERT_EQ(white.width, 4);
    ASSERT_EQ(white.height, 2);
    EXPECT_EQ(white.At(0, 0).r, 255);
    EXPECT_EQ(white.At(0, 0).g, 255);
    EXPECT_EQ(white.At(0, 0).a, 255);
    EXPECT_EQ(white.At(1, 0).b, 255);
    EXPECT_EQ(white.At(1, 0).a, 128);
    EXPECT_EQ(white.At(2, 0).a, 0);
    EXPECT_EQ(white.At(3, 1).a, 255);
    EXPECT_EQ(SilhouetteImage::WhiteSilhouetteOf(nullptr), nullptr);
}

// The overlay follows the character's pose frame by frame.
TEST_F(PlayerTemplateTest, TheDamageOverlayShowsTheSilhouetteOfThePoseDrawn) {
    ASSERT_NE(MakePlayer(), nullptr);
    engine::SceneObject& chara = view->Animator()->GetSceneObject();
    engine::ui::Image& body = *chara.GetComponent<engine::ui::Image>();
    auto& overlay = *view->DamageMask()->GetSceneObject().GetComponent<SilhouetteImage>();
    Step(kFrame64);
    EXPECT_EQ(overlay.ShownSource(), body.GetSprite());
    const auto idle = body.GetSprite();
    view->PlayAnimation(PlayerAnimation::Walk);
    Steps(2, kFrame64);
    // Without this check the next one would also pass if the walk had never started and both
    // images still showed the idle pose.
    EXPECT_NE(body.GetSprite(), idle);
    EXPECT_EQ(overlay.ShownSource(), body.GetSprite());
    // ShownSource gives the sprite the overlay was derived from; this is the derived sprite that
    // the overlay's image draws. It must exist and have the same pixel width as the pose.
    const auto shown = view->DamageMask()->GetSceneObject().GetComponent<engine::ui::Image>()->GetSprite();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->PixelSize().x, body.GetSprite()->PixelSize().x);
}

class PlayerPicture : public PlayerTemplateTest {
protected:
    PlayerPicture() {
        engine::SoftwareRendererOptions options;
        options.width = static_cast<int>(MainCanvasTemplate::ReferenceSize.x);
        options.height = static_cast<int>(MainCanvasTemplate::ReferenceSize.y);
        renderer = engine::SoftwareRenderer::Create(options);
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
    }
    // The render system was given a raw pointer to the renderer and works on the fixture's engine,
    // so it is released here, before the renderer member and before the base fixtures are torn
    // down.
    ~PlayerPicture() override { renderSystem.reset(); }

    // The pixel at a point given in canvas units from the centre.
    engine::Rgba8 At(engine::Vector2 point) {
        // ReadCanvasPixel counts from a corner, so half the reference size moves the origin there:
        // {0, 0} reads the middle of the canvas, and the feet at x = -330 land 330 units left of
        // it.
        return renderer->ReadCanvasPixel({point.x + MainCanvasTemplate::ReferenceSize.x / 2.0f,
                                          point.y + MainCanvasTemplate::ReferenceSize.y / 2.0f});
    }
    static std::filesystem::path Shot(const std::string& name) {
        const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        return folder / name;
    }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
};

TEST_F(PlayerPicture, ThePlayerStandsUnderThePlayerLocatorWithItsGaugeAndFlashesWhiteWhenHit) {
    engine::LogCapture logs;
    const std::shared_ptr<PlayerState> state = MakePlayer();
    ASSERT_NE(state, nullptr);
    state->SetHp(120, 84.0f);
    Steps(30, kFrame64);
    ASSERT_TRUE(renderer->SavePng(Shot("player-idle.png").string()));

    const engine::Vector2 feet{-330.0f, 250.0f};
    const engine::Vector2 sky = {0.0f, 200.0f}; // background between the player and the enemies
    const engine::Rgba8 backdrop = At(sky);
    auto differs = [&backdrop](engine::Rgba8 p) {
        // Summed over the three colour channels: a pixel off by 25 in each scores 75 and counts as
        // drawn, while 20 in each gives exactly 60 and does not.
        return std::abs(p.r - backdrop.r) + std::abs(p.g - backdrop.g) + std::abs(p.b - backdrop.b) > 60;
    };
    int drawn = 0;
    for (float y = 40.0f; y <= 200.0f; y += 40.0f) {
        drawn += differs(At({feet.x, feet.y + y})) ? 1 : 0;
    }
    EXPECT_GE(drawn, 4) << "the character's body is not drawn above the locator";
    // The gauge over the head: the green bar at its left, 70% full.
    const float gaugeY = feet.y + PlayerTemplate::GaugeCentreAboveFeet;
    // HP 84 of 120 fills 70% of the gauge, so a point well left of its centre lies in the filled
    // part.
    const engine::Rgba8 bar = At({feet.x - 80.0f, gaugeY - 6.0f});
    EXPECT_GT(bar.g, 150);
    EXPECT_GT(bar.g, bar.r + 40);

    state->PlayWalk();
    Steps(10, kFrame64);
    ASSERT_TRUE(renderer->SavePng(Shot("player-walk.png").string()));
    state->PlayAttack();
    Steps(9, kFrame64);
    ASSERT_TRUE(renderer->SavePng(Shot("player-attack.png").string()));

    view->TakeDamage(20.0f);
    // One frame only: the flash fades as frames pass, and the white probe below needs it near full
    // strength.
    Step(kFrame64);
    ASSERT_TRUE(renderer->SavePng(Shot("player-hit.png").string()));
    int white = 0;
    for (float y = 40.0f; y <= 200.0f; y += 40.0f) {
        // The probe column follows the character root's current horizontal offset, so a sideways
        // shift during the hit does not move the body out from under it.
        const engine::Rgba8 p = At({feet.x + view->CharaRoot()->LocalPosition().x, feet.y + y});
        white += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
    }
    EXPECT_GE(white, 3) << "the hit does not flash the character white";

    state->ApplyDamage(1000.0f);
    Steps(40, kFrame64);
    ASSERT_TRUE(renderer->SavePng(Shot("player-dead.png").string()));
    EXPECT_TRUE(logs.Entries().empty()) << logs.Entries().front().text;
}

} // namespace
} // namespace playertest
