#include "game/app/EntryPointBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/di/RootScope.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string> calls;

// A flow that runs until its scope ends.
class StageFlow final : public Orrin::Game::EntryPointBase {
public:
    engine::Task<void> StartAsync(engine::CancellationToken ct) override {
        token = ct;
        calls.push_back("start");
        auto never = engine::WaitUntil([] { return false; }, ct);
        co_await std::move(never);
    }
    void Dispose() override {
        calls.push_back(token.IsCancellationRequested() ? "dispose after cancel" : "dispose");
    }
    engine::CancellationToken token;
};

// A flow with nothing to release writes no Dispose of its own.
class SplashFlow final : public Orrin::Game::EntryPointBase {
public:
    engine::Task<void> StartAsync(engine::CancellationToken) override {
        calls.push_back("splash start");
        co_return;
    }
};

class EntryPointBaseTest : public enginetest::EngineFixture {
protected:
    void SetUp() override { calls.clear(); }
};

// Through the base class alone the container starts the flow after the build and ends it with
// the scope: the token first, then Dispose.
TEST_F(EntryPointBaseTest, AScopeStartsTheFlowOnceBuiltAndDisposesItWhenItEnds) {
    engine::di::RootScope::AddRegistrations(
        [](engine::di::ContainerBuilder& builder) { builder.RegisterEntryPoint<StageFlow>(); });
    engine::di::RootScope::Build();
    EXPECT_TRUE(calls.empty());
    Steps(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    engine::di::RootScope::End();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "dispose after cancel"}));
}

TEST_F(EntryPointBaseTest, AFlowWithoutItsOwnDisposeIsStartedAndEnded) {
    engine::di::RootScope::AddRegistrations(
        [](engine::di::ContainerBuilder& builder) { builder.RegisterEntryPoint<SplashFlow>(); });
    engine::di::Scope& scope = engine::di::RootScope::Build();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"splash start"}));
    engine::di::RootScope::End();
    EXPECT_TRUE(scope.IsDisposed());
}

} // namespace
