// The card pickup popup on the battle canvas with the shipped cards: an offer makes three large
// cells under its card root and holds game time, the window shows a frame later, the cells' taps
// keep one selected at most with OK interactable exactly then, OK reports the chosen card's id and
// its cell's place and closes the popup behind its block mask, a later offer reuses the cells, the
// list button opens the deck list, and OK refuses any click that reaches it without one selection.
// The popup is also drawn to PNG and played through real taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/PointerSimulator.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/flow/cardface/CardView.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/levelup/ShopTestSupport.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/menus/pickup/CardPickupPresenter.h"
#include "game/battle/menus/pickup/CardPickupState.h"
#include "game/battle/menus/pickup/CardPickupTemplate.h"
#include "game/battle/menus/pickup/CardPickupView.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/menus/selectcard/SelectCardState.h"
#include "game/battle/menus/selectcard/SelectCardView.h"
#include "game/time/GameTime.h"
#include "support/CanvasPicture.h"

namespace {

using canvaspicture::Describe;

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::GameTime;
using Orrin::Game::LocalizedText;
using Orrin::Game::TextId;

// The ids are far from the cell indexes 0 to 2, so a mix-up of the two shows at once. Card 101 is
// in both offers but moves from cell 0 to cell 2, so a stale id in a reused cell shows as well.
const std::vector<int> FirstOffer{101, 201, 301};
const std::vector<int> SecondOffer{401, 501, 101};

class CardPickup : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        // The hold is static and outlives a test, so it is cleared on both sides: a test that ends
        // with the popup open would otherwise pass its hold on to the next one.
        GameTime::ResetNormalSpeedHold();
        Open({});
        picks_ =
            State().Picked().Subscribe([this](const CardPickupState::PickedCard& p) { picked.push_back(p); });
    }
    void TearDown() override {
        GameTime::ResetNormalSpeedHold();
        GameTime::SetTimeScale(1.0f);
    }

    CardPickupState& State() { return Resolve<CardPickupState>(); }
    CardPickupPresenter& Presenter() { return Resolve<CardPickupPresenter>(); }
    CardPickupView& View() { return *Canvas().CardPickupView(); }

    // Offers the cards as the battle flow does and waits until the window shows with every face.
    void Offer(const std::vector<int>& ids) {
        // Every call goes through the state, not the presenter, so the whole path from the mode
        // change to the drawn faces runs. The ASSERT leaves this helper alone; a test carries on
        // after a failed opening.
        State().Show(ids);
        ASSERT_TRUE(StepUntil([&] {
            engine::SceneObject* window = View().WindowObject();
            // The cell count is checked before any face is counted, because FaceCount indexes
            // straight into the presenter's cells.
            if (!window || !window->ActiveInHierarchy() || Presenter().Cells().size() < ids.size()) {
                return false;
            }
            for (std::size_t i = 0; i < ids.size(); ++i) {
                // Exactly one face is required. In a reused cell, zero means that the new face is
                // still to come, and two would mean that the old one was kept beside it.
                if (FaceCount(static_cast<int>(i)) != 1) {
                    return false;
                }
            }
            return true;
        })) << "the popup did not open";
    }
    SelectCardState& Cell(int i) { return *Presenter().Cells()[static_cast<std::size_t>(i)].State; }
    SelectCardView& CellView(int i) { return *Presenter().Cells()[static_cast<std::size_t>(i)].View; }
    int FaceCount(int i) {
        engine::SceneObject& root = CellView(i).CardRootTransform()->GetSceneObject();
        int count = 0;
        for (std::size_t c = 0; c < root.ChildCount(); ++c) {
            // An object marked for destruction can still be among the children, so it is left out;
            // otherwise a reused cell could count its old face along with the new one. The bool
            // adds 0 or 1.
            count += !root.Child(c).IsDestroyPending() && root.Child(c).GetComponent<CardView>() != nullptr;
        }
        return count;
    }
    // Presses the button directly, with no pointer or hit test, so whatever covers the cell plays
    // no part. The picture test uses real taps for that.
    void Tap(int i) { CellView(i).GetButton()->Press(); }
    std::vector<bool> Selection() {
        std::vector<bool> selected;
        for (std::size_t i = 0; i < Presenter().Cells().size(); ++i) {
            selected.push_back(Cell(static_cast<int>(i)).IsSelected());
        }
        return selected;
    }
    // A click that reaches OK however it is drawn: the button is made to take it.
    void ForceOk() {
        engine::ui::Button* ok = View().OkButton()->GetButton();
        // Making the button interactable first takes its own guard out of the way, so a refusal
        // has to come from the code that handles the click. The button stays interactable
        // afterwards.
        ok->SetInteractable(true);
        ok->Press();
    }

    std::vector<CardPickupState::PickedCard> picked;

