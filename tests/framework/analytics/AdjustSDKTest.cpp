/*
 * Tests how AdjustSDK turns settings and named events into calls on its client. Init passes the
 * client a config and stores the settings; SendEvent then looks up the event name in them and
 * sends the matching token with the parameters, either as one JSON text or as separate pairs. Most
 * tests read the calls back from a recording client, while the last one builds AdjustSDK without a
 * client and reads the journal that results. Init has to come before SendEvent, since without
 * settings an event ends in an error line.
 */
#include "framework/analytics/AdjustSDK.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "framework/analytics/AnalyticsJournal.h"
#include "framework/analytics/LocalAdjustClient.h"
#include "support/TempFolder.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::LogLevel;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Keeps a copy of each config and event in call order, so a test can check the number of calls as
// well as their content.
class RecordingAdjustClient : public Fw::AdjustClient {
public:
    std::vector<Config> starts;
    std::vector<Event> tracked;
    void InitSdk(const Config& config) override { starts.push_back(config); }
    void TrackEvent(const Event& event) override { tracked.push_back(event); }
};

// Adds the entries in the order given, which the JSON expectations below rely on.
Fw::AdjustSDK::Parameters Map(const Pairs& entries) {
    Fw::AdjustSDK::Parameters map;
    for (const auto& [key, value] : entries) {
        map.Add(key, value);
    }
    return map;
}

Fw::AdjustSDKSettings
Settings(bool columnSeparate, Fw::AdjustSDKSettings::LogLevel level = Fw::AdjustSDKSettings::LogLevel::Info) {
    // The capital letter in Shop matters: a test sends shop and expects no match.
    KestrelFramework::Ferro::SerializedDictionary<std::string> tokens;
    tokens.Add("battle_end", "tok123");
    tokens.Add("Shop", "tok456");
    return Fw::AdjustSDKSettings("app-token", level, columnSeparate, true, tokens);
}

class AdjustSDKTest : public testing::Test {
protected:
    // Declared before adjust_, because members are initialised in declaration order and adjust_
    // takes this pointer when it is built. The fixture keeps its own share to read the records.
    std::shared_ptr<RecordingAdjustClient> client_ = std::make_shared<RecordingAdjustClient>();
    Fw::AdjustSDK adjust_{client_};
};

TEST_F(AdjustSDKTest, StartsInProductionAtInfoWhateverTheSettingsLevel) {
    engine::LogCapture capture;
    // Verbose differs from the expected Info, so a config that simply took over the settings level
    // would fail. The stored settings still report Verbose at the end.
    adjust_.Init(Settings(false, Fw::AdjustSDKSettings::LogLevel::Verbose));
    ASSERT_EQ(client_->starts.size(), 1u);
    const auto& config = client_->starts[0];
    EXPECT_EQ(config.appToken, "app-token");
    EXPECT_EQ(config.environment, Fw::AdjustClient::Environment::Production);
    EXPECT_FALSE(config.allowSuppressLogLevel);
    EXPECT_EQ(config.logLevel, Fw::AdjustSDKSettings::LogLevel::Info);
    EXPECT_TRUE(config.launchDeferredDeeplink && config.adServicesAttribution &&
                config.advertisingIdReading && config.skanAttribution);
    // The captured lines are compared as a whole, so an additional, missing or reordered line
    // fails too.
    std::vector<std::string> lines;
    for (const auto& entry : capture.Entries()) {
        lines.push_back(entry.text);
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"AdjustSDK.Init(): Start", "AdjustSDK.Init(): Production, Info",
                                        "AdjustSDK.Init(): End"}));
    // The settings are optional, so their presence is asserted before the next line dereferences
    // them.
    ASSERT_TRUE(Fw::AdjustSDK::Settings().has_value());
    EXPECT_EQ(Fw::AdjustSDK::Settings()->AdjustLogLevel, Fw::AdjustSDKSettings::LogLevel::Verbose);
}

