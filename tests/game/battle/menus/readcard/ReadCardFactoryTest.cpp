// What the deck list's cell factory decides itself: one cell asset load shared by concurrent
// creates and kept, a failed load forgotten so the next create loads again, a caller's cancellation
// ending only its own wait, and each cell's child scope ending with its view. The shipped master
// data gives real cards; the cell asset's address counts its loads and can fail the next one; a
// recording fake stands for the card face factory. Loads take one frame.
#include "game/battle/menus/readcard/ReadCardFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/battle/flow/cardface/CardInitParam.h"
#include "game/battle/flow/cardface/CardState.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/menus/readcard/ReadCardState.h"
#include "game/battle/menus/readcard/ReadCardTemplate.h"
#include "game/battle/menus/readcard/ReadCardView.h"
#include "game/master/CardData.h"
#include "support/BattleStage.h"
#include "support/EngineFixture.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::CardData;

// Records every face asked for and holds it until the caller's token fires.
class HeldFaces final : public ICardFactory {
public:
    // One request as the factory made it. The token is kept so that a test can see later whether
    // that face's load was cancelled.
    struct Call {
        std::shared_ptr<const CardData> data;
        engine::RectTransform* parent;
        int index;
        bool useFlag;
        engine::CancellationToken ct;
    };

    engine::Task<std::shared_ptr<CardState>> Create(CardInitParam param,
                                                    engine::CancellationToken ct) override {
        // This method is not a coroutine itself, so the request is recorded during the call,
        // before any waiting starts.
        calls.push_back({param.CardData(), param.Parent(), param.Index(), param.UseFlag(), ct});
        return Hold(ct);
    }

    std::vector<Call> calls;

private:
    // The condition stays false, so the token alone can end this wait. The null result is there
    // for the return type. The token comes by value, so the coroutine's frame has its own copy.
    static engine::Task<std::shared_ptr<CardState>> Hold(engine::CancellationToken ct) {
        auto never = [] { return false; };
        co_await engine::WaitUntil(never, ct);
        co_return nullptr;
    }
};

class ReadCardFactoryTest : public enginetest::EngineFixture {
protected:
    ReadCardFactoryTest() {
        root = battlestage::InstallShippedRoot(
            "the deck list cell factory test",
            [this](const std::function<bool()>& done, int limit) {
                for (int i = 0; i < limit && !done(); ++i) {
                    Step();
                }
                return done();
            },
            240);
        // One frame of latency keeps a create pending until the test calls Step, which leaves room
        // to start a second one or cancel in between. It is set after the shipped root has been
        // installed.
        engine::Assets::SetLatencyFrames(1);
        engine::Assets::RegisterCode(std::string(ReadCardTemplate::Address), "template", [this] {
            // Counts attempts, failed ones included, because it goes up before the throw.
            ++loads;
            if (failNext) {
                // Cleared before the throw, so one armed failure breaks one load and the next
                // attempt succeeds.
                failNext = false;
                throw std::runtime_error("the cell asset is broken");
            }
            return std::make_shared<engine::ObjectTemplate>(&ReadCardTemplate::Build);
        });
        engine::SceneObject& canvas = engine::SceneObject::CreateUI("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        cardRoot = engine::SceneObject::CreateUI("CardRoot", &canvas).GetRectTransform();
        // A scope of its own for each test gives a new factory with no kept asset, wired to the
        // recording faces in place of the real ones.
        scope =
            &engine::di::RootScope::Get().GetResolver().CreateScope([this](engine::di::ContainerBuilder& b) {
                b.RegisterInstance(std::static_pointer_cast<ICardFactory>(faces));
                b.Register<ReadCardFactory>(engine::di::Lifetime::Singleton).As<IReadCardFactory>();
            });
        factory = &scope->GetResolver().Resolve<IReadCardFactory>();
    }
    // The scope ends in the destructor's body, while the fixture's members and the engine beneath
    // them still exist.
    ~ReadCardFactoryTest() override { scope->Dispose(); }

    static std::shared_ptr<const CardData> Card(std::size_t n) { return CardData::All().at(n); }
    engine::Task<IReadCardFactory::Created> Create(std::size_t card, int index,
                                                   engine::CancellationToken ct = {}) {
        return factory->Create(ReadCardInitParam(Card(card), index, cardRoot, Scale), ct);
    }
    // Collects the cells really present under the card root, so a test can tell a create that made
    // nothing from one that merely reported a failure.
    std::vector<ReadCardView*> Cells() const {
        std::vector<ReadCardView*> cells;
        engine::SceneObject& root = cardRoot->GetSceneObject();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (auto* view = root.Child(i).GetComponent<ReadCardView>()) {
                cells.push_back(view);
            }
        }
        return cells;
    }