private:
    // Declared after the vector its callback fills, so it is destroyed first and the callback
    // cannot write into a dead vector.
    engine::Subscription picks_;
};

TEST_F(CardPickup, AnOfferMakesThreeLargeCellsHoldsGameTimeAndShowsTheWindowAFrameLater) {
    engine::LogCapture capture;
    EXPECT_FALSE(View().GetSceneObject().ActiveSelf()) << "hidden before the first offer";
    GameTime::SetTimeScale(1.5f);
    State().Show(FirstOffer);
    // No frame has been stepped since Show, so the hold must be taken within the Show call itself
    // and not when the window appears.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "held at normal speed while shown";
    ASSERT_TRUE(StepUntil([&] { return View().GetSceneObject().ActiveSelf(); }));
    EXPECT_FALSE(View().WindowObject()->ActiveSelf()) << "the window comes a frame after the view";
    Step();
    EXPECT_TRUE(View().WindowObject()->ActiveSelf());
    // The mode is Show already, so this offer raises no second mode change. It serves for its wait
    // until each cell has one face, which the checks below rely on.
    Offer(FirstOffer);

    engine::SceneObject& root = View().CardRoot()->GetSceneObject();
    ASSERT_EQ(root.ChildCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(root.Child(static_cast<std::size_t>(i)).Name(), "Cell" + std::to_string(i));
        // Compares addresses: the view the presenter keeps for cell i must sit on child i of the
        // card root, so that presenter index, child order and offer order all agree.
        EXPECT_EQ(&CellView(i).GetSceneObject(), &root.Child(static_cast<std::size_t>(i)));
        EXPECT_EQ(CellView(i).LocalScale(), CardPickupPresenter::CellScale);
        EXPECT_EQ(Cell(i).CardId().Value(), FirstOffer[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(Cell(i).IsSelected());
    }
    // Side by side, left to right, in offer order.
    EXPECT_LT(CellView(0).GetTransform().Position().x, CellView(1).GetTransform().Position().x);
    EXPECT_LT(CellView(1).GetTransform().Position().x, CellView(2).GetTransform().Position().x);
    EXPECT_FALSE(View().IsOkInteractable());
    EXPECT_TRUE(View().OkButton()->DisableMask()->Enabled());
    EXPECT_FALSE(View().BlockMask()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(View().Text(CardPickupTextSlot::HeaderTitle)->GetText(),
              LocalizedText::Get(TextId::CardPickup));
    EXPECT_EQ(View().Text(CardPickupTextSlot::Button)->GetText(), LocalizedText::Get(TextId::Get));
    // The names the play-through finds them by.
    EXPECT_EQ(View().OkButton()->GetSceneObject().Parent(), &View().GetSceneObject());
    EXPECT_EQ(View().OkButton()->GetSceneObject().Name(), CardPickupTemplate::OkButtonName);
    EXPECT_EQ(View().CardListButton()->GetSceneObject().Name(), CardPickupTemplate::CardListButtonName);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CardPickup, OneCellIsSelectedAtMostAndOkIsInteractableExactlyThen) {
    Offer(FirstOffer);
    Tap(0);
    EXPECT_EQ(Selection(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(View().IsOkInteractable());
    EXPECT_FALSE(View().OkButton()->DisableMask()->Enabled());
    Tap(2);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, true})) << "the second choice replaces the first";
    EXPECT_TRUE(View().IsOkInteractable());
    // The last click is remembered apart from the selection. Taps on 0 and then 2 leave it at 2,
    // while the selection has moved from the first cell to the third.
    EXPECT_EQ(Presenter().LastClickedIndex(), 2);
    Tap(2);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, false}))
        << "tapping the chosen card again drops it";
    EXPECT_FALSE(View().IsOkInteractable());
    EXPECT_TRUE(View().OkButton()->DisableMask()->Enabled());
}

