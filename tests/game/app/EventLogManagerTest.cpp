/*
 * Follows game events from EventLogManager through the hub to the analytics services. Most tests
 * put recording clients behind a real hub, so one shared list shows which service received what,
 * in which order and with which parameters. Others cover the paths that send nothing: an unnamed
 * type, printing, and a hub that has been destroyed. The last test uses the hub's default
 * GameAnalytics client and reads the event back from its journal file.
 */
#include "game/app/EventLogManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/analytics/AnalyticsJournal.h"
#include "framework/analytics/FirebaseApp.h"
#include "framework/analytics/LocalGameAnalyticsClient.h"
#include "framework/analytics/MediationManager.h"
#include "support/AnalyticsTestSupport.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using Orrin::Game::EventLogManager;
using Orrin::Game::EventLogType;
using Lines = std::vector<std::string>;

// A real context with FirebaseApp and the hub over recording clients: every service writes
// "<service> <event or token> key=value ..." into one list, in the order it received the map.
class EventLogManagerTest : public analyticstest::ContextFixture {
protected:
    EventLogManagerTest() {
        firebase->log = log;
        settings->adjustEventLogColumnSeparate = true;
        // Every named event gets a token made from its own name, so login becomes tok-login. A
        // name outside EventNames has none, and the Adjust client then receives nothing for it.
        for (std::string_view name : EventLogManager::EventNames) {
            settings->adjustEventTokens[std::string(name)] = "tok-" + std::string(name);
        }
        AddManager<Fw::FirebaseApp>("firebase", [this](Fw::FirebaseApp& app) { app.SetClient(firebase); });
        auto gaClient = std::make_shared<analyticstest::FakeGameAnalyticsClient>(log);
        auto adjustClient = std::make_shared<analyticstest::FakeAdjustClient>(log);
        // The template's lambda holds the two clients by shared pointer, because it runs during
        // Boot and outlives the local variables here.
        engine::Assets::RegisterTemplate(
            "test/hub", "hub",
            [gaClient, adjustClient](engine::TemplateContext& context) -> engine::SceneObject& {
                engine::SceneObject& root = context.CreateRoot("MediationManager");
                root.AddComponent<Fw::MediationManager>(gaClient, adjustClient);
                return root;
            });
        // Appended after the firebase entry, so the manager list names the Firebase app before the
        // hub.
        settings->managerSettings._managers.emplace_back(Fw::ManagerSettings::Entry::value_type("hub"));
        hub = Boot().MediationManager();
        // The hub gets ready over several frames. The loop gives up after ten, and a null hub
        // skips it, so a failed boot shows up in the tests' own assertions instead of hanging or
        // crashing here.
        for (int frame = 0; frame < 10 && hub && !hub->IsExistsCMPRequest(); ++frame) {
            Step(kFrame64);
        }
        log->clear(); // the hub's own start event
    }

    // Empties the list as it returns it, so an expectation sees just the lines written since the
    // previous call.
    Lines Take() {
        Lines lines = *log;
        log->clear();
        return lines;
    }

    std::shared_ptr<Lines> log = std::make_shared<Lines>();
    std::shared_ptr<analyticstest::FakeFirebaseClient> firebase =
        std::make_shared<analyticstest::FakeFirebaseClient>();
    Fw::MediationManager* hub = nullptr;
};

