/*
 * Checks that the analytics service starts its client only once its service object has been loaded
 * and instantiated, and that events reach the client as design events. LoadServiceObject begins an
 * asynchronous load that finishes after the engine's latency frames, and InitializeAsync returns a
 * task that waits for it, ends at once if the object is there, or ends cancelled or with an error.
 * Most tests use a recording client. One uses a service built without a client and reads the
 * journal file it writes. The fixture points the persistent data path at a temporary folder for
 * the length of a test.
 */
#include "framework/analytics/GameAnalyticsService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkAssets.h"
#include "framework/analytics/AnalyticsJournal.h"
#include "framework/analytics/LocalGameAnalyticsClient.h"
#include "framework/platform/IAndroidBridge.h"
#include "framework/platform/ImpressionListenerPlatform.h"
#include "framework/platform/PlatformServices.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::LogLevel;

// Counts starts and copies each event, so tests can look at them after the caller's parameter map
// is gone.
class RecordingGameAnalyticsClient : public Fw::GameAnalyticsClient {
public:
    struct DesignEvent {
        std::string name;
        // A vector of pairs keeps the order in which the fields arrived, and the JSON value keeps
        // their type, so a text "1" can be told from a number 1.
        std::vector<std::pair<std::string, nlohmann::ordered_json>> fields;
        bool mergeFields = true;
    };
    int initializations = 0;
    std::vector<DesignEvent> events;
    // Not owned. The list has to outlive the last Initialize call made while this is set.
    std::vector<std::string>* order = nullptr; // "initialize" goes here too when set

    void Initialize() override {
        ++initializations;
        if (order) {
            order->push_back("initialize");
        }
    }
    void NewDesignEvent(const std::string& eventName, const CustomFields& customFields,
                        bool mergeFields) override {
        DesignEvent event{eventName, {}, mergeFields};
        for (const auto& [key, value] : customFields) {
            event.fields.emplace_back(key, value);
        }
        events.push_back(std::move(event));
    }
};

// Records the classes opened into a shared order list; answers nothing else.
class OrderBridge final : public Fw::IAndroidBridge {
public:
    // Holds a reference to the same list the client writes to, so the relative order of start and
    // class opening can be compared.
    explicit OrderBridge(std::vector<std::string>& order) : order_(order) {}
    Fw::BridgeHandle OpenClass(const std::string& className) override {
        order_.push_back("open " + className);
        // A handle other than 0, unlike the object calls below, which answer 0.
        return 1;
    }
    void ReleaseClass(Fw::BridgeHandle) override { order_.push_back("release"); }
    int GetStaticInt(Fw::BridgeHandle, const std::string&) override { return 0; }
    Fw::BridgeHandle GetStaticObject(Fw::BridgeHandle, const std::string&) override { return 0; }
    Fw::BridgeHandle CallObjectMethod(Fw::BridgeHandle, const std::string&, const std::string&) override {
        return 0;
    }

private:
    std::vector<std::string>& order_;
};

class GameAnalyticsServiceTest : public enginetest::EngineFixture {
protected:
    // Works because client_ is declared before service_ and is therefore constructed first;
    // swapping the two members would pass an unconstructed pointer.
    GameAnalyticsServiceTest() : service_(client_) {
        engine::FileSystem::SetPersistentDataPath(data_.Path());
        // Puts the service object's address into the catalogue. A test may register something else
        // under it afterwards.
        Fw::FrameworkAssets::RegisterAssets();
    }
    // The destructor body runs before the members are destroyed, so the path is reset while the
    // temporary folder still exists.
    ~GameAnalyticsServiceTest() override { engine::FileSystem::SetPersistentDataPath({}); }

    // Looks at root objects only; the instantiated service object is expected at the top level of
    // the active scene.
    int ServiceObjectsInScene() {
        int count = 0;
        for (engine::SceneObject* root : GetEngine().ActiveScene().Roots()) {
            count += root->Name() == "GameAnalytics" ? 1 : 0;
        }
        return count;
    }

    enginetest::TempFolder data_;
    std::shared_ptr<RecordingGameAnalyticsClient> client_ = std::make_shared<RecordingGameAnalyticsClient>();
    Fw::GameAnalyticsService service_;
};