// The two event forms, for the map and the single-parameter sends.
struct FormCase {
    // False packs the parameters into one event_content entry that holds a JSON object; true
    // passes each parameter as its own pair.
    bool columnSeparate;
    // Picks the overload with one key and value instead of the one with a map.
    bool single;
    Pairs expected;
};

class AdjustSDKFormTest : public AdjustSDKTest, public testing::WithParamInterface<FormCase> {};

TEST_P(AdjustSDKFormTest, TracksTheTokenWithTheChosenParameterForm) {
    adjust_.Init(Settings(GetParam().columnSeparate));
    if (GetParam().single) {
        adjust_.SendEvent("battle_end", "a", "1");
    } else {
        adjust_.SendEvent("battle_end", Map({{"a", "1"}, {"b", "x"}}));
    }
    ASSERT_EQ(client_->tracked.size(), 1u);
    EXPECT_EQ(client_->tracked[0].token, "tok123");
    EXPECT_EQ(client_->tracked[0].callbackParameters, GetParam().expected);
}

// With columnSeparate false the client sees one pair whether one or two parameters were sent. With
// true the number of pairs follows the parameters: two for the map, one for the single send.
INSTANTIATE_TEST_SUITE_P(Forms, AdjustSDKFormTest,
                         testing::Values(FormCase{false, false, {{"event_content", R"({"a":"1","b":"x"})"}}},
                                         FormCase{true, false, {{"a", "1"}, {"b", "x"}}},
                                         FormCase{false, true, {{"event_content", R"({"a":"1"})"}}},
                                         FormCase{true, true, {{"a", "1"}}}));

TEST_F(AdjustSDKTest, EventsWithoutTokenSettingsOrNameAreNotSent) {
    engine::LogCapture capture;
    adjust_.SendEvent("battle_end", Map({{"a", "1"}}));
    EXPECT_EQ(capture.Count(LogLevel::Error, "AdjustSDK: Settings is null."), 1u);

    adjust_.Init(Settings(false));
    // Drops the error above and the lines written by Init, so the emptiness check covers just the
    // two names without a token.
    capture.Clear();
    adjust_.SendEvent("unknown", Map({{"a", "1"}}));
    adjust_.SendEvent("shop", "a", "1"); // the lookup is case-sensitive
    // A name without a token is skipped silently, whereas the empty name below is reported as an
    // error.
    EXPECT_TRUE(capture.Entries().empty());
    adjust_.SendEvent("", Map({}));
    EXPECT_EQ(capture.Count(LogLevel::Error, "AdjustSDK: eventName is null or empty."), 1u);
    EXPECT_TRUE(client_->tracked.empty());

    // The stale start value shows that TryGetToken writes its output in both outcomes: the token
    // on a hit, an empty string on a miss.
    std::string token = "stale";
    EXPECT_TRUE(Fw::AdjustSDK::TryGetToken("Shop", token));
    EXPECT_EQ(token, "tok456");
    EXPECT_FALSE(Fw::AdjustSDK::TryGetToken("Missing", token));
    EXPECT_EQ(token, "");
}

TEST(AdjustSDKDictionaryToJson, PlainTextExactAndSpecialTextValidAndIntact) {
    EXPECT_EQ(Fw::AdjustSDK::DictionaryToJson(Map({{"a", "1"}, {"b", "x"}})), R"({"a":"1","b":"x"})");
    EXPECT_EQ(Fw::AdjustSDK::DictionaryToJson(Map({})), "{}");
    // Here b is added before a and stays first, so the text follows insertion order and not key
    // order. An empty value is kept as an empty string.
    EXPECT_EQ(Fw::AdjustSDK::DictionaryToJson(Map({{"b", ""}, {"a", "2.5"}})), R"({"b":"","a":"2.5"})");
    // Covers quotes, backslashes, a newline, a tab and characters outside ASCII, one of them
    // beyond 16 bits. The text must match exactly and also parse back to the same values.
    const Pairs special{
        {"quote", "say \"hi\""}, {"slash", "C:\\dir\\"}, {"text", "Ärger 日本 🂡"}, {"line", "a\nb\tc"}};
    const std::string text = Fw::AdjustSDK::DictionaryToJson(Map(special));
    EXPECT_EQ(text, R"({"quote":"say \"hi\"","slash":"C:\\dir\\","text":"Ärger 日本 🂡","line":"a\nb\tc"})");
    const auto parsed = nlohmann::ordered_json::parse(text);
    for (const auto& [key, value] : special) {
        EXPECT_EQ(parsed.at(key), value) << key;
    }
}