TEST_F(EventLogManagerTest, EachEventReachesEveryServiceWithItsParametersInOrder) {
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->IsExistsCMPRequest());
    EventLogManager events(*hub);
    // One call and the parameter text expected from it. The lambdas refer to the local events
    // object, so they may run only while this test is active.
    struct Case {
        std::string name;
        std::function<void()> send;
        std::string parameters; // after the common one
    };
    const std::vector<Case> cases = {
        {"login", [&] { events.SendLoginEvent(); }, ""},
        {"first_merge", [&] { events.SendFirstMergeEvent(12); }, " total_merge_count=12"},
        {"stage_clear", [&] { events.SendStageClearEvent(2, 5, 3); },
         " world_id=2 stage_id=5 game_over_count=3"},
        {"game_over",
         [&] {
             // The braces hold the card ids, which arrive as one comma-joined value, 1,2,3. The
             // cases below cover the two edges of that join: no cards leave the value empty but
             // keep the key, and a single card has no comma.
             events.SendGameOverEvent(1, 2, 3, 4, 5, 6, {1, 2, 3}, 7, 8, 9, 10);
         },
         " world_id=1 stage_id=2 wave_no=3 highest_world_id=4 highest_stage_id=5 highest_wave_no=6"
         " card_ids=1,2,3 hp_level=7 deck_level=8 carry_over_level=9 game_over_count=10"},
        {"game_over", [&] { events.SendGameOverEvent(1, 1, 0, 1, 1, -1, {}, 0, 0, 0, 0); },
         " world_id=1 stage_id=1 wave_no=0 highest_world_id=1 highest_stage_id=1 highest_wave_no=-1"
         " card_ids= hp_level=0 deck_level=0 carry_over_level=0 game_over_count=0"},
        {"game_over", [&] { events.SendGameOverEvent(1, 1, 1, 1, 1, 1, {104}, 0, 0, 0, 1); },
         " world_id=1 stage_id=1 wave_no=1 highest_world_id=1 highest_stage_id=1 highest_wave_no=1"
         " card_ids=104 hp_level=0 deck_level=0 carry_over_level=0 game_over_count=1"},
    };
    const std::string common = " event_version=1";
    for (const Case& c : cases) {
        c.send();
        // For first_merge the three lines are "firebase first_merge event_version=1
        // total_merge_count=12", the same text after "ga", and the same after "adjust
        // tok-first_merge". Comparing whole lists also catches a duplicate or a missing send.
        EXPECT_EQ(Take(),
                  (Lines{"firebase " + c.name + common + c.parameters, "ga " + c.name + common + c.parameters,
                         "adjust tok-" + c.name + common + c.parameters}))
            << c.name;
    }
}

TEST_F(EventLogManagerTest, SendPassesTheTypesNameOrTheGivenNameAndTheTargetToTheHub) {
    ASSERT_NE(hub, nullptr);
    EventLogManager events(*hub);
    EventLogManager::Parameters parameters;
    // Added in reverse alphabetical order, so a map that sorted its keys would fail the
    // expectations below.
    parameters.Add("b", "2");
    parameters.Add("a", "1");

    events.Send(EventLogType::FirstPlay, parameters, Fw::AnalyticsTarget::GameAnalytics);
    // The caller's map goes out as given: event_version is absent here, so it is the specific send
    // methods that add it, not Send.
    EXPECT_EQ(Take(), (Lines{"ga first_play b=2 a=1"}));
    events.Send("custom", parameters, Fw::AnalyticsTarget::FirebaseApp | Fw::AnalyticsTarget::Adjust);
    EXPECT_EQ(Take(), (Lines{"firebase custom b=2 a=1"})) << "Adjust has no token for 'custom'";
    events.Send(EventLogType::Login, parameters, Fw::AnalyticsTarget::None);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(EventLogManagerTest, AnUnnamedTypeLogsOneLineAndSendsNothing) {
    ASSERT_NE(hub, nullptr);
    EventLogManager events(*hub);
    // One past the last named type, one below the first, and one far outside the range.
    for (int value : {Orrin::Game::EventLogTypeCount, -1, 99}) {
        engine::LogCapture capture;
        events.Send(static_cast<EventLogType>(value), {}, Fw::AnalyticsTarget::All);
        events.PrintEvent(static_cast<EventLogType>(value), {});
        // Send and PrintEvent each report the bad value once, which makes two. The total below
        // shows that neither logs anything else.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "event type " + std::to_string(value)), 2u);
        EXPECT_EQ(capture.Entries().size(), 2u);
        EXPECT_EQ(Take(), Lines{}) << value;
    }
}

TEST_F(EventLogManagerTest, PrintEventWritesOneDebugEntryInMapOrderAndSendsNothing) {
    ASSERT_NE(hub, nullptr);
    EventLogManager events(*hub);
    EventLogManager::Parameters parameters;
    parameters.Add("world_id", "3");
    parameters.Add("card_ids", "");
    engine::LogCapture capture;
    events.PrintEvent(EventLogType::StageClear, parameters);
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Debug);
    // An empty value still gets its line, ending right after the equals sign and space.
    EXPECT_EQ(entries[0].text, "analytics event: stage_clear\nworld_id = 3\ncard_ids = ");
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(EventLogManagerTest, AHubThatIsGoneLogsOneLineInsteadOfSending) {
    engine::SceneObject& object = engine::SceneObject::Create("LooseHub");
    auto& looseHub = object.AddComponent<Fw::MediationManager>(
        std::make_shared<analyticstest::FakeGameAnalyticsClient>(log),
        std::make_shared<analyticstest::FakeAdjustClient>(log));
    EventLogManager events(looseHub);
    // The manager was built on this hub and still refers to it. The step lets the destruction
    // finish before the send, and the capture starts afterwards so that it holds the send's own
    // entry alone.
    engine::SceneObject::Destroy(object);
    Step(kFrame64);
    engine::LogCapture capture;
    events.SendLoginEvent();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "'login' is not sent"), 1u);
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(Take(), Lines{});
}

