/*
 * Sets up the assets and the scene for the card face tests and gives them short ways to make a
 * face and look at it. Create goes through Factory, which opens a battle scope on first use, and
 * puts the face under a cell; CreateNow also steps frames until the load is done. The open scope
 * is the state the helpers share, and a null pointer means there is none.
 */
#pragma once
// What the card face tests share: the shipped master tables (or some replaced), the shipped art
// catalogue, one-frame asset loads, a battle scope holding the card face factory, and a canvas
// with one cell's card root to put faces under.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/battle/flow/cardface/CardInitParam.h"
#include "game/battle/flow/cardface/CardState.h"
#include "game/battle/flow/cardface/CardView.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/master/CardData.h"
#include "support/EngineFixture.h"
#include "support/MasterTestTables.h"

namespace cardfacetest {

using Orrin::Game::CardData;
using Orrin::Game::Quillon::Battle::CardFactory;
using Orrin::Game::Quillon::Battle::CardInitParam;
using Orrin::Game::Quillon::Battle::CardState;
using Orrin::Game::Quillon::Battle::CardView;
using Orrin::Game::Quillon::Battle::ICardFactory;

// Derived fixtures may hand replacement tables to the constructor, keyed by table name; with none,
// the shipped ones are used.
class CardFaceFixture : public enginetest::EngineFixture {
protected:
    explicit CardFaceFixture(const std::map<std::string, std::string>& tables = {}) {
        gametest::InstallMasterTables(tables); // registers the game's assets, the card faces among them
        engine::SpriteFactory::RegisterLoader();
        // The shipped art, beside the tables already loaded.
        engine::Assets::SetRoot(std::filesystem::path(QUILLON_SOURCE_DIR) / "assets");
        // Reads the catalogue by hand to add only its art entries to what the table setup
        // registered.
        std::ifstream file(engine::Assets::Root() / "catalog.json");
        const nlohmann::json catalog = nlohmann::json::parse(file);
        for (const auto& entry : catalog.at("assets")) {
            const std::string address = entry.at("address");
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test: "art/card_sword_1" passes.
            if (address.rfind("art/", 0) == 0) {
                EXPECT_TRUE(
                    engine::Assets::AddFile(address, entry.at("type"), std::string(entry.at("file"))));
            }
        }
        // From here on a load finishes a frame after it is asked for, so tests must step before
        // they look for its result.
        engine::Assets::SetLatencyFrames(1);
        canvasObject = &engine::SceneObject::CreateUI("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
        cardRoot = &Cell("CardRoot", {0.0f, 0.0f}, {200.0f, 280.0f});
    }
    // Runs before the EngineFixture destructor, so the scope is disposed while the engine fixture
    // still stands.
    ~CardFaceFixture() override { EndBattleScope(); }

    engine::SceneObject& Cell(const std::string& name, engine::Vector2 center, engine::Vector2 size) {
        engine::SceneObject& cell = engine::SceneObject::CreateUI(name, canvasObject);
        cell.GetRectTransform()->SetSizeDelta(size);
        cell.GetRectTransform()->SetAnchoredPosition(center);
        return cell;
    }

    // Overwrites the pointer, so end the open scope first. Each scope gets its own factory, with
    // its own warm-ups and cache.
    void OpenBattleScope() {
        battleScope =
            &engine::di::RootScope::Get().GetResolver().CreateScope([](engine::di::ContainerBuilder& b) {
                b.Register<CardFactory>(engine::di::Lifetime::Singleton).As<ICardFactory>();
            });
    }
    // May be called twice: a test can end the scope itself and the destructor then finds null.
    void EndBattleScope() {
        if (battleScope != nullptr) {
            battleScope->Dispose();
            battleScope = nullptr;
        }
    }
    // Tests also call this only for its effect, since resolving the factory gets the warm-ups
    // going.
    ICardFactory& Factory() {
        if (battleScope == nullptr) {
            OpenBattleScope();
        }
        return battleScope->GetResolver().Resolve<ICardFactory>();
    }

    engine::Task<std::shared_ptr<CardState>> Create(int cardId, engine::CancellationToken ct = {},
                                                    engine::SceneObject* under = nullptr) {
        // No cell given means the fixture's own cardRoot.
        engine::SceneObject& parent = under ? *under : *cardRoot;
        return Factory().Create(
            CardInitParam(CardData::FindById(cardId), *parent.GetRectTransform(), 0, true), ct);
    }
    // Steps until the face exists (a few frames at most) and answers its state.
    std::shared_ptr<CardState> CreateNow(int cardId, engine::SceneObject* under = nullptr) {
        auto task = Create(cardId, {}, under);
        // The limit turns a load that never ends into a failed expectation instead of a hang. A
        // cached face is done already and costs no frame.
        for (int frame = 0; frame < 5 && !task.IsDone(); ++frame) {
            Step();
        }
        EXPECT_TRUE(task.IsDone());
        // Null means the task did not finish. A failed load throws from Result() instead.
        return task.IsDone() ? task.Result() : nullptr;
    }
    // The face under a cell: its first child's view.
    static CardView* FaceIn(engine::SceneObject& cell) {
        return cell.ChildCount() > 0 ? cell.Child(0).GetComponent<CardView>() : nullptr;
    }

    engine::SceneObject* canvasObject = nullptr;
    engine::SceneObject* cardRoot = nullptr;
    engine::di::Scope* battleScope = nullptr;
};

} // namespace cardfacetest
