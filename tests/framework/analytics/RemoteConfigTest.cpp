/*
 * Checks how remote configuration starts, fails, updates and answers typed reads, using a fake
 * client and a client that reads a local JSON file. A boot lists the managers, and the start waits
 * for the Firebase dependency answer, which arrives on a later Step; then it fetches, activates
 * and opens the getters. Until that start succeeds the getters answer none, whereas afterwards an
 * unknown key answers an empty or zero value. The tests keep shared handles to the clients so they
 * can change server data or announce updates while the manager is using them.
 */
#include "framework/analytics/RemoteConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "framework/analytics/FirebaseApp.h"
#include "framework/analytics/FirebaseError.h"
#include "framework/analytics/LocalRemoteConfigClient.h"
#include "support/AnalyticsTestSupport.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::LogLevel;
using UpdateError = Fw::RemoteConfigClient::UpdateError;
using State = Fw::RemoteConfig::RemoteConfigState;

// Serves `values` after a fetch and an activation; a set `fetchError` faults the fetch.
class FakeRemoteConfigClient final : public Fw::RemoteConfigClient {
public:
    // Values move from server to fetched to active, and GetValue reads the last map alone. A value
    // that was fetched but not activated therefore stays invisible, which lets the tests tell the
    // two steps apart.
    std::map<std::string, std::string> server;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    std::optional<std::pair<int, std::string>> fetchError;
    std::vector<double> fetchExpirations;
    int activations = 0;
    engine::Callback<UpdateError> updates;

    engine::Task<void> FetchAsync(double cacheExpirationSeconds) override {
        // Recorded before the possible throw, so a fetch that fails is still counted as an
        // attempt.
        fetchExpirations.push_back(cacheExpirationSeconds);
        if (fetchError) {
            // Thrown inside a coroutine, so the error travels in the returned task and reaches the
            // manager when it awaits the fetch.
            throw Fw::FirebaseError(fetchError->first, fetchError->second);
        }
        fetched = server;
        co_return;
    }
    engine::Task<bool> ActivateAsync() override {
        ++activations;
        active = fetched;
        co_return true;
    }
    engine::Subscription SubscribeConfigUpdate(UpdateHandler handler) override {
        return updates.Add(std::move(handler));
    }
    Fw::RemoteConfigValue GetValue(const std::string& key) const override {
        auto found = active.find(key);
        // An absent key yields a default-constructed value rather than an error; the typed
        // defaults for missing keys come from this.
        return found == active.end() ? Fw::RemoteConfigValue() : Fw::RemoteConfigValue(found->second);
    }
};

class RemoteConfigTest : public analyticstest::ContextFixture {
protected:
    // Has to run before StartUp, because the boot works from the managers listed here. Passing
    // false for withFirebase leaves out the manager that the remote configuration waits for.
    void List(bool withFirebase, std::shared_ptr<Fw::RemoteConfigClient> client) {
        if (withFirebase) {
            AddManager<Fw::FirebaseApp>("firebase",
                                        [this](Fw::FirebaseApp& app) { app.SetClient(firebase); });
        }
        AddManager<Fw::RemoteConfig>("remote",
                                     [client](Fw::RemoteConfig& config) { config.SetClient(client); });
    }
    // Returns as soon as the boot is over, when the configuration's own start may still be
    // pending; tests step afterwards to let the dependency answer through.
    Fw::RemoteConfig& StartUp() {
        Fw::Context& context = Boot();
        Fw::RemoteConfig* config = context.RemoteConfig();
        EXPECT_NE(config, nullptr);
        return *config;
    }

    std::shared_ptr<analyticstest::FakeFirebaseClient> firebase =
        std::make_shared<analyticstest::FakeFirebaseClient>();
    std::shared_ptr<FakeRemoteConfigClient> client = std::make_shared<FakeRemoteConfigClient>();
};

TEST_F(RemoteConfigTest, WithFirebaseAvailableItFetchesFromTheServerActivatesAndAnswersTypedReads) {
    client->server = {{"flag", "true"}, {"count", "42"}, {"ratio", "0.25"}, {"name", "Quillon"}};
    List(true, client);
    Fw::RemoteConfig& config = StartUp();
    EXPECT_FALSE(config.IsReady());
    Step(); // the dependency check's answer reaches the main thread
    EXPECT_EQ(config.State(), State::Initialized);
    EXPECT_TRUE(config.IsReady());
    EXPECT_TRUE(config.IsInitialized());
    EXPECT_TRUE(config.IsValid());
    // An expiration of zero asks the service to accept no cached values, so the start reads fresh
    // ones.
    EXPECT_EQ(client->fetchExpirations, (std::vector<double>{0.0}));
    EXPECT_EQ(config.GetBool("flag"), true);
    EXPECT_EQ(config.GetLong("count"), 42);
    EXPECT_EQ(config.GetDouble("ratio"), 0.25);
    EXPECT_EQ(config.GetString("name"), "Quillon");
    EXPECT_EQ(config.GetByteArray("name"), (std::vector<std::uint8_t>{'Q', 'u', 'i', 'l', 'l', 'o', 'n'}));
    // An unknown key reads the service's empty value, not none.
    EXPECT_EQ(config.GetString("missing"), "");
    EXPECT_EQ(config.GetLong("missing"), 0);
    EXPECT_EQ(config.GetBool("missing"), false);
}

