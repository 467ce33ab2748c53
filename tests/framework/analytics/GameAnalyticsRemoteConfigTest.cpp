/*
 * Checks how the remote config component turns a client's text answers into typed optionals. The
 * fixture builds a context and the component, and Start attaches a client before initializing,
 * after which each test calls the getters directly. A getter hands its default to the client as
 * text and parses whatever text comes back, so a missing key returns the default by way of the
 * client. An unready client or an unparsable answer gives nullopt instead. The remaining tests
 * cover the timed update request and the client that reads a local file.
 */
#include "framework/analytics/GameAnalyticsRemoteConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/analytics/LocalGameAnalyticsRemoteConfigClient.h"
#include "framework/core/Context.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

namespace Fw = KestrelFramework::Fw;

class FakeClient final : public Fw::GameAnalyticsRemoteConfigClient {
public:
    bool ready = true;
    std::map<std::string, std::string> values;
    std::vector<std::string> defaultsAsked;
    int updates = 0;

    bool IsRemoteConfigsReady() override { return ready; }
    std::string GetRemoteConfigsValueAsString(const std::string& key,
                                              const std::string& defaultValue) override {
        // Recorded before the lookup, so the default is noted whether or not the key is found.
        defaultsAsked.push_back(defaultValue);
        auto found = values.find(key);
        return found == values.end() ? defaultValue : found->second;
    }
    void RemoteConfigsUpdated() override { ++updates; }
};

class GameAnalyticsRemoteConfigTest : public enginetest::EngineFixture {
protected:
    GameAnalyticsRemoteConfigTest() {
        context = &engine::SceneObject::Create("Context", nullptr, false).AddComponent<Fw::Context>();
        config = &engine::SceneObject::Create("GARemote").AddComponent<Fw::GameAnalyticsRemoteConfig>();
    }
    void Start(std::shared_ptr<Fw::GameAnalyticsRemoteConfigClient> client) {
        // The client goes in first, so that Initialize already finds it.
        config->SetClient(std::move(client));
        config->Initialize(*context);
    }

    Fw::Context* context = nullptr;
    Fw::GameAnalyticsRemoteConfig* config = nullptr;
};

TEST_F(GameAnalyticsRemoteConfigTest, NotReadyAnswersNoneEvenWithADefault) {
    auto client = std::make_shared<FakeClient>();
    client->ready = false;
    Start(client);
    EXPECT_EQ(config->GetBool("flag", true), std::nullopt);
    EXPECT_EQ(config->GetString("name", "x"), std::nullopt);
    EXPECT_EQ(config->GetLong("count", 3), std::nullopt);
    EXPECT_EQ(config->GetDouble("ratio", 0.5), std::nullopt);
    // Readiness is checked before any value is asked for, so the client sees no request at all.
    EXPECT_TRUE(client->defaultsAsked.empty());
}

TEST_F(GameAnalyticsRemoteConfigTest, DefaultsTravelAsTextAndAnswersAreReadBack) {
    auto client = std::make_shared<FakeClient>();
    client->values = {{"flag", "false"}, {"count", "-7"}, {"ratio", "0.125"}, {"name", "Orrin"}};
    Start(client);
    EXPECT_EQ(config->GetBool("flag", true), false);
    EXPECT_EQ(config->GetLong("count", 3), -7);
    EXPECT_EQ(config->GetDouble("ratio", 0.5), 0.125);
    EXPECT_EQ(config->GetString("name", "x"), "Orrin");
    EXPECT_EQ(config->GetBool("absent", true), true);
    EXPECT_EQ(config->GetLong("absent", 9), 9);
    EXPECT_EQ(config->GetDouble("absent", 2.5), 2.5);
    // One entry per getter call, in call order: true is sent as "True" with a capital, 0.5 as
    // "0.5", and a string as it stands.
    EXPECT_EQ(client->defaultsAsked, (std::vector<std::string>{"True", "3", "0.5", "x", "True", "9", "2.5"}));
}

TEST_F(GameAnalyticsRemoteConfigTest, AnAnswerOfTheWrongKindLogsOneLineAndAnswersNone) {
    auto client = std::make_shared<FakeClient>();
    // Each text fails differently: "yes" is no boolean, the count has twenty digits and exceeds a
    // 64-bit integer, and "1,5" must be refused whole, not read as 1.
    client->values = {{"flag", "yes"}, {"count", "99999999999999999999"}, {"ratio", "1,5"}};
    Start(client);
    engine::LogCapture capture;
    EXPECT_EQ(config->GetBool("flag", false), std::nullopt);
    EXPECT_EQ(config->GetLong("count", 0), std::nullopt);
    EXPECT_EQ(config->GetDouble("ratio", 0.0), std::nullopt);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "GameAnalyticsRemoteConfig"), 3u);
}

TEST_F(GameAnalyticsRemoteConfigTest, AsksForAnUpdateEveryThirtyScaledSeconds) {
    auto client = std::make_shared<FakeClient>();
    Start(client);
    // Started before the first frame, so that frame counts: 30 s is frame 1920.
    Steps(64 * 30 - 1, kFrame64);
    // 1919 frames of 1/64 s make 29.984375 s, just short of the interval.
    EXPECT_EQ(client->updates, 0);
    Step(kFrame64);
    EXPECT_EQ(client->updates, 1);
    // The second period is as long as the first, another 1920 frames, so no time is lost or gained
    // at the first update.
    Steps(64 * 30 - 1, kFrame64);
    EXPECT_EQ(client->updates, 1);
    Step(kFrame64);
    EXPECT_EQ(client->updates, 2);
}

TEST_F(GameAnalyticsRemoteConfigTest, TheLocalFileSectionIsReadThroughTheGetters) {
    enginetest::TempFolder folder;
    // The level is a JSON number while the other values are strings, so the local client must turn
    // both into text for the getters.
    const auto file = folder.Write("remote-config.json", R"({"gameAnalytics": {"skip": "False", "level": 4,
        "speed": "1.25"}, "firebase": {"name": "no"}})");
    Start(std::make_shared<Fw::LocalGameAnalyticsRemoteConfigClient>(file));
    EXPECT_EQ(config->GetBool("skip", true), false);
    EXPECT_EQ(config->GetLong("level", 0), 4);
    EXPECT_EQ(config->GetDouble("speed", 0.0), 1.25);
    // The name stands only in the firebase section, so reading it here falls back to the default.
    EXPECT_EQ(config->GetString("name", "default"), "default");
}

} // namespace
