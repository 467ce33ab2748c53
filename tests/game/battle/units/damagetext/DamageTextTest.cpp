// Damage numbers in the battle scene: where a number shows and what, its own animation removing
// it, and the factory's one shared load of the number's asset.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UnitSceneRig.h"
#include "engine/assets/Assets.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/battle/units/damagetext/DamageTextDestroyer.h"
#include "game/battle/units/damagetext/DamageTextFactory.h"
#include "game/battle/units/damagetext/DamageTextInitParam.h"
#include "game/battle/units/damagetext/DamageTextPresenter.h"
#include "game/battle/units/damagetext/DamageTextState.h"
#include "game/battle/units/damagetext/DamageTextTemplate.h"
#include "game/battle/units/damagetext/DamageTextView.h"
#include "game/battle/units/damagetext/IDamageTextFactory.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

class DamageNumbers : public unitscene::UnitSceneFixture {
protected:
    DamageNumbers() {
        // A fixed seed makes the random offsets the same on each run, which the comparison of two
        // offsets below depends on.
        engine::Random::SeedShared(20270104);
        OpenUnits([](engine::di::ContainerBuilder& b) {
            // A singleton, so each Factory() call in a test reaches the same object and with it
            // the same shared load.
            b.Register<DamageTextFactory>(engine::di::Lifetime::Singleton).As<IDamageTextFactory>();
        });
    }

    IDamageTextFactory& Factory() { return Resolve<IDamageTextFactory>(); }
    engine::SceneObject& Layer() { return Locator(LocatorType::DamageText).GetSceneObject(); }
    // Lists the live numbers in child order. Children already marked destroyed can still hang on
    // the layer, so they are skipped here.
    std::vector<DamageTextView*> Numbers() {
        std::vector<DamageTextView*> views;
        for (std::size_t i = 0; i < Layer().ChildCount(); ++i) {
            if (auto* view = Layer().Child(i).GetComponent<DamageTextView>();
                view != nullptr && !view->GetSceneObject().IsDestroyed()) {
                views.push_back(view);
            }
        }
        return views;
    }
    // Creates and steps until the task ends (a frame or two for the first load).
    engine::Task<void> CreateNow(int damage, engine::Vector3 at, engine::CancellationToken ct = {}) {
        auto task = Factory().Create(DamageTextInitParam(damage, at), ct);
        // Gives up after 10 frames and returns the task as it is, so callers check IsDone before
        // they rely on the outcome.
        FramesUntil([&task] { return task.IsDone(); }, 10);
        return task;
    }
    // Where a world point lies in the layer's local space.
    engine::Vector3 InLayer(engine::Vector3 world) {
        // A number's position is local to the layer while the hit is a world point; the two can be
        // subtracted only after this conversion.
        return Locator(LocatorType::DamageText).InverseTransformPoint(world);
    }
};

TEST_F(DamageNumbers, ADamageOf37ShowsAsWholeNumberOnTheLayerAtTheHitMovedByAtMost50Across) {
    const engine::Vector3 hit{1.2f, 1.5f, 0.0f};
    auto task = CreateNow(37, hit);
    ASSERT_TRUE(task.IsDone());
    // Throws if the creation failed, so the error itself is reported and not just a missing
    // number.
    task.Result();
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    DamageTextView& view = *numbers[0];
    ASSERT_NE(view.DamageText(), nullptr);
    EXPECT_EQ(view.DamageText()->GetText(), "37");

    // In whole units the offset may be -50 to 49 across and 0 to 29 up.
    const engine::Vector3 offset = view.GetTransform().LocalPosition() - InLayer(hit);
    EXPECT_GE(offset.x, -50.0f);
    EXPECT_LT(offset.x, 50.0f);
    EXPECT_GE(offset.y, 0.0f) << "never below the hit";
    EXPECT_LT(offset.y, 30.0f);
    EXPECT_EQ(offset.x, std::floor(offset.x)) << "whole canvas units";
    EXPECT_EQ(offset.y, std::floor(offset.y));
}

TEST_F(DamageNumbers, TwoHitsInOneFrameMakeTwoNumbersWithTheirOwnOffsets) {
    // This number serves only to load the asset. It is removed again, so that the layer holds just
    // the two made below.
    ASSERT_TRUE(CreateNow(5, {}).IsDone()); // the asset is in
    for (DamageTextView* view : Numbers()) {
        engine::SceneObject::Destroy(view->GetSceneObject());
    }
    Frames(1);
    const engine::Vector3 hit{0.5f, 0.5f, 0.0f};
    auto first = Factory().Create(DamageTextInitParam(12, hit), {});
    auto second = Factory().Create(DamageTextInitParam(27, hit), {});
    // No frame is stepped between the two calls and this check, so both must have finished inside
    // Create.
    ASSERT_TRUE(first.IsDone() && second.IsDone()) << "a loaded asset makes the number at once";
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->DamageText()->GetText(), "12");
    EXPECT_EQ(numbers[1]->DamageText()->GetText(), "27");
    // There are 100 * 30 = 3000 possible offsets and two draws may coincide; the seed settles that
    // they do not.
    EXPECT_NE(numbers[0]->GetTransform().LocalPosition(), numbers[1]->GetTransform().LocalPosition());
}

