#pragma once
// Merge card cells as the merge list holds them: the shipped masters and sounds on a test root, the
// battle's canvas with its camera and an event system, a scrolling grid of four columns (the list's
// card root), a save manager loaded from a fresh temporary store, and a scope with the card face
// factory (the real one unless a test gives its own) and the cell factory. Cells are made through
// the factory and dragged through the pointer simulator on the real event system. Frames are fixed
// 1/60 s steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextAnchor.h"
#include "framework/storage/LocalPrefs.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/mergecard/IMergeCardFactory.h"
#include "game/battle/menus/mergecard/MergeCardFactory.h"
#include "game/battle/menus/mergecard/MergeCardState.h"
#include "game/battle/menus/mergecard/MergeCardView.h"
#include "game/master/CardData.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundPlayer.h"
#include "game/sound/SoundUtility.h"
#include "support/BattleStage.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace mergecelltest {

namespace Battle = Orrin::Game::Quillon::Battle;

// 0.12 s at 60 frames a second: the hold is over on the eighth frame after the press.
constexpr int HoldFrames = 8;

class MergeCellFixture : public enginetest::EngineFixture {
protected:
    static constexpr int FrameLimit = 240;
    static constexpr engine::Vector2 GridSize{900.0f, 1060.0f};
    static constexpr engine::Vector2 CellSpacing{12.0f, 20.0f};

    MergeCellFixture() : pointer_(GetEngine()) {
        Battle::BattleClocks::ResetAll();
        engine::FileSystem::SetPersistentDataPath(folder_.Path());
        KestrelFramework::Fw::LocalPrefs::Init();
        root_ = battlestage::InstallShippedRoot(
            "the merge cell fixture",
            [this](const std::function<bool()>& done, int limit) { return StepUntil(done, limit); },
            FrameLimit);
        saveData_->Load();
        canvas_ = &battlestage::BuildBattleScene({0.30f, 0.55f, 0.80f, 1.0f});
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::input::EventSystem>();
        events.AddComponent<engine::input::PointerInputModule>();
        BuildGrid();
    }
    ~MergeCellFixture() override {
        if (scope_ != nullptr) {
            scope_->Dispose();
        }
        Battle::BattleClocks::ResetAll();
    }

