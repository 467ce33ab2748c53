/*
 * Checks how CardView scales a card face to the width of its cell, and how it shows the selling
 * price mark. The fit is tried as the engine steps; once it succeeds the view applies one scale to
 * its root, reports it to its handlers and the CardState, and moves the mark out from under the
 * scaled root. The flag test builds a view by hand instead, to control which parts it has.
 */
#include "game/battle/flow/cardface/CardView.h"

#include <gtest/gtest.h>

#include <vector>

#include "CardFaceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using cardfacetest::CardFaceFixture;

constexpr int SwordLevel1 = 101;

class CardFaceFit : public CardFaceFixture {};

TEST_F(CardFaceFit, EqualWidthsKeepTheScaleAndTheCheckGoesOnUntilTheCellWidens) {
    std::shared_ptr<CardState> state = CreateNow(SwordLevel1);
    ASSERT_NE(state, nullptr);
    CardView& view = *FaceIn(*cardRoot);
    std::vector<engine::Vector3> reported;
    engine::Subscription watch = view.OnRootScaleChanged([&](engine::Vector3 s) { reported.push_back(s); });

    // Equal widths leave the fit open instead of finishing it, which is why the wider cell set
    // later is still noticed.
    Steps(3);
    EXPECT_FALSE(view.IsFitted());
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(state->RootScale(), engine::Vector3::One());
    EXPECT_EQ(view.Root()->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(view.SellingPriceObject()->Parent(), &view.Root()->GetSceneObject());

    cardRoot->GetRectTransform()->SetSizeDelta({300.0f, 420.0f}); // the pickup's larger cell
    Step();
    ASSERT_TRUE(view.IsFitted());
    // The cell is 300 wide and the face 200, so the scale is 300 / 200 = 1.5, the same on all
    // three axes.
    const engine::Vector3 fitted{1.5f, 1.5f, 1.5f};
    EXPECT_EQ(view.Root()->LocalScale(), fitted);
    EXPECT_EQ(reported, std::vector<engine::Vector3>{fitted});
    EXPECT_EQ(state->RootScale(), fitted);
    EXPECT_EQ(view.SellingPriceObject()->Parent(), cardRoot) << "the mark now sits beside the face, unscaled";

    // At this width the ratio would be 1.0 again, but a finished fit is not repeated, so the scale
    // stays at 1.5 and no second report arrives.
    cardRoot->GetRectTransform()->SetSizeDelta({200.0f, 280.0f});
    Step();
    EXPECT_EQ(view.Root()->LocalScale(), fitted) << "fitted once only";
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(CardFaceFit, ARootWithoutWidthSkipsTheFitWithOneLogLine) {
    auto create = Create(SwordLevel1);
    Step();
    ASSERT_TRUE(create.IsDone());
    std::shared_ptr<CardState> state = create.Result();
    CardView& view = *FaceIn(*cardRoot);
    view.Root()->SetSizeDelta({0.0f, 280.0f}); // before the face's first update

    engine::LogCapture capture;
    // Several updates run, yet a single line is logged: the view gives up after the first try
    // instead of warning on each frame.
    Steps(4);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "no width"), 1u);
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_FALSE(view.IsFitted());
    EXPECT_EQ(state->RootScale(), engine::Vector3::One());
    EXPECT_EQ(view.Root()->LocalScale(), engine::Vector3::One());
}

// A view built by hand, its price layout a size-to-content label whose text changed since the last
// layout pass: only a rebuild at once brings its width up to date.
TEST_F(CardFaceFit, WithoutASellingPriceMarkTheFlagDoesNothingAndRebuildsNothing) {
    // Both passes build the same face and differ only in the mark, so any difference in the
    // label's width comes from it.
    for (const bool hasMark : {false, true}) {
        engine::SceneObject& face =
            Cell(hasMark ? "MarkedFace" : "PlainFace", {0.0f, 0.0f}, {200.0f, 280.0f});
        engine::SceneObject& root = engine::SceneObject::CreateUI("Root", &face);
        engine::SceneObject& mark = engine::SceneObject::CreateUI("SellingPrice", &root);
        mark.SetActive(false);
        engine::SceneObject& label = engine::SceneObject::CreateUI("Price", &face);
        auto& price = label.AddComponent<engine::ui::Text>();
        price.SetFontSize(30);
        auto& fitter = label.AddComponent<engine::ui::ContentSizeFitter>();
        fitter.SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
        auto& view = face.AddComponent<CardView>();
        view.SetFields(*root.GetRectTransform(), {}, {}, {&fitter}, hasMark ? &mark : nullptr, nullptr,
                       nullptr, nullptr);
        Step();
        const float before = label.GetRectTransform()->Rect().width;
        price.SetText("123456789");

        view.SetSellingPriceVisible(true);
        // No step runs between the text change and this read, so a new width can only come from
        // SetSellingPriceVisible itself.
        const float after = label.GetRectTransform()->Rect().width;
        if (hasMark) {
            EXPECT_TRUE(mark.ActiveSelf());
            EXPECT_GT(after, before) << "rebuilt at once";
        } else {
            EXPECT_EQ(after, before) << "no rebuild";
        }
    }
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
