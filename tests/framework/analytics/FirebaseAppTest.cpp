/*
 * Tests the path of analytics events from FirebaseApp to its client. Initialize starts the
 * client's dependency check, whose answer comes from a worker thread and takes effect on the main
 * thread at the next frame. Until then events and availability queries wait; an Available answer
 * sends the events in order, while an unavailable or failed check drops them. One fixture lets the
 * test give the answer through a recording client, the other runs LocalFirebaseClient with its
 * journal and local store. Frames advance only when a test calls Step or Steps, so an answer must
 * be followed by a step before its effect is checked.
 */
#include "framework/analytics/FirebaseApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/analytics/AnalyticsJournal.h"
#include "framework/analytics/LocalFirebaseClient.h"
#include "framework/core/Context.h"
#include "framework/storage/LocalPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::LogLevel;
using Status = Fw::FirebaseClient::DependencyStatus;
using Parameter = Fw::FirebaseClient::Parameter;

// Keeps the check's callback for the test to answer, and records every event in order.
class RecordingFirebaseClient : public Fw::FirebaseClient {
public:
    // Both LogEvent overloads record into this form. A single parameter becomes a list of one, so
    // the tests can compare either kind in the same way.
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };
    // Empty until Initialize has started the check; AnswerOnWorker calls it.
    DependencyCallback pendingCheck;
    int checks = 0;
    int idRequests = 0;
    std::vector<Event> events;
    std::string failEventName; // LogEvent of this name throws, as a failing service call would

    void CheckAndFixDependenciesAsync(DependencyCallback onCompleted) override {
        ++checks;
        pendingCheck = std::move(onCompleted);
    }
    // Contains no wait of its own, so the id is ready without another frame. The test that expects
    // a finished id task right after the call relies on this.
    engine::Task<std::string> GetIdAsync() override {
        ++idRequests;
        co_return "installation-7";
    }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        // Throws before recording, so a failed event does not appear in events. The overload with
        // a single parameter ignores failEventName.
        if (name == failEventName) {
            throw std::runtime_error("the analytics call failed");
        }
        events.push_back({name, parameters});
    }
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override {
        events.push_back({name, {{parameterName, parameterValue}}});
    }
};

class FirebaseAppTest : public enginetest::EngineFixture {
protected:
    FirebaseAppTest() {
        engine::FileSystem::SetPersistentDataPath(data_.Path());
        context_ = &engine::SceneObject::Create("Context", nullptr, false).AddComponent<Fw::Context>();
        app_ = &engine::SceneObject::Create("FirebaseApp").AddComponent<Fw::FirebaseApp>();
        client_ = std::make_shared<RecordingFirebaseClient>();
        // Has to happen before Initialize, which starts the check on whichever client is set.
        app_->SetClient(client_);
    }
    // Members are destroyed after this body, so the path is cleared while the temporary folder
    // still exists.
    ~FirebaseAppTest() override { engine::FileSystem::SetPersistentDataPath({}); }

    // The check answers from a thread of its own, as the service's does; joined before the frame.
    void AnswerOnWorker(std::optional<Status> status, std::string error = {}) {
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(client_->pendingCheck);
        std::thread worker([this, status, error] { client_->pendingCheck(status, error); });
        // Once the thread is joined the answer has been delivered, so the following step finds it
        // without depending on timing.
        worker.join();
    }

    static Fw::FirebaseApp::Parameters Map(std::vector<std::pair<std::string, std::string>> entries) {
        Fw::FirebaseApp::Parameters map;
        for (auto& [key, value] : entries) {
            map.Add(key, value);
        }
        return map;
    }

    enginetest::TempFolder data_;
    Fw::Context* context_ = nullptr;
    // Not owned: the component goes away with its scene object, so a test that destroys the object
    // must not use this pointer after that frame.
    Fw::FirebaseApp* app_ = nullptr;
    std::shared_ptr<RecordingFirebaseClient> client_;
};

