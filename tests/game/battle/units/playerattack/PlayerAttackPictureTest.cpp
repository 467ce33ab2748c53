// Thrown attacks and damage numbers drawn headless over the battle's heads-up canvas at the
// reference size (one pixel per canvas unit), written beside the test binary in screenshots/ and
// probed where the attacks fly and where a number shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "PlayerAttackTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/damagetext/DamageTextTemplate.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using playerattacktest::PlayerAttackScene;
using playerattacktest::RecordingDamageable;

// Renders thrown attacks and a damage number with the software renderer and probes single pixels
// to see that they are visible. Constructing PlayerAttackPicture seeds the shared random source,
// makes the screenshot folder and attaches a render system to the engine, so the frames a test
// runs are also drawn. The tests place enemies, throw at them, save a PNG, map world positions to
// canvas pixels through Screen and compare the colours found there with Near. What a picture shows
// depends on how many frames pass between the throws and the save.
std::filesystem::path ScreenshotFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
}

// Compares an 8-bit pixel with a colour in the 0 to 1 range, channel by channel, after scaling to
// 255 and rounding: 0.5 becomes 127.5 + 0.5 = 128, so a tolerance of 6 accepts 122 to 134. Alpha
// is not looked at.
bool Near(engine::Rgba8 a, engine::Color b, int tolerance) {
    auto close = [tolerance](int x, float y) {
        return std::abs(x - static_cast<int>(y * 255.0f + 0.5f)) <= tolerance;
    };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class PlayerAttackPicture : public PlayerAttackScene {
protected:
    PlayerAttackPicture() {
        // A fixed seed makes whatever draws on the shared random source repeat from run to run.
        engine::Random::SeedShared(20270104);
        std::filesystem::create_directories(ScreenshotFolder());
        engine::SoftwareRendererOptions options;
        options.width = static_cast<int>(MainCanvasTemplate::ReferenceSize.x);
        options.height = static_cast<int>(MainCanvasTemplate::ReferenceSize.y);
        options.canvasWidth = MainCanvasTemplate::ReferenceSize.x;
        options.canvasHeight = MainCanvasTemplate::ReferenceSize.y;
        renderer = engine::SoftwareRenderer::Create(options);
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
    }
    ~PlayerAttackPicture() override { renderSystem.reset(); }

    // Where a world point shows, in canvas pixels from the bottom-left.
    engine::Vector2 Screen(engine::Vector3 world) { return rig->ScreenPoint(world); }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
};

TEST_F(PlayerAttackPicture, AttacksInFlightShowTheirArtOverTheBattlefield) {
    ASSERT_NE(renderer, nullptr);
    engine::LogCapture capture;
    // Dividing a canvas distance by unit turns it into world units: 560.0f / unit equals 560 times
    // CanvasScale.
    const float unit = 1.0f / MainCanvasTemplate::CanvasScale; // canvas units per world unit
    Enemy(1, {560.0f / unit, -60.0f / unit, 0.0f}, "art/enemy_goblin");
    Enemy(2, {760.0f / unit, -120.0f / unit, 0.0f}, "art/enemy_slime");
    const engine::Vector3 goblin = Start() + engine::Vector3{560.0f / unit, -60.0f / unit, 0.0f};
    const engine::Vector3 slime = Start() + engine::Vector3{760.0f / unit, -120.0f / unit, 0.0f};

    // The throws are staggered so that one picture catches all four in the air. By the time it is
    // saved the bomb has flown 14 + 8 + 4 + 6 = 32 frames, the boomerang 18, the sword 10 and the
    // arrow 6; changing one wait changes the age of every attack thrown before it.
    auto bomb = Throw(
        Param(PlayerAttackTemplate::Address("bomb", 2), AttackType::Range, MoveType::Parabola, 22.0f, 3.0f),
        slime);
    Frames(14);
    auto boomerang = Throw(Param(PlayerAttackTemplate::Address("boomerang", 4), AttackType::Range,
                                 MoveType::Boomerang, 60.0f, 12.0f),
                           goblin);
    Frames(8);
    auto sword = Throw(Param(PlayerAttackTemplate::Address("sword", 5), AttackType::Single,
                             MoveType::Straight, 130.0f, 6.0f),
                       goblin);
    Frames(4);
    auto arrow =
        Throw(Param(PlayerAttackTemplate::Address("arrow", 3), AttackType::Range, MoveType::Straight, 35.0f),
              slime);
    Frames(6);
    ASSERT_TRUE(bomb.View && boomerang.View && sword.View && arrow.View) << "all four still in flight";
    ASSERT_TRUE(renderer->SavePng((ScreenshotFolder() / "player-attack-in-flight.png").string()));

    // Each attack's centre is drawn in its art, not the empty backdrop.
    for (const auto* made : {&bomb, &boomerang, &sword, &arrow}) {
        const engine::Vector2 at = Screen(made->View->GetTransform().Position());
        ASSERT_GT(at.x, 0.0f);
        ASSERT_LT(at.x, MainCanvasTemplate::ReferenceSize.x);
        const engine::Rgba8 colour = renderer->ReadCanvasPixel(at);
        EXPECT_FALSE(Near(colour, lanerig::Backdrop, 6))
            << "attack at (" << at.x << ", " << at.y << ") shows the backdrop";
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(PlayerAttackPicture, ADamageNumberShowsPaleYellowOverTheTarget) {
    ASSERT_NE(renderer, nullptr);
    const float unit = 1.0f / MainCanvasTemplate::CanvasScale;
    RecordingDamageable& goblin = Enemy(1, {520.0f / unit, -60.0f / unit, 0.0f}, "art/enemy_goblin");
    Throw(
        Param(PlayerAttackTemplate::Address("sword", 3), AttackType::Single, MoveType::Straight, 37.0f, 6.0f),
        goblin.GetTransform().Position());
    // The flight time is not fixed here, so the test waits for the goblin to record a hit and
    // gives up after 120 frames.
    ASSERT_TRUE(FramesUntil([&goblin] { return !goblin.taken.empty(); }, 120));
    Frames(12); // the number pops to its full size
    const auto numbers = DamageNumbers();
    ASSERT_EQ(numbers.size(), 1u);
    ASSERT_EQ(numbers[0]->DamageText()->GetText(), "37");
    ASSERT_TRUE(renderer->SavePng((ScreenshotFolder() / "damage-number.png").string()));

    // Somewhere across the number's middle the pale yellow fill shows.
    const engine::Vector2 centre = Screen(numbers[0]->DamageText()->GetRectTransform().Position());
    int yellow = 0;
    // Takes 41 samples along one row, 2 pixels apart. Digits have gaps between their strokes, so a
    // few matches are enough, and the tolerance of 40 also admits pixels that are somewhat
    // blended.
    for (int dx = -40; dx <= 40; dx += 2) {
        const engine::Rgba8 colour = renderer->ReadCanvasPixel({centre.x + static_cast<float>(dx), centre.y});
        yellow += Near(colour, DamageTextTemplate::TextColor, 40) ? 1 : 0;
    }
    EXPECT_GE(yellow, 3) << "the digits' fill across the number's middle";
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