TEST_F(RemoteConfigTest, BeforeTheStartHasEndedEveryReadAnswersNone) {
    // Holds the dependency answer back, so the start stays pending for as many frames as the test
    // wants.
    firebase->answerAtOnce = false;
    client->server = {{"count", "42"}};
    List(true, client);
    Fw::RemoteConfig& config = StartUp();
    Steps(3);
    EXPECT_EQ(config.State(), State::None);
    EXPECT_FALSE(config.IsReady());
    // None means that the configuration cannot answer yet. It differs from the empty string or
    // zero that an unknown key gives after a successful start.
    EXPECT_EQ(config.GetString("count"), std::nullopt);
    EXPECT_EQ(config.GetLong("count"), std::nullopt);
    EXPECT_EQ(config.GetBool("count"), std::nullopt);
    EXPECT_EQ(config.GetDouble("count"), std::nullopt);
    EXPECT_EQ(config.GetByteArray("count"), std::nullopt);
    // The answer alone is not enough: it takes the following Step to reach the manager and let the
    // fetch and activation run.
    firebase->Answer();
    Step();
    EXPECT_EQ(config.GetLong("count"), 42);
}

TEST_F(RemoteConfigTest, FirebaseUnavailableEndsInFailureWithoutAnErrorOfItsOwn) {
    firebase->status = Fw::FirebaseClient::DependencyStatus::UnavailableOther;
    List(true, client);
    engine::LogCapture capture;
    Fw::RemoteConfig& config = StartUp();
    Step();
    EXPECT_EQ(config.State(), State::InitializeFailed);
    // Ready means that the start has ended, whatever the outcome; valid means that it succeeded.
    // Code that waits for readiness must therefore still check validity before relying on values.
    EXPECT_TRUE(config.IsReady());
    EXPECT_FALSE(config.IsValid());
    // The code stays 0 and the message empty because no Firebase error was thrown; the start
    // simply stopped at the dependency check, before any fetch.
    EXPECT_EQ(config.GetErrorCode(), 0);
    EXPECT_EQ(config.GetErrorMessage(), "");
    EXPECT_EQ(capture.Count(LogLevel::Error, "RemoteConfig"), 0u);
    EXPECT_TRUE(client->fetchExpirations.empty());
}

TEST_F(RemoteConfigTest, AFirebaseErrorDuringTheFetchKeepsItsCodeAndMessage) {
    client->fetchError = std::make_pair(8, "fetch throttled");
    List(true, client);
    engine::LogCapture capture;
    Fw::RemoteConfig& config = StartUp();
    Step();
    EXPECT_EQ(config.State(), State::InitializeFailed);
    EXPECT_FALSE(config.IsValid());
    EXPECT_FALSE(config.IsInitialized());
    EXPECT_EQ(config.GetErrorCode(), 8);
    EXPECT_EQ(config.GetErrorMessage(), "fetch throttled");
    // The failure is logged exactly once, and the same text remains available from the error
    // getter.
    EXPECT_EQ(capture.Count(LogLevel::Error, "fetch throttled"), 1u);
    EXPECT_EQ(config.GetString("any"), std::nullopt);
}

TEST_F(RemoteConfigTest, WithoutAFirebaseManagerTheStartNeverBegins) {
    List(false, client);
    Fw::RemoteConfig& config = StartUp();
    Steps(3);
    // With no Firebase manager there is no dependency answer to wait for, so the state stays None
    // instead of turning into a failure, and readiness never arrives in these frames.
    EXPECT_EQ(config.State(), State::None);
    EXPECT_FALSE(config.IsReady());
    EXPECT_TRUE(client->fetchExpirations.empty());
}

