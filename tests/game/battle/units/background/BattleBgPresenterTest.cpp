#include "game/battle/units/background/BattleBgPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/background/BattleBgTestSupport.h"

namespace {

using namespace bgtest;
using Battle::BattleBgPresenter;
using Battle::BattleBgState;
using Battle::BgScrollStatus;

// The background as the battle drives it: the flow writes the state, the presenter runs the view.
class BattleBgPresenterTest : public BattleBgFixture {
protected:
    BattleBgPresenterTest() {
        presenter = std::make_unique<BattleBgPresenter>(*view, state);
        subscriptions.Add(state.ScrollStatus().Subscribe(
            [this](const BgScrollStatus& status) { statuses.push_back(status); }));
    }
    ~BattleBgPresenterTest() override {
        subscriptions.Dispose();
        if (presenter) {
            presenter->Dispose();
        }
    }

    BattleBgState state;
    std::unique_ptr<BattleBgPresenter> presenter;
    std::vector<BgScrollStatus> statuses;
    engine::CompositeDisposable subscriptions;
};

TEST_F(BattleBgPresenterTest, AWalkScrollsForOneAndAHalfSecondsThenTheStateStopsAgain) {
    EXPECT_EQ(statuses, std::vector<BgScrollStatus>{BgScrollStatus::Stopped}); // and no scroll from it
    Steps(10, Frame);
    EXPECT_EQ(view->Materials().front()->mainTextureOffset, engine::Vector2(0.0f, 0.0f));

    state.StartScroll();
    Steps(48, Frame);
    EXPECT_EQ(view->Materials().front()->mainTextureOffset, engine::Vector2(0.5f, 0.0f));
    state.StartScroll(); // already scrolling: no second scroll
    Steps(47, Frame);
    EXPECT_EQ(state.ScrollStatus().Value(), BgScrollStatus::Scrolling);
    Step(Frame);
    EXPECT_EQ(state.ScrollStatus().Value(), BgScrollStatus::Stopped);
    Steps(96, Frame);
    EXPECT_EQ(statuses, (std::vector<BgScrollStatus>{BgScrollStatus::Stopped, BgScrollStatus::Scrolling,
                                                     BgScrollStatus::Stopped}));
    // The next walk scrolls again.
    state.StartScroll();
    Steps(24, Frame);
    EXPECT_EQ(view->Materials().front()->mainTextureOffset, engine::Vector2(0.25f, 0.0f));
}

// Each world has its own picture, and it reaches the screen at the same height with its aspect.
TEST_F(BattleBgPresenterTest, EachWorldsBackgroundIdShowsThatWorldsPicture) {
    engine::LogCapture capture;
    std::vector<const engine::Sprite*> shown;
    for (int bgId : {2, 3, 1}) {
        state.ChangeBg(bgId);
        Steps(2, Frame);
        const auto& sprite = view->BgImage()->GetSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->IsPlaceholder()) << bgId;
        EXPECT_NEAR(Own().Rect().height, Battle::MainCanvasTemplate::BattleBgHeight, 1e-3f) << bgId;
        EXPECT_NEAR(Own().Rect().width / Own().Rect().height, sprite->PixelSize().x / sprite->PixelSize().y,
                    1e-4f);
        // Wide enough that the picture alone covers the screen as it scrolls.
        EXPECT_GT(Own().Rect().width, Battle::MainCanvasTemplate::ReferenceSize.x) << bgId;
        shown.push_back(sprite.get());
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_NE(shown[0], shown[2]);
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
}

TEST_F(BattleBgPresenterTest, DisposingEndsTheWiringAndTheState) {
    state.StartScroll();
    Steps(10, Frame);
    presenter->Dispose();
    presenter->Dispose(); // once only
    Steps(96, Frame);     // the running scroll ends without reaching the disposed state
    EXPECT_EQ(statuses.back(), BgScrollStatus::Scrolling);
    state.ChangeBg(2); // disposed: reaches nobody
    Steps(3, Frame);
    EXPECT_EQ(view->GetSceneObject().ChildCount(), 0u);
}

} // namespace