TEST_F(GameAnalyticsServiceTest, InitializationWaitsForTheServiceObjectFromTheCatalogue) {
    service_.LoadServiceObject();
    // The empty braces make a default token, one that no test source can cancel.
    auto initialization = service_.InitializeAsync({});
    EXPECT_FALSE(initialization.IsDone());
    EXPECT_FALSE(service_.IsServiceObjectLoaded());
    EXPECT_EQ(client_->initializations, 0);

    Steps(engine::Assets::LatencyFrames() + 1);
    ASSERT_TRUE(service_.IsServiceObjectLoaded());
    ASSERT_TRUE(initialization.IsDone());
    // Result rethrows a failure, and a failed task is done too, so IsDone alone would not prove a
    // successful start.
    EXPECT_NO_THROW(initialization.Result());
    EXPECT_EQ(client_->initializations, 1);
    EXPECT_EQ(ServiceObjectsInScene(), 1);
    EXPECT_EQ(engine::Assets::HandleCount(Fw::FrameworkAssets::kGameAnalyticsAddress), 0)
        << "the load handle is given back; the instance stays";
}

TEST_F(GameAnalyticsServiceTest, InitializationAfterTheLoadStartsTheServiceInTheSameCall) {
    service_.LoadServiceObject();
    Steps(engine::Assets::LatencyFrames());
    ASSERT_TRUE(service_.IsServiceObjectLoaded());
    // No frame is stepped between this call and the checks: with the object already loaded, the
    // task must finish before InitializeAsync returns.
    auto initialization = service_.InitializeAsync({});
    ASSERT_TRUE(initialization.IsDone());
    EXPECT_EQ(client_->initializations, 1);
}

TEST_F(GameAnalyticsServiceTest, CancellationBeforeOrDuringTheWaitEndsWithoutStartingTheService) {
    engine::CancellationTokenSource early;
    early.Cancel();
    // The token is cancelled before the call, so the task is done without a single frame.
    auto before = service_.InitializeAsync(early.Token());
    ASSERT_TRUE(before.IsDone());
    EXPECT_TRUE(before.IsCanceled());

    engine::CancellationTokenSource later;
    // LoadServiceObject is not called in this test, so cancellation is the one thing that can end
    // this wait.
    auto during = service_.InitializeAsync(later.Token());
    Step();
    later.Cancel();
    // The waiting task gets a frame in which to notice the cancelled token.
    Step();
    ASSERT_TRUE(during.IsDone());
    EXPECT_TRUE(during.IsCanceled());
    EXPECT_EQ(client_->initializations, 0);
}

// The platform's impression listener comes after the service's start, and not without it.
TEST_F(GameAnalyticsServiceTest, ImpressionListenerIsSetUpRightAfterTheServiceStarts) {
    std::vector<std::string> order;
    // Installed before any start, so that a class opened too early would show up in the list as
    // well.
    Fw::PlatformServices::SetBridge(std::make_shared<OrderBridge>(order));
    client_->order = &order;

    engine::CancellationTokenSource canceled;
    canceled.Cancel();
    auto before = service_.InitializeAsync(canceled.Token());
    ASSERT_TRUE(before.IsCanceled());
    // A cancelled start leaves both halves out: no "initialize" and no opened class.
    EXPECT_TRUE(order.empty());

    service_.LoadServiceObject();
    auto initialization = service_.InitializeAsync({});
    Steps(engine::Assets::LatencyFrames());
    ASSERT_TRUE(initialization.IsDone());
    // The whole list is compared, so a second opening, a release or the reverse order would fail
    // here too.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "initialize", std::string("open ") + Fw::ImpressionListenerPlatform::kClassName}));
}