TEST_F(FirebaseAppTest, QueuedEventsGoOutInOrderOnceAvailableStatusArrivesFromWorkerThread) {
    engine::LogCapture capture;
    app_->Initialize(*context_);
    EXPECT_EQ(client_->checks, 1);
    // The keys are out of alphabetical order, so a map that sorted them would fail the comparison
    // below.
    app_->LogEvent("first", Map({{"z", "1"}, {"a", "2"}, {"m", "3"}}));
    app_->LogEvent("second", "key", "value");
    app_->LogEvent("third", Map({}));
    // Requested before the answer, so this task has to wait and is finished by the same step that
    // sends the events.
    auto availability = app_->IsAvailableAsync();
    // Frames alone must not end the wait while the check is unanswered.
    Steps(3);
    EXPECT_TRUE(client_->events.empty());
    EXPECT_FALSE(availability.IsDone());
    EXPECT_FALSE(app_->IsAvailable());

    AnswerOnWorker(Status::Available);
    EXPECT_TRUE(client_->events.empty()) << "nothing is sent from the worker thread";
    Step();

    ASSERT_EQ(client_->events.size(), 3u);
    EXPECT_EQ(client_->events[0].name, "first");
    EXPECT_EQ(client_->events[0].parameters, (std::vector<Parameter>{{"z", "1"}, {"a", "2"}, {"m", "3"}}));
    EXPECT_EQ(client_->events[1].name, "second");
    EXPECT_EQ(client_->events[1].parameters, (std::vector<Parameter>{{"key", "value"}}));
    EXPECT_EQ(client_->events[2].name, "third");
    EXPECT_TRUE(client_->events[2].parameters.empty());
    EXPECT_TRUE(app_->IsAvailable());
    ASSERT_TRUE(availability.IsDone());
    EXPECT_TRUE(availability.Result());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    // The test never asks for the id: the app requests it by itself once available and logs it at
    // debug level.
    EXPECT_EQ(capture.Count(LogLevel::Debug,
                            std::string(Fw::FirebaseApp::kInstallationIdLogPrefix) + "installation-7"),
              1u);
}

TEST_F(FirebaseAppTest, AfterTheCheckAvailabilityAndEventsCompleteInTheSameCall) {
    app_->Initialize(*context_);
    AnswerOnWorker(Status::Available);
    Step();
    // No step lies between this call and its check, since with the answer known there is nothing
    // left to wait for. The event and the id below follow the same rule.
    auto availability = app_->IsAvailableAsync();
    ASSERT_TRUE(availability.IsDone());
    EXPECT_TRUE(availability.Result());
    app_->LogEvent("now", Map({{"a", "1"}}));
    ASSERT_EQ(client_->events.size(), 1u);
    auto id = app_->GetInstallationIdAsync();
    ASSERT_TRUE(id.IsDone());
    EXPECT_EQ(id.Result(), std::optional<std::string>("installation-7"));
}

TEST_F(FirebaseAppTest, MapIsReadAfterTheWaitFromTheCallersOwnCopy) {
    app_->Initialize(*context_);
    Fw::FirebaseApp::Parameters map = Map({{"a", "1"}});
    app_->LogEvent("copy", map);
    // Both changes happen while the event is still waiting. It must go out with a=1 as it was at
    // the call, without the new value and without b.
    map["a"] = "changed";
    map.Add("b", "2");
    AnswerOnWorker(Status::Available);
    Step();
    ASSERT_EQ(client_->events.size(), 1u);
    EXPECT_EQ(client_->events[0].parameters, (std::vector<Parameter>{{"a", "1"}}));
}

// Every answer that is not Available, a check that fails outright included, ends all waits with
// "not available": one error line naming the cause, events dropped silently, no id.
struct UnavailableCase {
    // Empty when the check itself failed; error then carries the cause, which must appear in the
    // logged line.
    std::optional<Status> status;
    std::string error;
    std::string expectedLine;
};

class FirebaseAppUnavailableTest : public FirebaseAppTest,
                                   public testing::WithParamInterface<UnavailableCase> {};