TEST_F(CardPickup, OkReportsTheChosenCardsIdAndCellThenClosesBehindTheBlockMask) {
    GameTime::SetTimeScale(1.5f);
    Offer(FirstOffer);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    Tap(1);
    // Taken before the press, because the pick must report where the cell stood while the popup
    // was still open.
    const engine::Vector3 where = CellView(1).GetTransform().Position();
    // No frame is stepped after this press, so the pick, the mode change, the hiding and the end
    // of the hold must all happen within the click.
    View().OkButton()->GetButton()->Press();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].CardId, 201) << "the card's id, not the cell's index";
    EXPECT_EQ(picked[0].Position, where);
    EXPECT_EQ(picked[0].Scale, CardPickupPresenter::CellScale);
    EXPECT_EQ(State().Mode().Value(), CardPickupMode::Hide);
    EXPECT_FALSE(View().GetSceneObject().ActiveSelf());
    EXPECT_TRUE(View().BlockMask()->GetSceneObject().ActiveSelf()) << "covers the popup until the next offer";
    // The scale of 1.5 was set before the offer and comes back by itself, so the hold must cover
    // the wanted scale without losing it.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f) << "the hold ends with the popup";
}

TEST_F(CardPickup, OkPicksNothingUnlessExactlyOneCellIsSelectedWhateverReachesIt) {
    Offer(FirstOffer);
    struct Case {
        const char* what;
        std::vector<int> taps;   // cell taps first
        std::vector<int> forced; // then selections written past the popup's rules
    };
    // The taps and forced selections leave zero, zero, two and one cells selected. The last case
    // has exactly one, yet no tap chose it and OK must still refuse, so counting the selected
    // cells is not enough.
    const std::vector<Case> cases{
        {"nothing tapped yet", {}, {}},
        {"the chosen card dropped again", {0, 0}, {}},
        {"two cells selected behind the popup's back", {0}, {1}},
        {"a selection the popup never heard of", {}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            // All cases share one open popup, so the selections left by the case before are
            // cleared first.
            Cell(i).Unselect();
        }
        for (int tap : c.taps) {
            Tap(tap);
        }
        for (int cell : c.forced) {
            Cell(cell).Select();
        }
        // A fresh capture for each case keeps the expected count at one warning per refused click
        // instead of a running total.
        engine::LogCapture capture;
        ForceOk();
        EXPECT_TRUE(picked.empty());
        EXPECT_EQ(State().Mode().Value(), CardPickupMode::Show);
        EXPECT_TRUE(View().GetSceneObject().ActiveSelf());
        EXPECT_FALSE(View().BlockMask()->GetSceneObject().ActiveSelf()) << "the popup still takes taps";
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    }
}

