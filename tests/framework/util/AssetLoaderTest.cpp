/*
 * Checks how AssetLoader shares, keeps and retries loads by name. RegisterProbe supplies an asset
 * whose factory counts its calls in made, and Assets::HandleCount shows how many handles the
 * catalogue has out, so a duplicate load is visible in two ways. Requests are issued first and a
 * Step then lets pending loads finish, which makes the in-flight state testable. Failures are read
 * from the task through ExpectFault.
 */
#include "framework/util/AssetLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Assets;
using engine::LogCapture;
using engine::LogLevel;
using KestrelFramework::Fw::AssetConversionError;
using KestrelFramework::Fw::AssetLoader;

// Two unrelated asset types: a Probe cannot be converted to Other, but either converts to
// engine::Asset.
struct Probe : engine::Asset {};
struct Other : engine::Asset {};

class AssetLoaderTest : public enginetest::EngineFixture {
protected:
    // A code asset whose factory counts the loads the catalogue makes.
    void RegisterProbe(const std::string& address) {
        // The factory captures the fixture, so it must not run after the test's fixture has gone.
        Assets::RegisterCode(address, "probe", [this] {
            ++made;
            return std::make_shared<Probe>();
        });
    }

    // E comes first so that callers name only the error type and T is deduced from the task.
    // Result throws the stored error, and its text is returned for further checks. A different
    // exception adds a failure and gives an empty string.
    template <class E, class T> static std::string ExpectFault(engine::Task<T>& task) {
        EXPECT_TRUE(task.IsFaulted());
        try {
            task.Result();
        } catch (const E& error) {
            return error.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "another error: " << error.what();
        }
        return {};
    }

    AssetLoader loader;
    int made = 0;
};

TEST_F(AssetLoaderTest, ConcurrentRequestsForOneNameShareOneLoad) {
    RegisterProbe("probe/shared");
    auto first = loader.LoadAsync<Probe>("probe/shared");
    auto second = loader.LoadAsync<Probe>("probe/shared");
    // Even a registered code asset is not ready within the call; both requests are still waiting
    // on the same load when the frame runs.
    EXPECT_FALSE(first.IsDone());
    Step();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Assets::HandleCount("probe/shared"), 1);
}

TEST_F(AssetLoaderTest, LoadAfterAFinishedPreloadCompletesAtOnce) {
    RegisterProbe("probe/early");
    loader.Preload<Probe>("probe/early");
    loader.Preload<Probe>("probe/early");
    // True before the Step, so a name counts as cached from the moment its load is requested, not
    // once it has finished.
    EXPECT_TRUE(loader.IsCached("probe/early"));
    Step();
    EXPECT_EQ(made, 1);

    auto load = loader.LoadAsync<Probe>("probe/early");
    // No frame has run since the request, so the task must be complete on return, with no second
    // factory call.
    ASSERT_TRUE(load.IsDone());
    EXPECT_NE(load.Result(), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Assets::HandleCount("probe/early"), 1);
}

TEST_F(AssetLoaderTest, ATypeMismatchFailsOnlyThatRequest) {
    RegisterProbe("probe/typed");
    loader.Preload<Probe>("probe/typed");
    // Both requests join the load started by the preload. The mismatch is found per request, when
    // the result is converted, so the other task still gets its asset.
    auto wrong = loader.LoadAsync<Other>("probe/typed");
    auto right = loader.LoadAsync<Probe>("probe/typed");
    Step();
    std::string text = ExpectFault<AssetConversionError>(wrong);
    EXPECT_NE(text.find("'probe/typed'"), std::string::npos) << text;
    EXPECT_NE(text.find("Other"), std::string::npos) << text;
    ASSERT_TRUE(right.IsDone());
    EXPECT_NE(right.Result(), nullptr);

    // The cached load stays, so a base type still converts without another load.
    auto base = loader.LoadAsync<engine::Asset>("probe/typed");
    ASSERT_TRUE(base.IsDone());
    EXPECT_EQ(base.Result(), right.Result());
    EXPECT_EQ(made, 1);
}

TEST_F(AssetLoaderTest, AFailedLoadFailsItsAwaitersAndTheNextRequestLoadsAgain) {
    // Nothing is registered under this name yet, so the shared load fails and both waiting tasks
    // carry the error.
    auto first = loader.LoadAsync<Probe>("probe/late");
    auto second = loader.LoadAsync<Probe>("probe/late");
    Step();
    EXPECT_NE(ExpectFault<engine::AssetLoadError>(first).find("probe/late"), std::string::npos);
    ExpectFault<engine::AssetLoadError>(second);

    // Once the name is registered the same loader succeeds, so the failed load was not kept. made
    // is 1 because the first attempt never reached a factory.
    RegisterProbe("probe/late");
    auto retry = loader.LoadAsync<Probe>("probe/late");
    Step();
    ASSERT_TRUE(retry.IsDone());
    EXPECT_NE(retry.Result(), nullptr);
    EXPECT_EQ(made, 1);
}

TEST_F(AssetLoaderTest, AFailedPreloadIsLoggedOnceAndRetriedByTheNextRequest) {
    LogCapture capture;
    loader.Preload<Probe>("probe/missing");
    Step();
    EXPECT_EQ(capture.Count(LogLevel::Error, "preloading 'probe/missing' failed"), 1u);

    // The retry may ask for another type: the failed load decided nothing.
    Assets::RegisterCode("probe/missing", "other", [] { return std::make_shared<Other>(); });
    auto retry = loader.LoadAsync<Other>("probe/missing");
    Step();
    ASSERT_TRUE(retry.IsDone());
    EXPECT_NE(retry.Result(), nullptr);
    // Counts errors of all texts, so the retry must not have logged one either.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(AssetLoaderTest, AnAwaitedLoadOutlivesItsLoader) {
    RegisterProbe("probe/orphan");
    auto loaderOfScreen = std::make_unique<AssetLoader>();
    auto load = loaderOfScreen->LoadAsync<Probe>("probe/orphan");
    // The loader is destroyed while the load is still pending. The task must still finish with its
    // asset, and the handle stays counted afterwards.
    loaderOfScreen.reset();
    Step();
    ASSERT_TRUE(load.IsDone());
    EXPECT_NE(load.Result(), nullptr);
    EXPECT_EQ(Assets::HandleCount("probe/orphan"), 1);
}

TEST_F(AssetLoaderTest, TheUntypedFormsLoadObjectTemplates) {
    Assets::RegisterTemplate("units/probe", [](engine::TemplateContext& context) -> engine::SceneObject& {
        return context.CreateRoot("Probe");
    });
    loader.Preload("units/probe");
    auto load = loader.LoadAsync("units/probe");
    Step();
    ASSERT_TRUE(load.IsDone());
    EXPECT_NE(load.Result(), nullptr);
    // The preload and the request share one handle, just as in the typed form.
    EXPECT_EQ(Assets::HandleCount("units/probe"), 1);

    RegisterProbe("probe/not-a-template");
    auto wrong = loader.LoadAsync("probe/not-a-template");
    Step();
    // The error here is AssetLoadError, not the AssetConversionError that a mismatched request
    // gets when it joins a load of another type.
    ExpectFault<engine::AssetLoadError>(wrong);
}

} // namespace
