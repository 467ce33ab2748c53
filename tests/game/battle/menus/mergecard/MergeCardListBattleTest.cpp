// The merge card list in the real battle scene, played through the pointer on the real event
// system: the stage's end opens it with the deck, the tutorial comes over it in a fresh save and a
// tap dismisses it, one held drag merges two equal cards while the others are dimmed, and OK hands
// the deck back, which takes the battle to its next stage with the merged deck saved. The list and
// the tutorial are drawn to PNG and probed.
#include "game/battle/menus/mergecard/MergeCardListPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/flow/phase/BattlePhase.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/menus/mergecard/MergeCardListLifetimeScope.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/mergecard/MergeCardListTemplate.h"
#include "game/battle/menus/mergecard/MergeCardListView.h"
#include "game/battle/menus/mergecard/MergeCardState.h"
#include "game/battle/menus/mergecard/MergeCardView.h"
#include "game/battle/menus/mergetutorial/MergeTutorialTemplate.h"
#include "game/battle/menus/mergetutorial/MergeTutorialView.h"
#include "game/save/BattleSaveData.h"
#include "game/save/RecordSaveData.h"
#include "game/save/SaveDataManager.h"
#include "support/BattleRig.h"
#include "support/CanvasPicture.h"
#include "support/EngineFixture.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using battlerig::BattleRig;
using canvaspicture::Describe;

int Brightness(engine::Rgba8 c) {
    return c.r + c.g + c.b;
}

class MergeCardListBattle : public enginetest::EngineFixture {
protected:
    static engine::Vector2 Centre(const engine::SceneObject& object) {
        engine::Vector2 point;
        EXPECT_TRUE(engine::input::PointerSimulator::CenterOf(object, point)) << object.Path();
        return point;
    }
    static std::vector<int> Ids(const MergeCardListPresenter& presenter) {
        std::vector<int> ids;
        for (const auto& cell : presenter.Cards()) {
            ids.push_back(cell.State->CardId());
        }
        return ids;
    }
};