TEST_F(CardPickup, ALaterOfferReusesTheCellsUnselectedWithTheNewFaces) {
    Offer(FirstOffer);
    Tap(0);
    View().OkButton()->GetButton()->Press();
    // The pointers are compared by address after the second offer, which tells reused cells from
    // new ones that merely look the same.
    std::vector<const SelectCardView*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(&CellView(i));
    }
    Step();
    Offer(SecondOffer);
    ASSERT_EQ(View().CardRoot()->GetSceneObject().ChildCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(&CellView(i), cells[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Cell(i).CardId().Value(), SecondOffer[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(Cell(i).IsSelected());
        EXPECT_EQ(FaceCount(i), 1);
    }
    // The click on cell 0 belonged to the first offer. If it survived, the popup would open with a
    // last choice that no cell shows as selected.
    EXPECT_EQ(Presenter().LastClickedIndex(), CardPickupPresenter::NoCell);
    EXPECT_FALSE(View().BlockMask()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(View().IsOkInteractable());
    Tap(2);
    View().OkButton()->GetButton()->Press();
    ASSERT_EQ(picked.size(), 2u);
    // Cell 2 holds 101 in the second offer, where the first offer had 301, so this shows that the
    // pick reads the current ids.
    EXPECT_EQ(picked[1].CardId, 101);
}

TEST_F(CardPickup, AClosingWhileTheCellsAreMadeKeepsThePopupClosedAndEndsTheHold) {
    // With three frames of latency the load is still running after the single Step below, so the
    // close lands in the middle of making the cells. The setting is static, which is why it goes
    // back to 0 before the next offer.
    engine::Assets::SetLatencyFrames(3); // the cell template's first load takes frames
    GameTime::SetTimeScale(1.5f);
    State().Show(FirstOffer);
    Step();
    State().Mode().SetValue(CardPickupMode::Hide);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    // The close does not stop the cells from being made, so the test waits for all three and then
    // gives a late opening three more frames in which it could wrongly show.
    ASSERT_TRUE(StepUntil([&] { return Presenter().Cells().size() == 3; }));
    Steps(3);
    EXPECT_FALSE(View().GetSceneObject().ActiveSelf());
    engine::Assets::SetLatencyFrames(0);
    Offer(SecondOffer); // the next offer opens it with the cells made
    EXPECT_EQ(Cell(0).CardId().Value(), SecondOffer[0]);
}

TEST_F(CardPickup, TheListButtonOpensTheDeckListOverThePopup) {
    Offer(FirstOffer);
    View().CardListButton()->Press();
    EXPECT_EQ(Resolve<ReadCardListState>().Mode().Value(), ReadCardListMode::Show);
    EXPECT_EQ(State().Mode().Value(), CardPickupMode::Show);
    EXPECT_TRUE(View().GetSceneObject().ActiveSelf());
}

TEST_F(CardPickup, AnUnknownOfferedCardFailsTheShowWithoutShowingThePopup) {
    engine::LogCapture capture;
    // The unknown id sits between two known ones, so a good first card must not be enough to open
    // the popup. Nothing will appear to wait for, hence the fixed ten frames.
    State().Show({101, 99999, 301});
    Steps(10);
    EXPECT_FALSE(View().GetSceneObject().ActiveSelf());
    EXPECT_GE(capture.Count(engine::LogLevel::Error), 1u);
}

// Drawn headless at the reference size and played through the world canvas with real taps.
class CardPickupPicture : public CardPickup {
protected:
    engine::Rgba8 At(engine::Vector2 point) { return picture.At(point); }
    void Save(const std::string& name) { ASSERT_TRUE(picture.Save(name)); }
    // The plain sum of the three channels, from 0 for black to 765 for white.
    static int Brightness(engine::Rgba8 c) { return c.r + c.g + c.b; }
    // Whether a yellow frame crosses the column above a cell's centre near the face's top edge.
    bool YellowRim(engine::Vector2 centre) {
        // Samples 46 points, one canvas unit apart. A pixel of (255, 210, 40) counts as yellow,
        // while white fails on its blue channel and a deep blue fails on red.
        for (float dy = 190.0f; dy <= 235.0f; dy += 1.0f) {
            const engine::Rgba8 c = At({centre.x, centre.y + dy});
            if (c.r > 200 && c.g > 170 && c.b < 90) {
                return true;
            }
        }
        return false;
    }
    // Turns a world position into canvas units measured from the canvas's own position, the units
    // At takes. For example, at a scale of 0.01 a cell 3.1 to the right of the canvas comes out at
    // x = 310.
    engine::Vector2 CellCentre(int i) {
        const engine::Vector3 p = CellView(i).GetTransform().Position();
        const engine::Vector3 canvas = Canvas().GetTransform().Position();
        const float scale = MainCanvasTemplate::CanvasScale;
        return {(p.x - canvas.x) / scale, (p.y - canvas.y) / scale};
    }

    canvaspicture::CanvasPicture picture{GetEngine(), MainCanvasTemplate::ReferenceSize};
};

TEST_F(CardPickupPicture, ThePopupLooksFinishedAndTakesItsTaps) {
    engine::LogCapture capture;
    Step();
    // Sampled before the offer, as the same point is read again under the backdrop and only the
    // difference counts.
    const engine::Rgba8 titleBefore = At({150.0f, 870.0f});
    Offer(FirstOffer);
    Steps(3);
    Save("card-pickup.png");

    const engine::Rgba8 titleDimmed = At({150.0f, 870.0f});
    // The bound is three quarters of the earlier brightness plus a margin of 10: a title pixel of
    // 600 must fall below 460.
    EXPECT_LT(Brightness(titleDimmed), Brightness(titleBefore) * 3 / 4 + 10) << "the backdrop dims the HUD";
    // The window's deep blue panel beside the cells, the red header ribbon, the blue list button.
    const engine::Rgba8 panel = At({-440.0f, -250.0f});
    EXPECT_TRUE(panel.b > panel.r + 40 && panel.g > panel.r && panel.b < 160) << Describe(panel);
    const engine::Vector2 listAt = CardPickupTemplate::CardListButtonPosition;
    const engine::Rgba8 list = At({listAt.x + 55.0f, listAt.y - 30.0f});
    EXPECT_TRUE(list.b > list.r + 60) << "a blue list button " << Describe(list);
    const engine::Rgba8 header = At({200.0f, CardPickupTemplate::HeaderPosition.y - 30.0f});
    EXPECT_TRUE(header.r > header.g + 70) << Describe(header);
    // Three large faces: each cell's centre differs from the panel, and they stand 300 wide.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Vector2 c = CellCentre(i);
        // The centres are expected at -310, 0 and 310, each within 2 units, which leaves a gap of
        // 10 between faces 300 wide.
        EXPECT_NEAR(c.x, -310.0f + 310.0f * static_cast<float>(i), 2.0f);
        const engine::Rgba8 face = At({c.x, c.y - 60.0f});
        EXPECT_NE(Describe(face), Describe(panel)) << "a face is drawn at " << c.x;
    }
    // OK masked: darker than when a card is chosen.
    const engine::Vector2 okAt = CardPickupTemplate::OkButtonPosition;
    const engine::Rgba8 okMasked = At({okAt.x + 100.0f, okAt.y - 20.0f});

    engine::input::PointerSimulator pointer(GetEngine());
    // The pointer's tap goes to whatever lies on top at that place, unlike Press, so here the mask
    // can take it before the button does.
    ASSERT_TRUE(pointer.Tap(View().OkButton()->GetSceneObject()));
    EXPECT_TRUE(picked.empty()) << "the mask takes the tap on OK";
    ASSERT_TRUE(pointer.Tap(CellView(0).GetSceneObject()));
    ASSERT_TRUE(pointer.Tap(CellView(1).GetSceneObject()));
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false}));
    Steps(2);
    Save("card-pickup-selected.png");
    // Read at the same point as the masked sample, so the two can be compared whatever the caption
    // or button shape looks like there.
    const engine::Rgba8 okLive = At({okAt.x + 100.0f, okAt.y - 20.0f});
    EXPECT_GT(Brightness(okLive), Brightness(okMasked) + 60) << Describe(okLive) << " " << Describe(okMasked);
    EXPECT_TRUE(okLive.g > okLive.r + 30 && okLive.g > okLive.b + 30) << "a green OK " << Describe(okLive);
    // The chosen card's focus frame: a yellow rim above its face, and none above the others.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(YellowRim(CellCentre(i)), i == 1) << "cell " << i;
    }

    ASSERT_TRUE(pointer.Tap(View().OkButton()->GetSceneObject()));
    // One pick in total also confirms that the earlier tap on the masked button was dropped and
    // not kept for later.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].CardId, 201);
    EXPECT_FALSE(View().GetSceneObject().ActiveSelf());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