// The shipped stand-in of the GameAnalytics service: the event lands in its local journal as one
// line whose custom fields keep the map's order.
class EventLogJournalTest : public analyticstest::ContextFixture {};

TEST_F(EventLogJournalTest, TheGameOverEventLandsInTheLocalJournalInOrder) {
    AddManager<Fw::FirebaseApp>("firebase", [](Fw::FirebaseApp& app) {
        app.SetClient(std::make_shared<analyticstest::FakeFirebaseClient>());
    });
    AddManager<Fw::MediationManager>("hub");
    Fw::MediationManager* hub = Boot().MediationManager();
    ASSERT_NE(hub, nullptr);
    // Same bounded wait as in the fixture above: the event must not be sent before the hub is
    // ready.
    for (int frame = 0; frame < 10 && !hub->IsExistsCMPRequest(); ++frame) {
        Step(kFrame64);
    }
    ASSERT_TRUE(hub->IsExistsCMPRequest());

    // The numbers differ between neighbouring arguments, so swapped ones would show: world 2,
    // stage 4, wave 6, then the highest values 3, 1 and 9.
    EventLogManager(*hub).SendGameOverEvent(2, 4, 6, 3, 1, 9, {1, 2, 3}, 1, 0, 2, 5);

    const std::string journal =
        engine::FileSystem::ReadText(Fw::AnalyticsJournal::PathOf(Fw::LocalGameAnalyticsClient::kJournal))
            .value_or("");
    // Searches from the end, because the journal may already hold earlier records such as the
    // hub's start event.
    const std::size_t start = journal.rfind("{\"design_event\":\"game_over\"");
    ASSERT_NE(start, std::string::npos) << journal;
    // Cuts out one line, from the record's start to the next newline. Without a newline the length
    // is far too large and substr trims it to the end of the text.
    const auto line = nlohmann::ordered_json::parse(journal.substr(start, journal.find('\n', start) - start));
    const auto expected = nlohmann::ordered_json::parse(
        R"({"event_version":"1","world_id":"2","stage_id":"4","wave_no":"6","highest_world_id":"3",
            "highest_stage_id":"1","highest_wave_no":"9","card_ids":"1,2,3","hp_level":"1","deck_level":"0",
            "carry_over_level":"2","game_over_count":"5"})");
    // Ordered JSON keeps keys as they were written, so comparing the dumped text checks their
    // order as well as their values. Plain nlohmann::json would sort them and hide a wrong order.
    EXPECT_EQ(line["custom_fields"].dump(), expected.dump());
}

} // namespace
