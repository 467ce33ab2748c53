#pragma once
// The money box's test scene: a live engine with the battle clocks running, the generated art, and
// the battle's heads-up canvas (10 world units tall) holding the money box, so coins fly between
// the canvas's locators and the box as they do in the battle. Frames are 1/64 s, which sums exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/hud/HudTestSupport.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/moneybox/MoneyBoxView.h"
#include "game/battle/units/moneybox/MoneyBulletView.h"
#include "game/battle/units/moneybox/MoneyShootingView.h"
#include "game/sound/SoundPlayer.h"

namespace moneyboxtest {

namespace Battle = Orrin::Game::Quillon::Battle;

inline constexpr float Frame = 1.0f / 64.0f;
inline constexpr std::uint64_t Seed = 20240;

inline bool Near(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-4f) {
    return engine::Vector3::Distance(a, b) <= tolerance;
}
inline bool IsFinite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class MoneyBoxFixture : public hudtest::HudFixture {
protected:
    MoneyBoxFixture() {
        LoadArt();
        engine::Random::SeedShared(Seed);
        canvas = &Battle::MainCanvasTemplate::Build(nullptr);
        box = canvas->MoneyBoxView();
        shooting = box->ShootingView();
        Step(Frame); // the canvas wakes and the coins hide
    }

    // Where a coin shot now from `start` pops to and lands, from the draw the next shot will make.
    struct Path {
        engine::Vector3 pop;
        engine::Vector3 landing;
    };
    Path NextPath(engine::Vector3 start, engine::Vector3 drop) const {
        engine::Random copy = engine::Random::Shared();
        const int angle =
            copy.Range(Battle::MoneyBulletView::PopAngleMin, Battle::MoneyBulletView::PopAngleMax);
        const float radians = static_cast<float>(angle) * 0.017453292f;
        const float s = engine::Mathf::Sin(radians);
        const float c = engine::Mathf::Cos(radians);
        return {{start.x + 0.8f * s, start.y + 0.8f * c, start.z}, {start.x + 0.8f * s, drop.y, drop.z}};
    }

    engine::Vector3 EnemyPosition() const {
        // A ground enemy a little way in from the walk's end.
        engine::Vector3 position = canvas->GetLocator(Battle::LocatorType::EnemyGroundBottom)->Position();
        position.x = 1.2f;
        return position;
    }
    engine::Vector3 DropPosition() const { return box->DropLine()->Position(); }
    engine::Vector3 GoalPosition() const { return shooting->GoalPoint()->Position(); }
    std::string MoneyText() const { return box->MoneyValueText()->GetText(); }

    // Installs the root's sounds with the coin sound loaded too.
    void InstallCoinSound() {
        InstallSounds();
        auto load = Orrin::Game::SoundUtility::LoadAsync(Orrin::Game::SoundEffectId::SE_Coin);
        Step(Frame);
        ASSERT_TRUE(load.IsDone());
        ASSERT_FALSE(load.IsFaulted());
    }
    int CoinSoundsPlaying() const {
        const std::string name(Orrin::Game::SoundUtility::SoundNameOf(Orrin::Game::SoundEffectId::SE_Coin));
        int count = 0;
        for (const auto& player : soundManager->Players()) {
            if (player && player->IsPlaying() && player->GetSoundName() == name) {
                ++count;
            }
        }
        return count;
    }

    int BusyCoins() const {
        int busy = 0;
        for (std::size_t i = 0; i < shooting->BulletCount(); ++i) {
            busy += shooting->Bullet(i)->IsShooting() ? 1 : 0;
        }
        return busy;
    }
    // Steps until no coin flies (at most `limit` frames); answers the frames stepped.
    int StepUntilAllLanded(int limit = 64 * 10) {
        int frames = 0;
        while (BusyCoins() > 0 && frames < limit) {
            Step(Frame);
            ++frames;
        }
        return frames;
    }

    Battle::MainCanvas* canvas = nullptr;
    Battle::MoneyBoxView* box = nullptr;
    Battle::MoneyShootingView* shooting = nullptr;
};

} // namespace moneyboxtest
