/*
 * Drives the sort button through its view, its presenter and the SortState they share. A press
 * plays a sound from the view and, while a presenter is attached, toggles the state, whose change
 * comes back to the view as a new icon. The tests follow that loop, then cut it at different
 * points: with no presenter, after the presenter's disposal and after the view's destruction. A
 * frame has to be stepped before the first press, since the view subscribes to its button then.
 */
#include "game/battle/menus/cardsort/SortButtonPresenter.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/cardsort/SortButtonTemplate.h"
#include "game/battle/menus/cardsort/SortButtonView.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudTestSupport.h"

namespace {

using Orrin::Game::Quillon::Battle::HudArt;
using Orrin::Game::Quillon::Battle::SortButtonPresenter;
using Orrin::Game::Quillon::Battle::SortButtonTemplate;
using Orrin::Game::Quillon::Battle::SortButtonView;
using Orrin::Game::Quillon::Battle::SortOrder;
using Orrin::Game::Quillon::Battle::SortState;

// The sort button as a window's template builds it, on the canvas with the button sound loaded.
class SortButtonPresenterTest : public hudtest::HudFixture {
protected:
    // The sounds and the art are loaded before Build, and the first test checks that the icons it
    // hands out are not placeholders.
    SortButtonPresenterTest() {
        InstallSounds();
        LoadArt();
        view = &SortButtonTemplate::Build(*canvasObject, {0.0f, 0.0f});
    }

    engine::ui::Button& Button() const { return *view->GetButton(); }
    // Sprites are compared by address, so a check tells which icon is shown and not merely that it
    // looks alike.
    const engine::Sprite* Shown() const { return view->SortImage()->GetSprite().get(); }
    // The order's numeric value is the index into the view's sprite table, so the argument has to
    // be a real order and not Count.
    const engine::Sprite* Icon(SortOrder order) const {
        return view->Sprites()[static_cast<std::size_t>(order)].get();
    }

    SortButtonView* view = nullptr;
    SortState state;
};

TEST_F(SortButtonPresenterTest, TheTemplateGivesTheButtonOneGeneratedIconPerOrder) {
    ASSERT_NE(view->GetButton(), nullptr);
    ASSERT_NE(view->SortImage(), nullptr);
    EXPECT_EQ(view->GetSceneObject().Name(), SortButtonTemplate::ButtonName);
    ASSERT_NE(Icon(SortOrder::Ascending), nullptr);
    ASSERT_NE(Icon(SortOrder::Descending), nullptr);
    EXPECT_FALSE(Icon(SortOrder::Ascending)->IsPlaceholder());
    EXPECT_FALSE(Icon(SortOrder::Descending)->IsPlaceholder());
    // The other tests tell the orders apart by sprite address, which works only if the two icons
    // are separate objects.
    EXPECT_NE(Icon(SortOrder::Ascending), Icon(SortOrder::Descending));
    EXPECT_EQ(Shown(), Icon(SortOrder::Ascending));
}

TEST_F(SortButtonPresenterTest, EachClickFlipsTheOrderWithItsSoundAndTheIconFollows) {
    view->SetSortType(SortOrder::Descending); // the presenter shows the state's order at once
    SortButtonPresenter presenter(*view, state);
    EXPECT_EQ(Shown(), Icon(SortOrder::Ascending));
    Step(); // the view subscribes to its button before its first frame

    Button().Press();
    EXPECT_EQ(state.GetOrder(), SortOrder::Descending);
    EXPECT_EQ(Shown(), Icon(SortOrder::Descending));
    EXPECT_EQ(ButtonSoundsPlaying(), 1);

    Button().Press();
    EXPECT_EQ(state.GetOrder(), SortOrder::Ascending);
    EXPECT_EQ(Shown(), Icon(SortOrder::Ascending));
    // No frame is stepped between the two presses, so the first sound still counts as playing and
    // the number rises to 2.
    EXPECT_EQ(ButtonSoundsPlaying(), 2);

    // A change made elsewhere (another subscriber of the state) shows too.
    state.Toggle();
    EXPECT_EQ(Shown(), Icon(SortOrder::Descending));
    presenter.Dispose();
}

// No presenter is built here, so nothing links the press to the state: the sound comes from the
// view alone.
TEST_F(SortButtonPresenterTest, WithoutACallbackAClickOnlyPlaysTheSound) {
    Step();
    Button().Press();
    EXPECT_EQ(ButtonSoundsPlaying(), 1);
    EXPECT_EQ(Shown(), Icon(SortOrder::Ascending));
    EXPECT_EQ(state.GetOrder(), SortOrder::Ascending);
}

TEST_F(SortButtonPresenterTest, DisposeLeavesClicksSoundingButChangingNothingAndReleasesTheState) {
    SortButtonPresenter presenter(*view, state);
    Step();
    presenter.Dispose();
    presenter.Dispose(); // a second disposal does nothing more

    Button().Press();
    // Disposal ends the presenter's part, the toggle and the icon; the view keeps its own
    // subscription to the button, so the sound still plays.
    EXPECT_EQ(ButtonSoundsPlaying(), 1);
    EXPECT_EQ(state.GetOrder(), SortOrder::Ascending);
    EXPECT_EQ(Shown(), Icon(SortOrder::Ascending));
    // The state's Order is completed: later changes reach nobody, the icon among them.
    state.Toggle();
    EXPECT_EQ(Shown(), Icon(SortOrder::Ascending));
}

TEST_F(SortButtonPresenterTest, TheIconsSubscriptionEndsWithTheView) {
    SortButtonPresenter presenter(*view, state);
    Step();
    // The presenter is still undisposed here; the step after Destroy lets the destruction take
    // effect before the state changes.
    engine::SceneObject::Destroy(view->GetSceneObject());
    Step();
    state.Toggle(); // reaches no destroyed view
    EXPECT_EQ(state.GetOrder(), SortOrder::Descending);
    presenter.Dispose();
}

TEST_F(SortButtonPresenterTest, AnOrderOutsideTheTableLogsOneLineAndKeepsTheIcon) {
    engine::LogCapture capture;
    // Count is not an order with an icon of its own, so the view has to refuse it and leave the
    // current sprite in place.
    view->SetSortType(SortOrder::Count);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(Shown(), Icon(SortOrder::Ascending));
}

} // namespace
