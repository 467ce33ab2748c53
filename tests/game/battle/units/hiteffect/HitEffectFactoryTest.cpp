/*
 * Checks how the hit effect factory loads, shares and gives up effect templates. RegisterCounted
 * publishes the real template under a separate address and counts its loads, which tells a kept
 * template from a fresh load. Create finishes before it returns, so the tests inspect its result
 * at once, without stepping frames. The number of children on the effect layer shows how many
 * effects really exist after a success, a failure or a refusal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/units/hiteffect/HitEffectTestSupport.h"

namespace hiteffecttest {
namespace {

// Differs from HitEffectTemplate::Address, which the base fixture has already registered with no
// counter.
constexpr const char* CountedAddress = "test/CountedHitEffect";

class HitEffectFactoryTest : public HitEffectFixture {
protected:
    // The effect's template under an address of its own that counts how often it is loaded.
    void RegisterCounted(const std::string& address = CountedAddress) {
        // The loader writes to loads through this, so the registration must not be used after the
        // fixture is gone.
        engine::Assets::RegisterCode(address, "template", [this] {
            ++loads;
            return std::make_shared<engine::ObjectTemplate>(&HitEffectTemplate::Build);
        });
    }
    // Effects are created as children of this locator's object, so its child count is the number
    // of effects alive.
    engine::SceneObject& EffectLayer() { return Locator(LocatorType::Effect).GetSceneObject(); }

    int loads = 0;
};

TEST_F(HitEffectFactoryTest, TwoHitsInOneFrameLoadTheAssetOnceAndBothShowAtOnce) {
    RegisterCounted();
    auto first = factory->Create(Param(CanvasPoint(100.0f, 300.0f), CountedAddress), {});
    auto second = factory->Create(Param(CanvasPoint(-100.0f, 200.0f), CountedAddress), {});
    // Complete on return: the load is synchronous.
    ASSERT_TRUE(first.IsDone() && !first.IsFaulted());
    ASSERT_TRUE(second.IsDone() && !second.IsFaulted());
    EXPECT_EQ(loads, 1);
    const auto a = first.Result();
    const auto b = second.Result();
    ASSERT_TRUE(a.View && b.View && a.State && b.State);
    // The template is shared but the views are not: each hit gets an instance of its own.
    EXPECT_NE(a.View.Get(), b.View.Get());
    EXPECT_EQ(EffectLayer().ChildCount(), 2u);
}

// The art belongs to the template the factory keeps, not to each burst: once a burst has gone the
// next one finds it still drawn, and no burst takes a load of its own.
TEST_F(HitEffectFactoryTest, TheArtOutlivesEachBurstAndIsLoadedOnceForAll) {
    RegisterCounted();
    const std::string_view art[] = {HitEffectTemplate::RingSprite, HitEffectTemplate::BurstSprite,
                                    HitEffectTemplate::SparkSprite};
    // The second pass is the real check, as it creates a burst after the first one has been
    // destroyed.
    for (int hit = 0; hit < 2; ++hit) {
        SCOPED_TRACE(hit);
        auto created = factory->Create(Param(CanvasPoint(0.0f, 0.0f), CountedAddress), {});
        ASSERT_TRUE(created.IsDone() && !created.IsFaulted());
        engine::SceneObject::Destroy(created.Result().View->GetSceneObject());
        // The children are counted after a step, when the destroyed burst has left the layer.
        Step();
        ASSERT_EQ(EffectLayer().ChildCount(), 0u);
        for (std::string_view address : art) {
            EXPECT_TRUE(engine::Assets::IsLoaded(address)) << address;
            // A count of 1 with no burst alive rules out two mistakes: 0 would mean the art went
            // with the burst, and 2 on the second pass that a burst had added a handle and kept
            // it.
            EXPECT_EQ(engine::Assets::HandleCount(address), 1) << address;
        }
    }
}

TEST_F(HitEffectFactoryTest, AFailedLoadFailsThatHitAndIsForgottenSoTheNextHitLoadsAgain) {
    const std::string address = "test/NotYetThere";
    // Capturing has to begin before Create, because the load fails and logs inside that call.
    engine::LogCapture log;
    auto failed = factory->Create(Param(CanvasPoint(0.0f, 0.0f), address), {});
    ASSERT_TRUE(failed.IsFaulted());
    // A failed load counts as a fault, not as a cancellation, which is how a disposed factory
    // answers.
    EXPECT_FALSE(failed.IsCanceled());
    EXPECT_THROW(failed.Result(), engine::Error);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, address), 1u);
    EXPECT_EQ(EffectLayer().ChildCount(), 0u);

    // The same address now gets a loader. Had the factory remembered the failure, this second
    // Create would fault too and loads would stay 0.
    RegisterCounted(address);
    auto retried = factory->Create(Param(CanvasPoint(0.0f, 0.0f), address), {});
    ASSERT_TRUE(retried.IsDone() && !retried.IsFaulted());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(EffectLayer().ChildCount(), 1u);
}

TEST_F(HitEffectFactoryTest, TheCallersTokenIsNotUsed) {
    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // The token is cancelled before the call, so a factory that looked at it could not return a
    // finished view.
    auto create = factory->Create(Param(CanvasPoint(0.0f, 0.0f)), cancelled.Token());
    ASSERT_TRUE(create.IsDone() && !create.IsFaulted());
    EXPECT_TRUE(create.Result().View);
}

TEST_F(HitEffectFactoryTest, ItsEndRefusesLaterHits) {
    // Dispose is reached through the concrete class; the reference cast throws if the resolved
    // factory is of another type.
    dynamic_cast<HitEffectFactory&>(*factory).Dispose();
    auto refused = factory->Create(Param(CanvasPoint(0.0f, 0.0f)), {});
    EXPECT_TRUE(refused.IsCanceled());
    EXPECT_EQ(EffectLayer().ChildCount(), 0u);
}

} // namespace
} // namespace hiteffecttest