    // Differs from 1 in x and y, so a cell left at the default scale would fail the check.
    static constexpr engine::Vector3 Scale{0.5f, 0.5f, 1.0f};

    battlestage::ShippedRoot root;
    std::shared_ptr<HeldFaces> faces = std::make_shared<HeldFaces>();
    engine::RectTransform* cardRoot = nullptr;
    engine::di::Scope* scope = nullptr;
    IReadCardFactory* factory = nullptr;
    int loads = 0;
    bool failNext = false;
};

TEST_F(ReadCardFactoryTest, TwoConcurrentCreatesShareOneLoadAndLaterCellsNeedNone) {
    ASSERT_GE(CardData::All().size(), 2u);
    auto first = Create(0, 4);
    // Started before any Step, so the first load is still running and this create has to join it;
    // a load of its own would bring the count to 2.
    auto second = Create(1, 7);
    EXPECT_FALSE(first.IsDone());
    EXPECT_FALSE(second.IsDone());
    Step();
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    ASSERT_FALSE(first.IsFaulted());
    ASSERT_FALSE(second.IsFaulted());
    EXPECT_EQ(loads, 1);

    const IReadCardFactory::Created made = second.Result();
    ASSERT_TRUE(made.State);
    EXPECT_EQ(made.State->CardId(), Card(1)->ID());
    EXPECT_EQ(made.State->Level(), Card(1)->Level());
    EXPECT_EQ(made.State->SortIndex().Value(), 7);
    ReadCardView* view = made.View.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform().Parent(), cardRoot) << "placed under the param's parent";
    EXPECT_FLOAT_EQ(view->GetTransform().LocalScale().x, Scale.x);
    EXPECT_FLOAT_EQ(view->GetTransform().LocalScale().y, Scale.y);
    EXPECT_EQ(Cells().size(), 2u);

    // Each cell asked for its own card's face under its own card root.
    ASSERT_EQ(faces->calls.size(), 2u);
    EXPECT_EQ(faces->calls[1].data, Card(1));
    EXPECT_EQ(faces->calls[1].parent, view->CardRootTransform());
    // The cell's place, 7, goes to its sort index, while the face is asked for with index 0: the
    // two indexes are separate.
    EXPECT_EQ(faces->calls[1].index, 0);
    EXPECT_TRUE(faces->calls[1].useFlag);
    EXPECT_NE(faces->calls[0].parent, faces->calls[1].parent);

    // No frame is stepped before the check. With a latency of one frame, a new load would leave
    // this create pending.
    auto third = Create(0, 9);
    EXPECT_TRUE(third.IsDone()) << "the kept asset makes the cell at once";
    EXPECT_FALSE(third.IsFaulted());
    EXPECT_EQ(loads, 1);
}