TEST(AdjustSDKSettingsTokens, MalformedTableIsNamedOnceAndLeftEmpty) {
    const auto good =
        nlohmann::ordered_json::parse(R"({"_kvpList":[{"Key":"a","Value":"t1"},{"Key":"b","Value":"t2"}]})");
    auto tokens = Fw::AdjustSDKSettings::ReadEventTokens(good, "project.json");
    EXPECT_EQ(tokens.Count(), 2u);
    std::string token;
    EXPECT_TRUE(tokens.TryGetValue("b", token));
    EXPECT_EQ(token, "t2");

    // The inputs break at different depths: no object at the top, a list that is a number, an
    // entry without a Value, a Value that is a number, and an object without the list. One bad
    // entry is enough to leave the whole table empty.
    for (const char* bad : {R"([1,2])", R"({"_kvpList":5})", R"({"_kvpList":[{"Key":"a"}]})",
                            R"({"_kvpList":[{"Key":"a","Value":7}]})", R"({})"}) {
        SCOPED_TRACE(bad);
        engine::LogCapture capture;
        auto result =
            Fw::AdjustSDKSettings::ReadEventTokens(nlohmann::ordered_json::parse(bad), "project.json");
        EXPECT_EQ(result.Count(), 0u);
        EXPECT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Count(LogLevel::Error, "project.json"), 1u);
    }
}

TEST(LocalAdjustClient, JournalsTheStartAndEachTrackedEvent) {
    enginetest::TempFolder data;
    engine::FileSystem::SetPersistentDataPath(data.Path());
    {
        // The inner scope destroys the object before the journal is read.
        Fw::AdjustSDK adjust;
        adjust.Init(Settings(false));
        adjust.SendEvent("battle_end", Map({{"a", "1"}, {"q", "\"x\\"}}));
        // The second Init adds another start line and switches the form, so the next event is
        // written as separate pairs instead of one event_content text.
        adjust.Init(Settings(true));
        adjust.SendEvent("Shop", Map({{"a", "1"}, {"b", "x"}}));
    }
    std::ifstream file(Fw::AnalyticsJournal::PathOf("adjust"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    // Reset before the assertions, because a failing ASSERT returns at once and would leave the
    // global path on the temporary folder.
    engine::FileSystem::SetPersistentDataPath({});
    ASSERT_EQ(lines.size(), 4u);
    const std::string start =
        R"({"init_sdk":"app-token","environment":"Production","log_level":"Info",)"
        R"("allow_suppress_log_level":false,"launch_deferred_deeplink":true,)"
        R"("ad_services_attribution":true,"advertising_id_reading":true,"skan_attribution":true})";
    EXPECT_EQ(lines[0], start);
    // The content is JSON inside JSON, so it is escaped twice. The quote in the value of q becomes
    // a backslash and a quote, then three backslashes and a quote; its single backslash becomes
    // two, then four.
    EXPECT_EQ(
        lines[1],
        R"({"track_event":"tok123","callback_parameters":[["event_content","{\"a\":\"1\",\"q\":\"\\\"x\\\\\"}"]]})");
    EXPECT_EQ(lines[2], start);
    EXPECT_EQ(lines[3], R"({"track_event":"tok456","callback_parameters":[["a","1"],["b","x"]]})");
    // Undoes the two layers one at a time: parsing the line gives the inner text, and parsing that
    // text gives the original value of q.
    const auto content =
        nlohmann::ordered_json::parse(lines[1])["callback_parameters"][0][1].get<std::string>();
    EXPECT_EQ(nlohmann::ordered_json::parse(content)["q"], "\"x\\");
}

} // namespace