TEST_F(DamageNumbers, TheNumbersAnimationEndsByDestroyingTheWholeNumber) {
    ASSERT_TRUE(CreateNow(37, {}).IsDone());
    ASSERT_EQ(Numbers().size(), 1u);
    // The reference turns false once the view is destroyed, whereas the raw pointer from Numbers()
    // would dangle.
    engine::Ref<DamageTextView> view = Numbers()[0];
    // Counted at 60 frames a second and checked two frames to either side: a clip of one second,
    // say, would be looked at after 58 and after 62 frames.
    const int framesToEnd = static_cast<int>(std::ceil(DamageTextTemplate::Duration * 60.0f));
    Frames(framesToEnd - 2);
    EXPECT_TRUE(view) << "still showing just before its animation ends";
    Frames(4);
    EXPECT_FALSE(view) << "the animation's last event removes the number";
    EXPECT_TRUE(Numbers().empty());
}

TEST(DamageTextFormat, ShowsWholeNumbers) {
    EXPECT_EQ(DamageTextView::FormatDamage(37.0f), "37");
    EXPECT_EQ(DamageTextView::FormatDamage(0.0f), "0");
    EXPECT_EQ(DamageTextView::FormatDamage(1250.0f), "1250");
    EXPECT_EQ(DamageTextView::FormatDamage(37.25f), "37") << "no decimals, whatever the float holds";
}

TEST(DamageTextAsset, EveryClipOfTheNumberEndsWithTheDestroyEvent) {
    // Inspects the animation as plain data, with no scene or clock. The number is removed by its
    // clip's event alone in these tests, so a state without it would leave its number standing on
    // the layer.
    const engine::AnimatorController controller = DamageTextTemplate::Animation();
    ASSERT_FALSE(controller.layers.empty());
    for (const engine::AnimatorLayer& layer : controller.layers) {
        ASSERT_FALSE(layer.states.empty());
        for (const engine::AnimatorState& state : layer.states) {
            // A looping clip has no end at which to remove the number.
            EXPECT_FALSE(state.clip.loop) << state.name;
            ASSERT_FALSE(state.clip.events.empty()) << state.name;
            EXPECT_EQ(state.clip.events.back().name, DamageTextDestroyer::DestroyEvent) << state.name;
            // An event placed earlier would cut the animation short.
            EXPECT_FLOAT_EQ(state.clip.events.back().time, state.clip.duration) << state.name;
        }
    }
}

TEST_F(DamageNumbers, ADestroyerWithoutTargetDoesNothing) {
    engine::SceneObject& object = engine::SceneObject::Create("Loose");
    auto& destroyer = object.AddComponent<DamageTextDestroyer>();
    // No target has been set. The frame stepped afterwards gives a destruction, had one been
    // requested, time to show.
    destroyer.DestroyTarget();
    Frames(1);
    EXPECT_FALSE(object.IsDestroyed());
}

TEST_F(DamageNumbers, ACallerThatGivesUpDoesNotSpoilTheLoadItSharesWithTheNextNumber) {
    // Three frames of delay keep the load running while both callers join it and the first one
    // leaves.
    engine::Assets::SetLatencyFrames(3);
    engine::CancellationTokenSource caller;
    auto first = Factory().Create(DamageTextInitParam(9, {}), caller.Token());
    auto second = Factory().Create(DamageTextInitParam(11, {}), {}); // joins the running load
    Frames(1);
    caller.Cancel();
    Frames(1);
    // Two of the three frames have passed: enough for the first task to see its cancellation, too
    // few for the load to finish.
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_FALSE(second.IsDone()) << "the load runs on under the factory's token";

    FramesUntil([&second] { return second.IsDone(); }, 10);
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.IsFaulted());
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u) << "nothing was made for the caller that gave up";
    EXPECT_EQ(numbers[0]->DamageText()->GetText(), "11");
}

TEST_F(DamageNumbers, AFailedLoadFailsTheTaskAndIsForgottenSoTheNextNumberLoadsAgain) {
    // Replaces the loader behind the number's real address with one that yields a null asset,
    // which makes the load fail.
    engine::Assets::RegisterCode(std::string(DamageTextTemplate::Address), "template",
                                 [] { return std::shared_ptr<engine::Asset>(); });
    engine::LogCapture capture;
    auto failed = CreateNow(9, {});
    ASSERT_TRUE(failed.IsDone());
    EXPECT_TRUE(failed.IsFaulted());
    // The failure reaches whoever asks for the result, as the engine's own error type.
    EXPECT_THROW(failed.Result(), engine::Error);
    EXPECT_TRUE(Numbers().empty());

    // Puts the real template back. If the factory had kept the failed load, the next Create would
    // fail with it in spite of this.
    DamageTextTemplate::Register();
    auto retried = CreateNow(14, {});
    ASSERT_TRUE(retried.IsDone());
    EXPECT_FALSE(retried.IsFaulted());
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers()[0]->DamageText()->GetText(), "14");
}

TEST_F(DamageNumbers, AnEndedFactoryRefusesNewNumbers) {
    // The test needs the concrete type in order to dispose it. The cast to a reference throws if
    // the interface is ever bound to another class.
    auto& factory = dynamic_cast<DamageTextFactory&>(Factory());
    factory.Dispose();
    auto refused = factory.Create(DamageTextInitParam(3, {}), {});
    // Finished without a single frame stepped, and as canceled rather than faulted, so reading it
    // as a load error would be wrong.
    ASSERT_TRUE(refused.IsDone());
    EXPECT_TRUE(refused.IsCanceled());
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