TEST_P(FirebaseAppUnavailableTest, DropsQueuedAndLaterEventsWithOneErrorLine) {
    engine::LogCapture capture;
    app_->Initialize(*context_);
    app_->LogEvent("queued", Map({{"a", "1"}}));
    app_->LogEvent("queued", "k", "v");
    auto availability = app_->IsAvailableAsync();
    AnswerOnWorker(GetParam().status, GetParam().error);
    Step();
    app_->LogEvent("later", Map({{"a", "1"}}));
    Steps(2);

    EXPECT_TRUE(client_->events.empty());
    EXPECT_FALSE(app_->IsAvailable());
    ASSERT_TRUE(availability.IsDone());
    EXPECT_FALSE(availability.Result());
    // Without an available service the client is not even asked for an id.
    EXPECT_EQ(client_->idRequests, 0);
    // Two queued events, one query and one later event all meet the same answer, yet the error is
    // logged once and not once per caller.
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, GetParam().expectedLine), 1u);
    // The id line is written with its prefix alone.
    bool prefixAlone = false;
    // Compares the whole text, so a line with an id after the prefix would not count.
    for (const auto& entry : capture.Entries()) {
        prefixAlone = prefixAlone || (entry.level == LogLevel::Debug &&
                                      entry.text == Fw::FirebaseApp::kInstallationIdLogPrefix);
    }
    EXPECT_TRUE(prefixAlone);
    auto id = app_->GetInstallationIdAsync();
    ASSERT_TRUE(id.IsDone());
    EXPECT_FALSE(id.Result().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FirebaseAppUnavailableTest,
    testing::Values(UnavailableCase{Status::UnavailableOther, "",
                                    "FirebaseApp: Firebase is not available: UnavailableOther"},
                    UnavailableCase{Status::UnavailableUpdating, "",
                                    "FirebaseApp: Firebase is not available: UnavailableUpdating"},
                    UnavailableCase{
                        std::nullopt, "disk full",
                        "FirebaseApp: Firebase is not available: the dependency check failed: disk full"}));

TEST_F(FirebaseAppTest, DestroyedWhileWaitingYieldsFalseAndDropsEvents) {
    app_->Initialize(*context_);
    auto availability = app_->IsAvailableAsync();
    app_->LogEvent("pending", Map({{"a", "1"}}));
    // From here on the test works through the client, which the fixture co-owns and which
    // therefore outlives the app.
    engine::SceneObject::Destroy(app_->GetSceneObject());
    Steps(2); // destroyed at the end of the first frame, noticed by the wait in the second
    ASSERT_TRUE(availability.IsDone());
    EXPECT_FALSE(availability.Result());
    // A late answer after the manager is gone reaches only the shared state.
    AnswerOnWorker(Status::Available);
    // Gives any wait left over from the destroyed app a frame in which a wrongly sent event would
    // show up.
    Step();
    EXPECT_TRUE(client_->events.empty());
}

TEST_F(FirebaseAppTest, FailingAnalyticsCallEndsOnlyThatEvent) {
    engine::LogCapture capture;
    client_->failEventName = "broken";
    app_->Initialize(*context_);
    AnswerOnWorker(Status::Available);
    Step();
    // The client's exception must not leave this call, or the test would end here; it is logged
    // and the next event still goes out.
    app_->LogEvent("broken", Map({{"a", "1"}}));
    app_->LogEvent("fine", Map({{"a", "1"}}));
    // At least one line is required, which leaves open how often the failure is logged.
    EXPECT_GE(capture.Count(LogLevel::Error, "the analytics call failed"), 1u);
    EXPECT_TRUE(app_->IsAvailable());
    ASSERT_EQ(client_->events.size(), 1u);
    EXPECT_EQ(client_->events[0].name, "fine");
}