TEST_F(MergeCardListBattle, TheStageEndListTakesATutorialTapAMergeByDragAndOkToTheNextStage) {
    engine::LogCapture capture;
    BattleRig rig(GetEngine(), {.EditSave = [](nlohmann::json& save) {
                      save["_battleSaveData"]["_ownCardIds"] = std::vector<int>{201, 101, 301, 101};
                  }});
    engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
    events.AddComponent<engine::input::EventSystem>();
    events.AddComponent<engine::input::PointerInputModule>();
    canvaspicture::CanvasPicture picture(GetEngine(), MainCanvasTemplate::ReferenceSize);
    engine::input::PointerSimulator pointer(GetEngine());

    MainCanvas& canvas = rig.Probe().Canvas();
    auto lists = canvas.GetSceneObject().GetComponentsInChildren<MergeCardListView>(true);
    auto scopes = canvas.GetSceneObject().GetComponentsInChildren<MergeCardListLifetimeScope>(true);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(scopes.size(), 1u);
    MergeCardListView& list = *lists.front();
    MergeTutorialView& tutorial = *canvas.MergeTutorialView();
    auto& state = rig.Probe().Get<MergeCardListState>();
    ASSERT_FALSE(list.GetSceneObject().ActiveSelf()) << "hidden until the stage ends";
    rig.Step(2);
    const engine::Rgba8 titleBefore = picture.At({150.0f, 900.0f});

    // The stage's end: the flow opens the list with the deck.
    rig.Probe().PhaseState().StartCardMerge();
    EXPECT_EQ(state.Mode().Value(), MergeCardListMode::Show);
    ASSERT_TRUE(rig.StepUntil([&] { return list.WindowObject()->ActiveInHierarchy(); }, 120));
    auto& presenter = scopes.front()->GetResolver().Resolve<MergeCardListPresenter>();
    EXPECT_EQ(Ids(presenter), (std::vector<int>{101, 101, 201, 301})) << "sorted by level, then id";

    // The tutorial, once in this fresh save, 0.4 s later, over the list.
    ASSERT_FALSE(tutorial.GetSceneObject().ActiveSelf());
    ASSERT_TRUE(rig.StepUntil([&] { return tutorial.GetSceneObject().ActiveSelf(); }, 40));
    EXPECT_TRUE(rig.Save().Battle().IsMergeTutorialEnd());
    rig.Step(2);
    ASSERT_TRUE(picture.Save("merge-tutorial.png"));
    const engine::Vector2 pictureAt = MergeTutorialTemplate::PicturePosition;
    // The hand, the lifted card's cyan-rimmed target and the window behind.
    const engine::Rgba8 target = picture.At({pictureAt.x + 120.0f, pictureAt.y + 40.0f});
    EXPECT_GT(Brightness(target), 520) << "the pale card dropped onto " << Describe(target);
    const engine::Rgba8 rim = picture.At({pictureAt.x + 180.0f, pictureAt.y + 162.0f});
    EXPECT_TRUE(rim.b > rim.r + 60) << "its blue rim " << Describe(rim);
    const engine::Rgba8 hand = picture.At({pictureAt.x - 118.0f, pictureAt.y - 20.0f});
    EXPECT_TRUE(hand.r > hand.b + 40 && hand.r > 150) << "a skin-toned hand " << Describe(hand);
    const engine::Rgba8 titleDimmed = picture.At({150.0f, 900.0f});
    EXPECT_LT(Brightness(titleDimmed), Brightness(titleBefore) * 3 / 4 + 10) << "two backdrops dim the HUD";

    // A tap on the list's OK and a held drag of a cell while the tutorial shows reach nothing.
    ASSERT_TRUE(pointer.Tap(list.CloseButton()->GetSceneObject()));
    EXPECT_EQ(state.Mode().Value(), MergeCardListMode::Show);
    const engine::Vector2 held = Centre(presenter.Cards()[0].View->GetSceneObject());
    pointer.Press(held);
    pointer.Wait(12);
    pointer.MoveTo({held.x + 60.0f, held.y - 40.0f});
    EXPECT_EQ(presenter.Cards()[0].State->Mode().Value(), MergeMode::Idling) << "no cell lifts";
    pointer.Release();
    ASSERT_TRUE(pointer.Tap(tutorial.OkButton()->GetSceneObject()));
    EXPECT_FALSE(tutorial.GetSceneObject().ActiveSelf());

    rig.Step(2);
    ASSERT_TRUE(picture.Save("merge-list.png"));
    const engine::Rgba8 frame = picture.At({-455.0f, 300.0f});
    EXPECT_TRUE(frame.r > frame.g + 20 && frame.b > frame.g + 20) << "the purple frame " << Describe(frame);
    const engine::Vector2 okAt = MergeCardListTemplate::OkButtonPosition;
    const engine::Rgba8 ok = picture.At({okAt.x + 100.0f, okAt.y - 20.0f});
    EXPECT_TRUE(ok.g > ok.r + 30 && ok.g > ok.b + 30) << "a green OK " << Describe(ok);
    // The two swords glow cyan beside their faces; the last card, with no partner, does not.
    const engine::Vector2 firstAt = Centre(presenter.Cards()[0].View->GetSceneObject());
    const engine::Rgba8 glow = picture.At({firstAt.x - 540.0f - 112.0f, firstAt.y - 960.0f});
    EXPECT_TRUE(glow.b > glow.r + 80 && glow.g > glow.r + 40) << "a cyan glow " << Describe(glow);
    const engine::Vector2 lastAt = Centre(presenter.Cards()[3].View->GetSceneObject());
    const engine::Rgba8 plain = picture.At({lastAt.x - 540.0f + 112.0f, lastAt.y - 960.0f});
    EXPECT_LT(plain.b, glow.b - 60) << "no glow " << Describe(plain);
    const engine::SceneObject& bomb = presenter.Cards()[2].View->GetSceneObject();
    const engine::Vector2 bombAt = Centre(bomb);
    const engine::Rgba8 bombLit = picture.At({bombAt.x - 540.0f, bombAt.y - 960.0f});

    // One real merge: hold the first sword card, drag it onto the second, release.
    const engine::Vector2 from = Centre(presenter.Cards()[0].View->GetSceneObject());
    pointer.Press(from);
    pointer.Wait(12);
    // Lifted out of the grid, which closes up around the three cards left.
    rig.Step();
    const engine::Vector2 onto = Centre(presenter.Cards()[1].View->GetSceneObject());
    EXPECT_NE(onto.x, from.x);
    for (int i = 1; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        pointer.MoveTo({from.x + (onto.x - from.x) * t, from.y + (onto.y - from.y) * t});
    }
    EXPECT_EQ(presenter.Cards()[1].State->Mode().Value(), MergeMode::MergeDst);
    EXPECT_EQ(presenter.Cards()[2].State->Mode().Value(), MergeMode::MergeDisable);
    rig.Step();
    ASSERT_TRUE(picture.Save("merge-list-drag.png"));
    const engine::Rgba8 bombDimmed = picture.At({bombAt.x - 540.0f, bombAt.y - 960.0f});
    EXPECT_LT(Brightness(bombDimmed), Brightness(bombLit) * 3 / 4 + 10)
        << "the card that cannot take the drop is dimmed " << Describe(bombDimmed) << " "
        << Describe(bombLit);
    pointer.Wait(2);
    pointer.Release();
    EXPECT_EQ(Ids(presenter), (std::vector<int>{102, 201, 301})) << "the receiver is the next card";
    EXPECT_EQ(rig.Save().Record().TotalMergeCount(), 1);
    rig.Step(2);

    ASSERT_TRUE(pointer.Tap(list.CloseButton()->GetSceneObject()));
    EXPECT_EQ(state.Mode().Value(), MergeCardListMode::Hide);
    EXPECT_EQ(state.CardIds(), (std::vector<int>{102, 201, 301}));
    const auto& phases = rig.Phases();
    EXPECT_NE(std::find(phases.begin(), phases.end(), BattlePhase::NextStage), phases.end());
    EXPECT_EQ(rig.Save().Battle().OwnCardIds(), (std::vector<int>{102, 201, 301}))
        << "the stage clear saves it";
    for (const engine::LogEntry& entry : capture.Entries()) {
        if (entry.level == engine::LogLevel::Error) {
            // The rig has no scenes to load the next stage's battle from.
            EXPECT_NE(entry.text.find("'Battle'"), std::string::npos) << entry.text;
        }
    }
}

} // namespace