TEST_F(ReadCardFactoryTest, AFailedLoadFailsItsCreatesAndIsForgottenSoTheNextCreateLoadsAgain) {
    // One armed failure is enough to fault both creates, since they wait on the same load.
    failNext = true;
    auto first = Create(0, 0);
    auto second = Create(1, 1);
    Step();
    ASSERT_TRUE(first.IsFaulted());
    ASSERT_TRUE(second.IsFaulted());
    // The loader throws a std::runtime_error, but callers get an engine::Error, so that is the
    // type to catch around a create.
    EXPECT_THROW(first.Result(), engine::Error);
    EXPECT_THROW(second.Result(), engine::Error);
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(faces->calls.empty());

    auto retry = Create(0, 2);
    Step();
    ASSERT_TRUE(retry.IsDone());
    EXPECT_FALSE(retry.IsFaulted());
    // One failed load and one good one. Had the failure been kept, the retry would have faulted
    // with the count still at 1.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Cells().size(), 1u);
}

// The load runs under the factory's own token: the cell that started it may be cancelled without
// taking the asset from the cells after it.
TEST_F(ReadCardFactoryTest, TheFirstCallersCancellationEndsOnlyItsOwnWait) {
    engine::CancellationTokenSource cancel;
    auto first = Create(0, 0, cancel.Token());
    auto second = Create(1, 1);
    // Cancelled before the Step, while the load that this create started is still on its way and
    // the second create waits on it.
    cancel.Cancel();
    Step();
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.IsCanceled());
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.IsFaulted());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Cells().size(), 1u) << "the cancelled create made nothing";

    engine::CancellationTokenSource already;
    already.Cancel();
    // The asset is kept by now, so a create could finish at once; the cancelled token must be
    // respected even on that path, without a frame stepped.
    auto refused = Create(0, 2, already.Token());
    EXPECT_TRUE(refused.IsCanceled());
    EXPECT_EQ(Cells().size(), 1u);
}

TEST_F(ReadCardFactoryTest, ACellsScopeEndsWithItsView) {
    auto create = Create(0, 0);
    auto other = Create(1, 1);
    Step();
    // Keeps the state within reach after the view is gone, so its disposal can be checked below.
    const IReadCardFactory::Created made = create.Result();
    ASSERT_NE(made.View.Get(), nullptr);
    ASSERT_EQ(faces->calls.size(), 2u);
    EXPECT_FALSE(made.State->SortIndex().IsDisposed());

    // Only the view's object is destroyed here. The state's disposal and the cancelled face load
    // must follow from that, which shows that the cell's scope is tied to its view.
    engine::SceneObject::Destroy(made.View->GetSceneObject());
    Step();
    EXPECT_TRUE(made.State->SortIndex().IsDisposed()) << "the cell's presenter disposed its state";
    EXPECT_TRUE(faces->calls[0].ct.IsCancellationRequested()) << "its face load was stopped";
    EXPECT_FALSE(faces->calls[1].ct.IsCancellationRequested()) << "the other cell lives on";
    EXPECT_FALSE(other.Result().State->SortIndex().IsDisposed());
}

TEST_F(ReadCardFactoryTest, AParamWithoutACardFaultsWithoutLoading) {
    // The fault is there as soon as the call returns. The Step further down gives a wrongly
    // started load its frame to be counted.
    auto missing = factory->Create(ReadCardInitParam(nullptr, 0, cardRoot, Scale), {});
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), engine::Error);
    Step();
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(Cells().empty());
}

TEST_F(ReadCardFactoryTest, DisposeCancelsTheRunningLoadAndRefusesLaterCreates) {
    auto waiting = Create(0, 0);
    auto& concrete = static_cast<ReadCardFactory&>(*factory);
    concrete.Dispose();
    // A second Dispose must do no harm.
    concrete.Dispose();
    Step();
    ASSERT_TRUE(waiting.IsDone());
    // The waiting create ends as cancelled and not as faulted, so callers can tell a shutdown from
    // a broken asset.
    EXPECT_TRUE(waiting.IsCanceled());
    auto after = Create(1, 1);
    EXPECT_TRUE(after.IsCanceled());
    // Two more frames let a load that was wrongly left running finish, and it must still make no
    // cell.
    Steps(2);
    EXPECT_TRUE(Cells().empty());
}

} // namespace