    bool StepUntil(const std::function<bool()>& done, int limit = FrameLimit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    // The scope; a null face factory means the real one.
    void Open(std::shared_ptr<Battle::ICardFactory> faces = nullptr) {
        scope_ = &engine::di::RootScope::Get().GetResolver().CreateScope(
            [&](engine::di::ContainerBuilder& builder) {
                using engine::di::Lifetime;
                builder.RegisterInstance(saveData_);
                if (faces) {
                    builder.RegisterInstance(faces);
                } else {
                    builder.Register<Battle::CardFactory>(Lifetime::Singleton).As<Battle::ICardFactory>();
                }
                builder.Register<Battle::MergeCardFactory>(Lifetime::Singleton)
                    .As<Battle::IMergeCardFactory>();
            });
    }

    Battle::IMergeCardFactory& Factory() {
        return scope_->GetResolver().Resolve<Battle::IMergeCardFactory>();
    }

    // Makes a cell of that card at `index` and lets its face and the grid settle.
    Battle::IMergeCardFactory::Created Make(int cardId, int index) {
        auto task = Factory().Create(Battle::MergeCardInitParam(Orrin::Game::CardData::FindById(cardId),
                                                                index, content_, {1.0f, 1.0f, 1.0f}),
                                     {});
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        if (!task.IsDone() || task.IsFaulted()) {
            ADD_FAILURE() << "the cell of card " << cardId << " was not made";
            return {};
        }
        Battle::IMergeCardFactory::Created cell = task.Result();
        Steps(3);
        return cell;
    }
    // One cell per card, at indices 0, 1, ...
    std::vector<Battle::IMergeCardFactory::Created> MakeRow(const std::vector<int>& cardIds) {
        std::vector<Battle::IMergeCardFactory::Created> cells;
        for (std::size_t i = 0; i < cardIds.size(); ++i) {
            cells.push_back(Make(cardIds[i], static_cast<int>(i)));
        }
        return cells;
    }

    static engine::Vector2 CenterOf(const Battle::IMergeCardFactory::Created& cell) {
        engine::Vector2 point;
        EXPECT_TRUE(cell.View.Get() &&
                    engine::input::PointerSimulator::CenterOf(cell.View->GetSceneObject(), point));
        return point;
    }
    // Presses on the cell and holds still until it lifts.
    void Lift(const Battle::IMergeCardFactory::Created& cell) {
        pointer_.Press(CenterOf(cell));
        pointer_.Wait(HoldFrames);
    }
    // Moves in a few steps, then waits for the trigger contacts.
    void DragTo(engine::Vector2 point) {
        for (int i = 0; i < 3; ++i) {
            pointer_.MoveTo(point + engine::Vector2{0.0f, static_cast<float>(2 - i)});
        }
        pointer_.Wait(2);
    }
    void Release() {
        pointer_.Release();
        Step();
    }

    // How many pool players play that effect now.
    int Playing(Orrin::Game::SoundEffectId id) const {
        const std::string name(Orrin::Game::SoundUtility::SoundNameOf(id));
        int count = 0;
        for (const auto& player : root_.sounds->Players()) {
            if (player && player->IsPlaying() && player->GetSoundName() == name) {
                ++count;
            }
        }
        return count;
    }
    int MergeCount() { return saveData_->Record().TotalMergeCount(); }

    enginetest::TempFolder folder_;
    battlestage::ShippedRoot root_;
    std::shared_ptr<Orrin::Game::SaveDataManager> saveData_ =
        std::make_shared<Orrin::Game::SaveDataManager>();
    Battle::MainCanvas* canvas_ = nullptr; // the scene's, alive while the engine is
    engine::RectTransform* content_ = nullptr;
    engine::RectTransform* viewport_ = nullptr;
    engine::input::PointerSimulator pointer_;
    engine::di::Scope* scope_ = nullptr; // the root scope's child; disposed by the fixture

private:
    // The merge list's grid: the backdrop takes the drags, the viewport clips, the content grows
    // with its cells from the top, four to a row.
    void BuildGrid() {
        using Battle::HudBuilder;
        engine::SceneObject& grid =
            HudBuilder::Place("Grid", canvas_->GetSceneObject(), {0.0f, 0.0f}, GridSize);
        HudBuilder::Picture(grid, Battle::HudArt::ReadCardGrid, true).SetRaycastTarget(true);
        engine::SceneObject& viewport = HudBuilder::Stretched("Viewport", grid, 10.0f);
        viewport.AddComponent<engine::ui::RectMask2D>();
        viewport_ = viewport.GetRectTransform();
        engine::SceneObject& content = engine::SceneObject::CreateUI("Content", &viewport);
        content_ = content.GetRectTransform();
        content_->SetAnchorMin({0.0f, 1.0f});
        content_->SetAnchorMax({1.0f, 1.0f});
        content_->SetPivot({0.5f, 1.0f});
        content_->SetSizeDelta({0.0f, 0.0f});
        content_->SetAnchoredPosition({0.0f, 0.0f});
        auto& layout = content.AddComponent<engine::ui::GridLayoutGroup>();
        layout.SetCellSize({200.0f, 280.0f});
        layout.SetSpacing(CellSpacing);
        layout.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
        layout.SetConstraintCount(4);
        layout.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
        layout.SetPadding({20.0f, 20.0f, 20.0f, 20.0f});
        content.AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
            engine::ui::ContentSizeFitter::FitMode::PreferredSize);
        auto& scroll = grid.AddComponent<engine::ui::ScrollRect>();
        scroll.SetViewport(viewport_);
        scroll.SetContent(content_);
        scroll.SetHorizontal(false);
        scroll.SetVertical(true);
        scroll.SetMovementType(engine::ui::ScrollMovementType::Clamped);
    }
};

} // namespace mergecelltest