TEST_F(RemoteConfigTest, AGoodUpdateActivatesAgainAndAFailedOneOnlyLogs) {
    client->server = {{"count", "1"}};
    List(true, client);
    Fw::RemoteConfig& config = StartUp();
    Step();
    ASSERT_TRUE(config.IsInitialized());
    // Written straight into the fetched map, as if the service had already delivered new values.
    // The server map still says 1, so a read of 2 can come only from an activation without another
    // fetch.
    client->fetched = {{"count", "2"}};
    engine::LogCapture capture;
    // An update that carries an error must not activate: the fetched 2 is waiting, yet the read
    // stays at 1. The error is logged at info level.
    client->updates.Invoke(UpdateError::ServerError);
    EXPECT_EQ(config.GetLong("count"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Info, "ServerError"), 1u);
    client->updates.Invoke(UpdateError::None);
    EXPECT_EQ(config.GetLong("count"), 2);
    EXPECT_EQ(config.State(), State::Initialized);

    client->server = {{"count", "3"}};
    config.UpdateRemoteConfigAsync();
    // The second entry belongs to the explicit update. The good announcement before it added none,
    // which shows that it activated without fetching.
    EXPECT_EQ(client->fetchExpirations, (std::vector<double>{0.0, 0.0}));
    // No Step is needed, because the fake's fetch and activation finish without suspending.
    EXPECT_EQ(config.GetLong("count"), 3);
}

// The local stand-in: the values of the "firebase" section of the file, through the getters.
TEST_F(RemoteConfigTest, TheLocalFileValuesReachTheGettersAndAChangedFileAnnouncesAnUpdate) {
    // The raw string keeps the JSON escapes intact, so the quotes inside the greeting are
    // unescaped by the JSON parser and not by C++.
    const auto file = data.Write("remote-config.json", R"({"firebase": {"bonus": true, "coins": 100,
        "multiplier": 1.5, "greeting": "Hello \"you\""}, "gameAnalytics": {"other": "1"}})");
    auto local = std::make_shared<Fw::LocalRemoteConfigClient>(file);
    List(true, local);
    Fw::RemoteConfig& config = StartUp();
    Step();
    ASSERT_TRUE(config.IsInitialized());
    EXPECT_EQ(config.GetBool("bonus"), true);
    EXPECT_EQ(config.GetLong("coins"), 100);
    EXPECT_EQ(config.GetDouble("multiplier"), 1.5);
    EXPECT_EQ(config.GetString("greeting"), "Hello \"you\"");
    EXPECT_EQ(config.GetString("other"), "") << "the other section is not Firebase's";

    // An unchanged file must report no update, otherwise a polling caller would activate again for
    // nothing.
    EXPECT_FALSE(local->CheckForUpdate());
    data.Write("remote-config.json", R"({"firebase": {"coins": 250}})");
    EXPECT_TRUE(local->CheckForUpdate());
    // The new value is readable straight after the check, so the announcement has already led to
    // an activation.
    EXPECT_EQ(config.GetLong("coins"), 250);
    // The rewritten file no longer holds this key. The new content replaces the old set instead of
    // merging into it, so the read falls back to false.
    EXPECT_EQ(config.GetBool("bonus"), false);
}

TEST_F(RemoteConfigTest, AMalformedLocalFileLogsOneLineNamingItAndEveryKeyReadsItsDefault) {
    const auto file = data.Write("remote-config.json", R"({"firebase": {"coins": )");
    List(true, std::make_shared<Fw::LocalRemoteConfigClient>(file));
    engine::LogCapture capture;
    Fw::RemoteConfig& config = StartUp();
    Step();
    // A broken file does not fail the start: the client behaves as if it had no values, and reads
    // give defaults rather than none.
    EXPECT_TRUE(config.IsInitialized());
    EXPECT_EQ(capture.Count(LogLevel::Error, file.string()), 1u);
    EXPECT_EQ(config.GetLong("coins"), 0);
    EXPECT_EQ(config.GetString("coins"), "");
}

TEST(RemoteConfigValue, ReadsBoolsNumbersAndTextLikeTheService) {
    EXPECT_TRUE(Fw::RemoteConfigValue("TRUE").BooleanValue());
    EXPECT_TRUE(Fw::RemoteConfigValue("1").BooleanValue());
    EXPECT_FALSE(Fw::RemoteConfigValue("nope").BooleanValue());
    EXPECT_EQ(Fw::RemoteConfigValue("-12").LongValue(), -12);
    // The fraction is cut off, not rounded: 12.9 reads as 12.
    EXPECT_EQ(Fw::RemoteConfigValue("12.9").LongValue(), 12);
    // Text that is not a number reads as zero and raises no error, so a caller cannot tell it from
    // a stored 0.
    EXPECT_EQ(Fw::RemoteConfigValue("abc").LongValue(), 0);
    EXPECT_EQ(Fw::RemoteConfigValue("2.5").DoubleValue(), 2.5);
    EXPECT_EQ(Fw::RemoteConfigValue("2,5").DoubleValue(), 0.0) << "only the invariant form is a number";
}

} // namespace
