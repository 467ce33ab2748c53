/*
 * Builds the world a battle card needs and tears it down again for each test. The fixture's
 * constructor registers loaders, loads the catalogue, installs the root, resets the clocks and
 * then places the locators; a test calls BattleScope afterwards and makes its cards from that
 * scope. The deck state and the fake face factory are shared objects: what a test changes on them
 * reaches the cards, and what the cards ask for can be read back. Time moves only when a test
 * steps frames.
 */
#pragma once
// Shared set-up of the battle card tests: the shipped master data (for real cards), the catalogue
// with the card's art, the root's sound manager with every effect loaded, an overlay canvas with
// the card lane's six locators at their battle-screen places, the deck state, and a recording fake
// of the card face factory, all in a battle scope under the root scope.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/Wait.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Error.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Context.h"
#include "game/GameAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/card/BattleCardInitParam.h"
#include "game/battle/flow/card/BattleCardTemplate.h"
#include "game/battle/flow/card/BattleLocators.h"
#include "game/battle/flow/cardface/CardState.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/master/CardData.h"
#include "game/master/MasterManager.h"
#include "game/sound/SoundAssets.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundPlayer.h"
#include "game/sound/SoundUtility.h"
#include "support/EngineFixture.h"

namespace battlecardtest {

using namespace Orrin::Game::Quillon::Battle;
using engine::Vector3;

// Compares axis by axis, not by distance, and returns an AssertionResult so that a failed
// EXPECT_TRUE prints both vectors.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) > tolerance || std::fabs(actual.y - expected.y) > tolerance ||
        std::fabs(actual.z - expected.z) > tolerance) {
        return ::testing::AssertionFailure()
               << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x
               << ", " << expected.y << ", " << expected.z << ")";
    }
    return ::testing::AssertionSuccess();
}

// Answers every face at once with a fitted root scale, fails, or holds the answer until cancelled.
class FakeCardFactory final : public ICardFactory {
public:
    enum class Mode { Answer, Fail, Hold };

    // The arguments of one request as they came in. The token is kept so that a test can see later
    // whether the card cancelled it; the two raw pointers are valid only while their scene objects
    // live.
    struct Call {
        std::shared_ptr<const Orrin::Game::CardData> data;
        engine::RectTransform* parent;
        int index;
        bool useFlag;
        engine::SceneObject* rootObject;
        engine::CancellationToken ct;
    };

    engine::Task<std::shared_ptr<CardState>> Create(CardInitParam param,
                                                    engine::CancellationToken ct) override {
        // Recorded before the mode takes effect, so failed and held requests are listed as well.
        calls.push_back(
            {param.CardData(), param.Parent(), param.Index(), param.UseFlag(), param.RootObject(), ct});
        // Mode and scale go in by value: changing them later affects new requests, not one already
        // held. The card data must not be null here.
        return Answer(mode, rootScale, param.CardData()->ID(), ct, &made);
    }

    Mode mode = Mode::Answer;
    Vector3 rootScale{0.8f, 0.8f, 0.8f};
    std::vector<Call> calls;
    // Held requests point at this vector, so the factory has to outlive them.
    std::vector<std::shared_ptr<CardState>> made;

private:
    // Static with everything passed as a parameter, because a coroutine copies its parameters into
    // its frame; a held request then depends on no member except the `made` list.
    static engine::Task<std::shared_ptr<CardState>> Answer(Mode mode, Vector3 rootScale, int cardId,
                                                           engine::CancellationToken ct,
                                                           std::vector<std::shared_ptr<CardState>>* made) {
        if (mode == Mode::Fail) {
            // Thrown inside the coroutine, so the error ends up in the returned task and not at
            // the caller of Create.
            throw engine::Error("no face for this card", "fake card factory");
        }
        if (mode == Mode::Hold) {
            // The predicate never holds, which leaves the token as the one way out of the wait.
            auto never = [] { return false; };
            co_await engine::WaitUntil(never, ct);
        }
        auto face = std::make_shared<CardState>(cardId, 0);
        face->SetRootScale(rootScale);
        made->push_back(face);
        co_return face;
    }
};

class BattleCardFixture : public enginetest::EngineFixture {
protected:
    // Canvas units from the canvas centre (battle.md's lane).
    static constexpr engine::Vector2 DeckAt{-420.0f, -600.0f};
    // The six places all differ, so a check for one of them can't pass at another; the new card
    // place, for example, is 200 units above the deck.
    static constexpr engine::Vector2 NewCardAt{-420.0f, -400.0f};
    static constexpr engine::Vector2 LaneStartAt{-300.0f, -600.0f};
    static constexpr engine::Vector2 LaneEndAt{300.0f, -600.0f};
    static constexpr engine::Vector2 ActivateAt{300.0f, -420.0f};
    static constexpr engine::Vector2 GraveyardAt{440.0f, -600.0f};

