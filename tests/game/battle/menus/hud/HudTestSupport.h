#pragma once
// Shared set-up of the HUD and main-canvas tests: a live engine with the battle clocks running, the
// root's sound manager with the button sound loaded (so a click's sound can be counted on the null
// audio device), and helpers for UI objects under a canvas.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Context.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/clock/BattleClock.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/sound/SoundAssets.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundPlayer.h"
#include "game/sound/SoundUtility.h"
#include "support/EngineFixture.h"

namespace hudtest {

using Orrin::Game::Quillon::Battle::BattleClocks;

class HudFixture : public enginetest::EngineFixture {
protected:
    HudFixture() {
        BattleClocks::ResetAll();
        BattleClocks::DeckClock().SetSpeedMultiplier(1.0f);
        BattleClocks::UnitClock().SetSpeedMultiplier(1.0f);
        canvasObject = &engine::SceneObject::CreateUI("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
    }
    ~HudFixture() override { BattleClocks::ResetAll(); }

    // The root as start-up leaves it, holding a sound manager with the button sound loaded.
    void InstallSounds() {
        engine::AudioSystem::Open(true);
        engine::AudioSystem::RegisterAssetLoaders();
        Orrin::Game::RegisterSoundAssets();
        engine::Assets::LoadCatalog();
        auto& context = engine::SceneObject::Create("Context", nullptr, false)
                            .AddComponent<KestrelFramework::Fw::Context>();
        auto managerTemplate = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(
                                   std::string(Orrin::Game::SoundManagerTemplateAddress))
                                   .Value();
        soundManager = managerTemplate->Instantiate()->GetComponent<Orrin::Game::SoundManager>();
        soundManager->Initialize(context);
        Orrin::Game::ApplicationManager::InstallForTests(nullptr, true, soundManager);
        auto load = Orrin::Game::SoundUtility::LoadAsync(Orrin::Game::SoundEffectId::SE_ButtonPush);
        Step(kFrame64);
        ASSERT_TRUE(load.IsDone());
        ASSERT_FALSE(load.IsFaulted());
    }

    // The catalogue with the generated sprites, loading at once, as the HUD builders load them.
    static void LoadArt() {
        engine::SpriteFactory::RegisterLoader();
        engine::Assets::SetLatencyFrames(0);
        engine::Assets::LoadCatalog();
    }

    // How many players of the pool play the button sound now, on the SE channel.
    int ButtonSoundsPlaying() const {
        const std::string name(
            Orrin::Game::SoundUtility::SoundNameOf(Orrin::Game::SoundEffectId::SE_ButtonPush));
        int count = 0;
        for (const auto& player : soundManager->Players()) {
            if (player && player->IsPlaying() && player->GetSoundName() == name) {
                ++count;
            }
        }
        return count;
    }

    // A UI object under `parent` (the canvas when null), centred on the parent's centre plus
    // `center`, of `size`.
    engine::SceneObject& Box(const std::string& name, engine::SceneObject* parent, engine::Vector2 center,
                             engine::Vector2 size, bool active = true) {
        engine::SceneObject& object =
            engine::SceneObject::CreateUI(name, parent ? parent : canvasObject, active);
        engine::RectTransform& rect = *object.GetRectTransform();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return object;
    }

    engine::SceneObject* canvasObject = nullptr;
    Orrin::Game::SoundManager* soundManager = nullptr;
};

} // namespace hudtest