// Either way the start must end with an error instead of waiting for ever.
TEST_F(GameAnalyticsServiceTest, ServiceObjectThatCannotLoadOrBuildEndsInitializationWithAnError) {
    const std::string address(Fw::FrameworkAssets::kGameAnalyticsAddress);
    struct Case {
        std::function<void()> breakCatalogue;
        std::string expectedLine;
    };
    // Both cases replace the registration under the same address. The first yields an asset of
    // another kind, so the load itself fails; the second loads a template whose factory throws
    // when the object is built.
    const std::vector<Case> cases{
        {[&] {
             engine::Assets::RegisterCode(address, "settings", [] {
                 return std::make_shared<engine::SettingsAsset>(nlohmann::ordered_json::object());
             });
         },
         "GameAnalyticsService: the service object did not load"},
        {[&] {
             engine::Assets::RegisterTemplate(address, [](engine::TemplateContext&) -> engine::SceneObject& {
                 throw std::runtime_error("no service object here");
             });
         },
         "GameAnalyticsService: the service object could not be instantiated"},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.expectedLine);
        // Has to come before LoadServiceObject, or the working registration would be loaded.
        broken.breakCatalogue();
        auto client = std::make_shared<RecordingGameAnalyticsClient>();
        // Each case gets its own client and service, so the failed state and the start count of
        // one do not carry into the next.
        Fw::GameAnalyticsService service(client);
        engine::LogCapture capture;
        service.LoadServiceObject();
        auto initialization = service.InitializeAsync({});
        Steps(engine::Assets::LatencyFrames() + 1);
        EXPECT_TRUE(service.IsServiceObjectFailed());
        // Failed and loaded are separate states; a failure must not also count as loaded, or
        // initialization would go on to start the client.
        EXPECT_FALSE(service.IsServiceObjectLoaded());
        ASSERT_TRUE(initialization.IsDone());
        // The caller sees engine::Error in both cases, even where the factory threw
        // std::runtime_error.
        EXPECT_THROW(initialization.Result(), engine::Error);
        EXPECT_EQ(client->initializations, 0);
        EXPECT_EQ(capture.Count(LogLevel::Error, broken.expectedLine), 1u);
    }
}

TEST_F(GameAnalyticsServiceTest, EventsBecomeDesignEventsWithTextFieldsInOrderBeforeAndAfterTheStart) {
    Fw::GameAnalyticsService::Parameters map;
    // "z" goes in before "a" on purpose: a container that sorts its keys would swap them and fail
    // the comparison below.
    map.Add("z", "1");
    map.Add("a", "x");
    // Sent before the object is loaded and before the client is started; the service must pass it
    // on, not drop it.
    service_.SendEvent("before_start", map);
    service_.SendEvent("empty", Fw::GameAnalyticsService::Parameters());
    service_.LoadServiceObject();
    Steps(engine::Assets::LatencyFrames());
    auto initialization = service_.InitializeAsync({});
    service_.SendEvent("single", "key", "value");

    ASSERT_EQ(client_->events.size(), 3u);
    using Fields = std::vector<std::pair<std::string, nlohmann::ordered_json>>;
    EXPECT_EQ(client_->events[0].name, "before_start");
    EXPECT_EQ(client_->events[0].fields, (Fields{{"z", "1"}, {"a", "x"}}));
    EXPECT_TRUE(client_->events[0].fields[0].second.is_string()) << "numbers stay texts";
    EXPECT_EQ(client_->events[1].name, "empty");
    EXPECT_TRUE(client_->events[1].fields.empty());
    // The key and value form gives the same result as a map with one entry.
    EXPECT_EQ(client_->events[2].fields, (Fields{{"key", "value"}}));
    for (const auto& event : client_->events) {
        EXPECT_FALSE(event.mergeFields);
    }
}

TEST_F(GameAnalyticsServiceTest, LocalClientJournalsTheStartAndEachDesignEvent) {
    // Built without a client, the service uses its local one, which writes to the journal read
    // below.
    Fw::GameAnalyticsService local;
    local.LoadServiceObject();
    Steps(engine::Assets::LatencyFrames());
    auto initialization = local.InitializeAsync({});
    ASSERT_TRUE(initialization.IsDone());
    Fw::GameAnalyticsService::Parameters map;
    map.Add("text", "a \"b\" \\ ü");
    local.SendEvent("design", map);
    local.SendEvent("empty", Fw::GameAnalyticsService::Parameters());

    // Read while the service is still alive, so each line must have reached the file by the time
    // its call returned.
    std::ifstream file(Fw::AnalyticsJournal::PathOf("gameanalytics"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    // One JSON object per line: the start and two events. The event without parameters still gets
    // its line, with an empty custom_fields object.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"initialize":true})");
    EXPECT_EQ(lines[1],
              R"({"design_event":"design","custom_fields":{"text":"a \"b\" \\ ü"},"merge_fields":false})");
    EXPECT_EQ(lines[2], R"({"design_event":"empty","custom_fields":{},"merge_fields":false})");
}

} // namespace
