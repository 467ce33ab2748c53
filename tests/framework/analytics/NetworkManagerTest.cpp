/*
 * Checks the manager that pings a primary address in cycles, falls back to a secondary one, and
 * derives connection state and ping figures from the results. Initialize starts the first ping at
 * once, and frames then drive the waiting, the time-out and the pause between cycles, all in
 * scaled time. A cycle adds one entry to the short measured history, 0 if nothing answered, while
 * the confirmed history takes answered cycles only. Most tests script the outcomes with a fake
 * pinger. The last two run the local pinger, which answers on the frame clock.
 */
#include "framework/analytics/NetworkManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/analytics/LocalPinger.h"
#include "framework/core/Context.h"
#include "support/EngineFixture.h"

namespace {

namespace Fw = KestrelFramework::Fw;

// Each ping's outcome comes from `script` (address, index of the ping): answered at once with a
// time (-1: failed), or left pending until a test settles it through `pending`.
class FakePinger final : public Fw::IPinger {
public:
    struct Outcome {
        bool done;
        int time;
    };
    // Shared between the test and the operation handed to the manager, so a test can settle a ping
    // while the manager is still waiting for it.
    struct State {
        bool done = false;
        int time = -1;
    };
    class Op final : public Operation {
    public:
        explicit Op(std::shared_ptr<State> state) : state_(std::move(state)) {}
        bool IsDone() const override { return state_->done; }
        // Gives -1 until the ping is done, whatever the state already holds, so a pending ping
        // cannot pass on a time early.
        int Time() const override { return state_->done ? state_->time : -1; }

    private:
        std::shared_ptr<State> state_;
    };

    // By default each ping stays pending, so a test that sets no script sees time-outs or settles
    // pings by hand.
    std::function<Outcome(const std::string&, int)> script = [](const std::string&, int) {
        return Outcome{false, -1};
    };
    std::vector<std::string> addresses;
    std::vector<std::shared_ptr<State>> pings;

    std::unique_ptr<Operation> StartPing(const std::string& address) override {
        // The script runs before the address is recorded, so the index counts from 0 and a
        // PrimaryCount call inside the script sees earlier pings only.
        const Outcome outcome = script(address, static_cast<int>(addresses.size()));
        addresses.push_back(address);
        auto state = std::make_shared<State>();
        state->done = outcome.done;
        state->time = outcome.time;
        pings.push_back(state);
        return std::make_unique<Op>(state);
    }
    int PrimaryCount() const {
        int count = 0;
        for (const auto& address : addresses) {
            count += address == Fw::NetworkManager::kPrimaryTarget ? 1 : 0;
        }
        return count;
    }
};

class NetworkManagerTest : public enginetest::EngineFixture {
protected:
    NetworkManagerTest() {
        context = &engine::SceneObject::Create("Context", nullptr, false).AddComponent<Fw::Context>();
        manager = &engine::SceneObject::Create("NetworkManager").AddComponent<Fw::NetworkManager>();
    }
    void Start(std::shared_ptr<Fw::IPinger> pinger) {
        // The pinger has to be set first, because Initialize already sends a ping with it.
        manager->SetPinger(std::move(pinger));
        manager->Initialize(*context);
    }
    // Frames of 1/64 s until `done` holds (at most `limit` frames).
    void StepUntil(const std::function<bool()>& done, int limit = 64 * 60) {
        // The condition is checked before each step, so one that already holds costs no frame and
        // time does not run past the moment it became true.
        for (int frame = 0; frame < limit && !done(); ++frame) {
            Step(kFrame64);
        }
        // Ends only this helper on failure; the calling test goes on with its next line.
        ASSERT_TRUE(done()) << "not reached within " << limit << " frames";
    }
    static std::vector<float> Items(const Fw::BoundedQueue<float>& queue) {
        return std::vector<float>(queue.begin(), queue.end());
    }