// The stand-in of this machine, end to end: its check answers from its worker, events land in the
// journal as JSON lines, and the id is made once and kept in the local store.
class LocalFirebaseClientTest : public enginetest::EngineFixture {
protected:
    LocalFirebaseClientTest() {
        engine::FileSystem::SetPersistentDataPath(data_.Path());
        // Opened after the data path is set and closed before it is cleared, so the store is in
        // use only while the path points to the temporary folder.
        Fw::LocalPrefs::Init();
        context_ = &engine::SceneObject::Create("Context", nullptr, false).AddComponent<Fw::Context>();
    }
    ~LocalFirebaseClientTest() override {
        Fw::LocalPrefs::Close();
        engine::FileSystem::SetPersistentDataPath({});
    }
    Fw::FirebaseApp& StartApp() {
        auto& app = engine::SceneObject::Create("FirebaseApp").AddComponent<Fw::FirebaseApp>();
        app.Initialize(*context_);
        // The cast relies on the app having its default client, as no SetClient call was made.
        // Waiting here means the answer has been given, but it is not yet visible to the app
        // because no frame has run.
        static_cast<Fw::LocalFirebaseClient&>(app.Client()).WaitForDependencyCheck();
        return app;
    }
    static std::vector<std::string> Lines(const std::filesystem::path& path) {
        std::vector<std::string> lines;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    enginetest::TempFolder data_;
    Fw::Context* context_ = nullptr;
};

TEST_F(LocalFirebaseClientTest, AnswersFromItsWorkerAndJournalsEventsIntact) {
    Fw::FirebaseApp& app = StartApp();
    Fw::FirebaseApp::Parameters map;
    map.Add("quote", "say \"hi\"");
    map.Add("path", "C:\\games\\");
    map.Add("name", "Çağrı 🂡");
    map.Add("score", "1.5");
    // Both events are queued at this point and reach the journal in the step below.
    app.LogEvent("battle_end", map);
    app.LogEvent("tutorial", "step", "3");
    EXPECT_FALSE(app.IsAvailable()) << "the answer reaches the main thread at the next frame";
    Step();
    EXPECT_TRUE(app.IsAvailable());

    const auto lines = Lines(Fw::AnalyticsJournal::PathOf("firebase"));
    ASSERT_EQ(lines.size(), 2u);
    // The parameters keep their insertion order, and the score stays a string because event
    // parameters are text.
    EXPECT_EQ(lines[0], R"({"event":"battle_end","parameters":{"quote":"say \"hi\"","path":"C:\\games\\",)"
                        R"("name":"Çağrı 🂡","score":"1.5"}})");
    EXPECT_EQ(lines[1], R"({"event":"tutorial","parameters":{"step":"3"}})");
    const auto parsed = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(parsed["parameters"]["quote"], "say \"hi\"");
    EXPECT_EQ(parsed["parameters"]["name"], "Çağrı 🂡");
}

TEST_F(LocalFirebaseClientTest, InstallationIdIsMadeOnceAndSurvivesARestart) {
    Fw::FirebaseApp& app = StartApp();
    Step();
    auto first = app.GetInstallationIdAsync();
    ASSERT_TRUE(first.IsDone());
    const std::optional<std::string> id = first.Result();
    ASSERT_TRUE(id.has_value());
    // The id consists of two 64-bit values written as 16 hexadecimal digits each, which gives 32
    // characters.
    EXPECT_EQ(id->size(), 32u);
    EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Fw::LocalPrefs::GetString(Fw::LocalFirebaseClient::kInstallationIdKey), id);

    // Imitates a restart: the store is saved, closed and opened again, and the new client has no
    // id in memory. An equal id can therefore come only from the store.
    Fw::LocalPrefs::Save();
    Fw::LocalPrefs::Close();
    Fw::LocalPrefs::Init();
    Fw::LocalFirebaseClient fresh;
    auto again = fresh.GetIdAsync();
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), *id);
}

TEST_F(LocalFirebaseClientTest, DifferentEntropyGivesDifferentIdsAndAClosedStoreFaults) {
    std::uint64_t next = 1;
    // The source returns 1 and then 2, and each value fills 16 digits with leading zeros in the
    // order drawn. The store holds no id yet, so the client has to make one.
    Fw::LocalFirebaseClient seeded([&next] { return next++; });
    auto made = seeded.GetIdAsync();
    ASSERT_TRUE(made.IsDone());
    EXPECT_EQ(made.Result(), "00000000000000010000000000000002");

    Fw::LocalPrefs::Close();
    // With the store closed the call itself still returns. The failure is kept in the task and
    // thrown when Result is read.
    Fw::LocalFirebaseClient closed;
    auto failed = closed.GetIdAsync();
    ASSERT_TRUE(failed.IsDone());
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), engine::Error);
    // Opened again because the fixture's destructor closes the store.
    Fw::LocalPrefs::Init();
}

} // namespace