    BattleCardFixture() {
        Orrin::Game::RegisterGameAssets();
        engine::SpriteFactory::RegisterLoader();
        engine::AudioSystem::Open(true);
        engine::AudioSystem::RegisterAssetLoaders();
        // Loading comes after the loader registrations. ASSERT can't be used in a constructor, so
        // a failure here is reported and the set-up goes on.
        EXPECT_TRUE(engine::Assets::LoadCatalog());
        InstallRoot();
        // The clocks are global and a test may end with one paused, so they are reset both here
        // and in the destructor.
        BattleClocks::ResetAll();

        canvasObject = &engine::SceneObject::CreateUI("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
        locators.Deck = Locator("CardDeck", DeckAt);
        locators.NewCard = Locator("NewCard", NewCardAt);
        locators.LaneStart = Locator("CardLaneStart", LaneStartAt);
        locators.LaneEnd = Locator("CardLaneEnd", LaneEndAt);
        locators.Activate = Locator("CardActivate", ActivateAt);
        locators.Graveyard = Locator("CardGraveyard", GraveyardAt);

        deckState = std::make_shared<BattleDeckState>();
        faces = std::make_shared<FakeCardFactory>();
    }
    ~BattleCardFixture() override {
        // The scope is null when a test opened none, or when a derived fixture has disposed it
        // already.
        if (battleScope) {
            battleScope->Dispose();
        }
        BattleClocks::ResetAll();
    }

    // The battle scope, with whatever else the test registers; the fake face factory unless the
    // test brings a face factory of its own.
    engine::di::Scope& BattleScope(std::function<void(engine::di::ContainerBuilder&)> more = {},
                                   bool fakeFaces = true) {
        // The lambda holds the arguments by reference, so it relies on CreateScope running it
        // before returning.
        battleScope =
            &engine::di::RootScope::Get().GetResolver().CreateScope([&](engine::di::ContainerBuilder& b) {
                // Registers the fixture's own instance: settings a test changes on `deckState` are
                // the ones the cards read.
                b.RegisterInstance(deckState);
                if (fakeFaces) {
                    // The cast makes the registration one for ICardFactory, the type the cards ask
                    // for, instead of the fake's own type.
                    b.RegisterInstance(std::static_pointer_cast<ICardFactory>(faces));
                }
                if (more) {
                    more(b);
                }
            });
        return *battleScope;
    }

    // Reads the list that InstallRoot had built. The default is the first card, the same object
    // DeckParam passes, so tests can compare against `Card()` directly.
    std::shared_ptr<const Orrin::Game::CardData> Card(std::size_t n = 0) const {
        return Orrin::Game::CardData::All().at(n);
    }
    std::shared_ptr<const BattleCardInitParam> DeckParam(int index, int maxCardCount,
                                                         bool isFrontFace = false) {
        return BattleCardInitParam::ForDeck(Card(), index, maxCardCount, isFrontFace, locators);
    }
    // World position, so it can be compared with a card's position whatever that card's parent is.
    static Vector3 WorldOf(const engine::Ref<engine::RectTransform>& locator) { return locator->Position(); }

    // The names of the sounds played so far, in player order.
    std::vector<std::string> PlayedSounds() const {
        std::vector<std::string> names;
        for (const auto& player : soundManager->Players()) {
            // Lists only players that are playing at the moment of the call; a sound that has
            // ended is no longer in the answer.
            if (player && player->IsPlaying()) {
                names.push_back(player->GetSoundName());
            }
        }
        return names;
    }
    static std::string SoundOf(Orrin::Game::SoundEffectId id) {
        return std::string(Orrin::Game::SoundUtility::SoundNameOf(id));
    }

    // Steps 1/64 s frames until `done` holds; answers how many it took (max + 1 when it never did).
    int FramesUntil(const std::function<bool()>& done, int max = 400) {
        // Steps first and checks after, so the answer is at least 1 even if `done` held
        // beforehand. The default of 400 frames is 6.25 s, and a miss answers 401, which fails the
        // callers' upper bounds as well as their exact counts.
        for (int frame = 1; frame <= max; ++frame) {
            Step(kFrame64);
            if (done()) {
                return frame;
            }
        }
        return max + 1;
    }

    engine::SceneObject* canvasObject = nullptr;
    BattleLocators locators;
    std::shared_ptr<BattleDeckState> deckState;
    std::shared_ptr<FakeCardFactory> faces;
    // A plain pointer: the fixture disposes the scope but never deletes it.
    engine::di::Scope* battleScope = nullptr;
    Orrin::Game::SoundManager* soundManager = nullptr;

private:
    engine::RectTransform& Locator(const std::string& name, engine::Vector2 at) {
        engine::SceneObject& object = engine::SceneObject::CreateUI(name, canvasObject);
        engine::RectTransform& rect = *object.GetRectTransform();
        // Both anchors at the centre and no size make the anchored position a plain offset from
        // the canvas centre, the unit the constants above are given in.
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition(at);
        return rect;
    }
    // The root as its start-up leaves it: the shipped master data loaded, the card list built and
    // the sound manager holding every effect.
    void InstallRoot() {
        auto& context = engine::SceneObject::Create("Context", nullptr, false)
                            .AddComponent<KestrelFramework::Fw::Context>();
        auto managerTemplate = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(
                                   std::string(Orrin::Game::SoundManagerTemplateAddress))
                                   .Value();
        soundManager = managerTemplate->Instantiate()->GetComponent<Orrin::Game::SoundManager>();
        // The sound manager is initialized before it is handed to the application manager, which
        // the effect preload comes after.
        soundManager->Initialize(context);
        auto master = std::make_shared<Orrin::Game::MasterManager>();
        Orrin::Game::ApplicationManager::InstallForTests(master, true, soundManager);
        // Both loads are started before any frame is stepped, so the two frames below serve them
        // together.
        auto load = master->LoadAllAsync();
        auto preload = Orrin::Game::SoundUtility::PreloadAllAsync();
        Steps(2, kFrame64);
        EXPECT_TRUE(load.IsDone() && !load.IsFaulted());
        EXPECT_TRUE(preload.IsDone() && !preload.IsFaulted());
        // Comes after the master data has loaded, because the cards are built from it; Card()
        // depends on this list.
        EXPECT_TRUE(Orrin::Game::CardData::BuildAll());
    }
};

} // namespace battlecardtest