    Fw::Context* context = nullptr;
    Fw::NetworkManager* manager = nullptr;
};

TEST_F(NetworkManagerTest, BeforeTheFirstCycleBothFiguresAreMinusOneAndNothingIsConnected) {
    auto pinger = std::make_shared<FakePinger>();
    Start(pinger);
    EXPECT_FALSE(manager->IsNetworkConnected());
    EXPECT_FLOAT_EQ(manager->ConfirmedPing(), -1.0f);
    EXPECT_FLOAT_EQ(manager->MeasuredPing(), -1.0f);
    EXPECT_FALSE(manager->IsNetworkPersistent());
    // One ping is already out although no frame has run.
    EXPECT_EQ(pinger->addresses, (std::vector<std::string>{std::string(Fw::NetworkManager::kPrimaryTarget)}));
}

TEST_F(NetworkManagerTest, AnsweredCyclesFillBothHistoriesAndUnansweredOnesOnlyTheMeasuredOne) {
    auto pinger = std::make_shared<FakePinger>();
    // Five answered cycles of 10..50 ms, then nothing answers any more.
    pinger->script = [pinger = pinger.get()](const std::string& address, int) {
        // Counts the primary pings before this one: the first gives 0 and 10 ms, the fifth gives 4
        // and 50 ms, and from the sixth on nothing answers.
        const int cycle = pinger->PrimaryCount();
        if (address == Fw::NetworkManager::kPrimaryTarget && cycle < 5) {
            return FakePinger::Outcome{true, (cycle + 1) * 10};
        }
        return FakePinger::Outcome{false, -1};
    };
    Start(pinger);
    StepUntil([&] { return manager->ConfirmedPings().Count() == 5; });
    EXPECT_TRUE(manager->IsNetworkConnected());
    // The measured history keeps the newest three entries, so 10 and 20 have dropped out while the
    // confirmed one still holds all five.
    EXPECT_EQ(Items(manager->MeasuredPings()), (std::vector<float>{30.0f, 40.0f, 50.0f}));
    EXPECT_FLOAT_EQ(manager->ConfirmedPing(), 30.0f);
    // Ping agrees with the confirmed figure here. The measured entries 30, 40 and 50 centre on 40,
    // so the two sources can be told apart.
    EXPECT_FLOAT_EQ(manager->Ping(), 30.0f);
    EXPECT_TRUE(manager->IsNetworkPersistent());

    // Three cycles in which both addresses time out.
    StepUntil([&] { return Items(manager->MeasuredPings()) == std::vector<float>{0.0f, 0.0f, 0.0f}; });
    EXPECT_FALSE(manager->IsNetworkConnected());
    EXPECT_FLOAT_EQ(manager->MeasuredPing(), 0.0f);
    EXPECT_FALSE(manager->IsNetworkPersistent());
    // Unanswered cycles leave this history alone, so the confirmed figure stays at 30 even with
    // the network gone.
    EXPECT_EQ(Items(manager->ConfirmedPings()), (std::vector<float>{10.0f, 20.0f, 30.0f, 40.0f, 50.0f}));
    EXPECT_FLOAT_EQ(manager->ConfirmedPing(), 30.0f);
}

TEST_F(NetworkManagerTest, APrimaryTimeOutAfterFourScaledSecondsFallsBackToTheSecondary) {
    auto pinger = std::make_shared<FakePinger>();
    pinger->script = [](const std::string& address, int) {
        return address == Fw::NetworkManager::kSecondaryTarget ? FakePinger::Outcome{true, 25}
                                                               : FakePinger::Outcome{false, -1};
    };
    Start(pinger);
    // 1/64 is exact in binary, so the clock lands on exactly 4.0 after 256 frames without
    // rounding.
    StepUntil([&] { return engine::Time::TimeSinceStart() >= 4.0f; });
    EXPECT_EQ(pinger->addresses.size(), 1u) << "still waiting at exactly 4 s";
    StepUntil([&] { return pinger->addresses.size() == 2; });
    // The time-out needs more than four seconds to have passed, so the fallback comes in a later
    // frame than the one at exactly 4 s.
    EXPECT_GT(engine::Time::TimeSinceStart(), 4.0f);
    EXPECT_EQ(pinger->addresses[1], Fw::NetworkManager::kSecondaryTarget);
    // A single entry: the primary's time-out adds none of its own, since the cycle counts as
    // answered by the secondary.
    EXPECT_EQ(Items(manager->MeasuredPings()), (std::vector<float>{25.0f}));
    EXPECT_EQ(Items(manager->ConfirmedPings()), (std::vector<float>{25.0f}));
    EXPECT_TRUE(manager->IsNetworkConnected());
}

TEST_F(NetworkManagerTest, AFailedPrimaryGoesToTheSecondaryAtOnceAndAFailedSecondaryCountsAsNoAnswer) {
    auto pinger = std::make_shared<FakePinger>();
    // Done with a time of -1 means the ping failed, as opposed to one still waiting.
    pinger->script = [](const std::string&, int) { return FakePinger::Outcome{true, -1}; };
    Start(pinger);
    // Both pings happen inside Start: a failed primary ends its wait at once and does not sit out
    // the time-out.
    EXPECT_EQ(pinger->addresses.size(), 2u);
    // Two failed pings still make one cycle and therefore one 0.
    EXPECT_EQ(Items(manager->MeasuredPings()), (std::vector<float>{0.0f}));
    EXPECT_EQ(manager->ConfirmedPings().Count(), 0);
    EXPECT_FALSE(manager->IsNetworkConnected());
}

TEST_F(NetworkManagerTest, AZeroMillisecondAnswerIsConnectedButLooksLikeNoAnswerInTheMeasuredFigure) {
    auto pinger = std::make_shared<FakePinger>();
    pinger->script = [](const std::string&, int) { return FakePinger::Outcome{true, 0}; };
    Start(pinger);
    EXPECT_TRUE(manager->IsNetworkConnected());
    // Zero is a valid time here, since failure is -1, so the answer is kept as confirmed.
    EXPECT_EQ(Items(manager->ConfirmedPings()), (std::vector<float>{0.0f}));
    EXPECT_FLOAT_EQ(manager->MeasuredPing(), 0.0f);
    // The measured figure is 0 just as after an unanswered cycle, and the persistence check cannot
    // tell the two apart.
    EXPECT_FALSE(manager->IsNetworkPersistent());
}

TEST_F(NetworkManagerTest, AtTimeScaleZeroNeitherTheTimeOutNorThePauseRunsOutButAnAnswerEndsTheWait) {
    auto pinger = std::make_shared<FakePinger>();
    // Set before Start, so that no scaled time passes in the first wait.
    engine::Time::SetTimeScale(0.0f);
    Start(pinger);
    Steps(64 * 10, kFrame64);
    EXPECT_EQ(pinger->addresses.size(), 1u);
    // Both fields are set before the next frame, so the manager sees the finished ping together
    // with its time.
    pinger->pings[0]->done = true;
    pinger->pings[0]->time = 33;
    Step(kFrame64);
    // The wait looks at the ping in each frame, even when scaled time stands still.
    EXPECT_EQ(Items(manager->MeasuredPings()), (std::vector<float>{33.0f}));
    Steps(64 * 10, kFrame64);
    EXPECT_EQ(pinger->addresses.size(), 1u) << "the one-second pause stands still at scale 0";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(NetworkManagerTest, DeactivatingTheObjectEndsTheRoutine) {
    auto pinger = std::make_shared<FakePinger>();
    pinger->script = [](const std::string&, int) { return FakePinger::Outcome{true, 12}; };
    Start(pinger);
    // The first cycle was answered inside Start, so the routine is in its pause at this point.
    manager->GetSceneObject().SetActive(false);
    // Five seconds leave room for several more cycles if the routine were still running.
    Steps(64 * 5, kFrame64);
    EXPECT_EQ(pinger->addresses.size(), 1u);
}

// The stand-in opens nothing: it answers on the frame clock after its configured time.
TEST_F(NetworkManagerTest, TheLocalPingerAnswersAfterItsTimeOnTheFrameClock) {
    Fw::LocalPinger pinger(0.25f);
    auto ping = pinger.StartPing(std::string(Fw::NetworkManager::kPrimaryTarget));
    // 0.25 s is 16 frames, so after 15 the ping is still open.
    Steps(15, kFrame64);
    EXPECT_FALSE(ping->IsDone());
    EXPECT_EQ(ping->Time(), -1);
    Step(kFrame64);
    EXPECT_TRUE(ping->IsDone());
    // The configured seconds come back as whole milliseconds: 0.25 s gives 250.
    EXPECT_EQ(ping->Time(), 250);
    pinger.SetReachable(false);
    auto failed = pinger.StartPing(std::string(Fw::NetworkManager::kPrimaryTarget));
    // An unreachable ping takes its full time as well, and only then ends with -1.
    Steps(16, kFrame64);
    EXPECT_TRUE(failed->IsDone());
    EXPECT_EQ(failed->Time(), -1);
}

TEST_F(NetworkManagerTest, CyclesWithTheLocalPingerReachAndLoseTheNetwork) {
    auto pinger = std::make_shared<Fw::LocalPinger>(0.125f);
    Start(pinger);
    // Stops in the frame that confirms the second cycle, before the next ping goes out, so the
    // change below affects the whole third cycle.
    StepUntil([&] { return manager->ConfirmedPings().Count() == 2; });
    EXPECT_TRUE(manager->IsNetworkConnected());
    EXPECT_FLOAT_EQ(manager->ConfirmedPing(), 125.0f);
    pinger->SetReachable(false);
    StepUntil([&] { return !manager->IsNetworkConnected(); });
    // Two answered cycles and one failed one: the failure is measured but not confirmed, so the
    // confirmed figure stays at 125.
    EXPECT_EQ(manager->MeasuredPings().Count(), 3);
    EXPECT_FLOAT_EQ(manager->ConfirmedPing(), 125.0f);
}

} // namespace
