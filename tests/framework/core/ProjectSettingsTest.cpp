/*
 * Reads ProjectSettings from the shipped catalogue and from small JSON files written at the same
 * address, and checks what reaches its fields. A test loads the catalogue or calls UseFile before
 * it expects Instance to succeed, because Instance loads the asset on demand and keeps it once
 * that works. A file that is malformed or has a value of the wrong kind or range gives null and
 * one error line, while a broken event token table is only read as empty. Create builds settings
 * in memory, with no file behind them.
 */
#include "framework/core/ProjectSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "framework/FrameworkAssets.h"
#include "support/TempFolder.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::LogLevel;

// Turns the list into text so that order and gaps are compared in one step. An empty entry becomes
// "<empty>" instead of being dropped, so a list of guid-a, null and guid-b still has three places.
std::vector<std::string> Guids(const Fw::ManagerSettings& settings) {
    std::vector<std::string> guids;
    for (const auto& entry : settings.managers()) {
        guids.push_back(entry ? entry->AssetGUID() : "<empty>");
    }
    return guids;
}

class ProjectSettingsTest : public testing::Test {
protected:
    ProjectSettingsTest() { Fw::FrameworkAssets::RegisterAssets(); }

    // A settings file of the test's own, at the address the application reads.
    std::filesystem::path UseFile(const std::string& text) {
        const auto file = folder_.Write("settings/project.json", text);
        // AddFile below is given a path relative to this root, so both must point into the
        // temporary folder.
        engine::Assets::SetRoot(folder_.Path());
        EXPECT_TRUE(engine::Assets::AddFile(std::string(Fw::ProjectSettings::kResourcePath),
                                            std::string(Fw::ProjectSettings::kAssetType),
                                            "settings/project.json"));
        // The full path, for tests that expect the error line to name the file.
        return file;
    }

    // Lives as long as the test, because the file is read only when Instance is first called,
    // after UseFile has returned.
    enginetest::TempFolder folder_;
};

TEST_F(ProjectSettingsTest, ShippedFileHoldsEveryFieldInOrderWithEmptyServiceKeys) {
    ASSERT_TRUE(engine::Assets::LoadCatalog());
    const Fw::ProjectSettings* settings = Fw::ProjectSettings::Instance();
    ASSERT_NE(settings, nullptr);

    // Names in file order, compared as a whole: adding, dropping or moving a field in the shipped
    // file needs the same change here.
    const std::vector<std::string> fields = {"currentSerializeVersion",
                                             "usingGameSystemLoader",
                                             "applicationName",
                                             "bundleId",
                                             "splashScene",
                                             "startupScene",
                                             "enabledLog",
                                             "logIntervalSeconds",
                                             "autoUpdateEnvironment",
                                             "appId",
                                             "iosAppVersion",
                                             "iosBuild",
                                             "androidAppVersion",
                                             "androidBundleVersionCode",
                                             "appsFlyerSdkKey",
                                             "appsFlyerDebug",
                                             "adjustAppToken",
                                             "adjustLogLevel",
                                             "adjustEventLogColumnSeparate",
                                             "adjustEventTokenChecker",
                                             "adjustEventTokens",
                                             "maxSdkKey",
                                             "maxSdkVerboseLogging",
                                             "maxSdkRetryLimit",
                                             "maxSdkFatalErrorLimit",
                                             "maxSdkBannerAdUnitIdAndroid",
                                             "maxSdkMRecAdUnitIdAndroid",
                                             "maxSdkInterstitialAdUnitIdAndroid",
                                             "maxSdkRewardAdUnitIdAndroid",
                                             "maxSdkAppOpenAdUnitIdAndroid",
                                             "maxSdkBannerAdUnitIdIOS",
                                             "maxSdkMRecAdUnitIdIOS",
                                             "maxSdkInterstitialAdUnitIdIOS",
                                             "maxSdkRewardAdUnitIdIOS",
                                             "maxSdkAppOpenAdUnitIdIOS",
                                             "maxSdkTestDeviceAdIds",
                                             "managerSettings",
                                             "editorStartupScene"};
    std::vector<std::string> keys;
    // The expected list is not alphabetical, so the comparison holds only while Data() keeps the
    // file's order. A container sorted by key would start with adjustAppToken.
    for (const auto& [key, value] : settings->Data().items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, fields);

    EXPECT_EQ(settings->currentSerializeVersion, Fw::ProjectSettings::SerializeVersion);
    // The settings file repeats the program's version, so the two have to change together.
    EXPECT_EQ(settings->androidAppVersion, QUILLON_VERSION);
    // The framework's managers come first; the game's two follow, registered by the game.
    std::vector<std::string> guids = Guids(settings->managerSettings);
    // Checked before the cut, because resize(8) would pad a shorter list with empty strings.
    // Cutting ten to eight leaves the framework's managers to compare and look up.
    ASSERT_EQ(guids.size(), 10u);
    guids.resize(8);
    EXPECT_EQ(guids,
              (std::vector<std::string>{std::string(Fw::FrameworkAssets::kSceneManagerGuid),
                                        std::string(Fw::FrameworkAssets::kSimpleAudioManagerGuid),
                                        std::string(Fw::FrameworkAssets::kFirebaseAppGuid),
                                        std::string(Fw::FrameworkAssets::kPerformanceMonitorGuid),
                                        std::string(Fw::FrameworkAssets::kNetworkManagerGuid),
                                        std::string(Fw::FrameworkAssets::kMediationManagerGuid),
                                        std::string(Fw::FrameworkAssets::kRemoteConfigGuid),
                                        std::string(Fw::FrameworkAssets::kGameAnalyticsRemoteConfigGuid)}));
    // Matching the constants is not enough: a listed GUID must also lead to a registered asset,
    // since the context's creation stops at one it cannot resolve.
    for (const std::string& guid : guids) {
        EXPECT_TRUE(engine::Assets::AddressOfGuid(guid).has_value()) << guid;
    }
    // Fails as soon as the shipped file carries a value for one of these five fields.
    for (const std::string* key :
         {&settings->adjustAppToken, &settings->appsFlyerSdkKey, &settings->maxSdkKey, &settings->appId,
          &settings->maxSdkBannerAdUnitIdAndroid}) {
        EXPECT_TRUE(key->empty()) << *key;
    }
    EXPECT_EQ(settings->adjustEventTokens.Count(), 0u);
}

TEST_F(ProjectSettingsTest, TwoReadsLoadTheAssetOnce) {
    ASSERT_TRUE(engine::Assets::LoadCatalog());
    const Fw::ProjectSettings* first = Fw::ProjectSettings::Instance();
    const Fw::ProjectSettings* second = Fw::ProjectSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // Equal pointers alone would not rule out a second load of a shared asset; the count of one
    // shows that the second read took no further handle.
    EXPECT_EQ(engine::Assets::HandleCount(Fw::ProjectSettings::kResourcePath), 1);
}

TEST_F(ProjectSettingsTest, MembersAreReadByFieldNameAndMissingOnesKeepTheirInitialValue) {
    // The file gives one example of each kind of value: text, float, flag, an enum by its name, a
    // key and value table, a text list and a manager list with a gap. Fields it leaves out must
    // keep their initial values.
    UseFile(R"({
        "applicationName": "Quillon",
        "logIntervalSeconds": 12.5,
        "enabledLog": false,
        "adjustLogLevel": "Warn",
        "adjustEventTokens": {"_kvpList": [{"Key": "login", "Value": "tok1"}, {"Key": "stage_clear", "Value": "tok2"}]},
        "maxSdkTestDeviceAdIds": ["device-a"],
        "managerSettings": {"_managers": ["guid-a", null, "guid-b"]}
    })");
    const Fw::ProjectSettings* settings = Fw::ProjectSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->applicationName, "Quillon");
    // Exact comparison is fine, as 12.5 has an exact binary form.
    EXPECT_EQ(settings->logIntervalSeconds, 12.5f);
    EXPECT_FALSE(settings->enabledLog);
    EXPECT_EQ(settings->adjustLogLevel, Fw::AdjustSDKSettings::LogLevel::Warn);
    ASSERT_EQ(settings->adjustEventTokens.Count(), 2u);
    EXPECT_EQ(settings->adjustEventTokens.At("stage_clear"), "tok2");
    EXPECT_EQ(settings->maxSdkTestDeviceAdIds, std::vector<std::string>{"device-a"});
    // The null stays as an empty entry in second place, so guid-b is still third.
    EXPECT_EQ(Guids(settings->managerSettings), (std::vector<std::string>{"guid-a", "<empty>", "guid-b"}));
    // Not in the file: the values of a new asset.
    EXPECT_EQ(settings->iosBuild, "1");
    EXPECT_EQ(settings->maxSdkRetryLimit, 5);
    EXPECT_TRUE(settings->adjustEventTokenChecker);
    EXPECT_EQ(settings->currentSerializeVersion, 3);
}

struct MalformedCase {
    // Used unchanged as the GoogleTest case name, so it may hold no spaces or punctuation.
    const char* name;
    // The whole content of the settings file for this case.
    const char* text;
    const char* fragment; // besides the file's path
};

// Adds only the parameter; a separate class is needed because TEST_P and the plain TEST_F tests
// cannot share one fixture class here.
class ProjectSettingsMalformedTest : public ProjectSettingsTest,
                                     public testing::WithParamInterface<MalformedCase> {};

TEST_F(ProjectSettingsTest, ABrokenEventTokenTableIsLoggedAndReadAsEmpty) {
    // The only entry has a number for its key and no value, so the table cannot be read. The
    // damage stays within that field: the settings still load and applicationName keeps its text.
    const auto file =
        UseFile(R"({"applicationName": "Quillon", "adjustEventTokens": {"_kvpList": [{"Key": 1}]}})");
    engine::LogCapture capture;
    const auto* settings = Fw::ProjectSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->applicationName, "Quillon");
    EXPECT_EQ(settings->adjustEventTokens.Count(), 0u);
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    // With the total fixed at one, this check and the next must match the same line, so that line
    // names both the file and the field.
    EXPECT_EQ(capture.Count(LogLevel::Error, file.string()), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "adjustEventTokens"), 1u);
}

TEST_P(ProjectSettingsMalformedTest, IsRefusedWithOneLineNamingTheFile) {
    const auto file = UseFile(GetParam().text);
    engine::LogCapture capture;
    // Null and not a partly filled object: one wrong field refuses the whole file, so callers have
    // to check the pointer before reading any setting.
    EXPECT_EQ(Fw::ProjectSettings::Instance(), nullptr);
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, file.string()), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, GetParam().fragment), 1u);
}

// The quoted fragments make the line name the field at fault. For the numbers: 4294967301 is 2^32
// + 5, so wrapping to 32 bits would give 5, which is also the initial retry limit and would look
// valid. 1e39 is above the largest float, about 3.4e38, and would otherwise narrow to infinity.
INSTANTIATE_TEST_SUITE_P(
    Files, ProjectSettingsMalformedTest,
    testing::Values(
        MalformedCase{"BrokenJson", R"({"applicationName": "Quillon",)", "malformed JSON"},
        MalformedCase{"NotAnObject", R"(["settings"])", "one JSON object"},
        MalformedCase{"WrongKind", R"({"enabledLog": "yes"})", "'enabledLog'"},
        MalformedCase{"UnknownLogLevel", R"({"adjustLogLevel": "Loud"})", "'adjustLogLevel'"},
        MalformedCase{"ManagerNotAGuid", R"({"managerSettings": {"_managers": [7]}})", "'managerSettings'"},
        // Numbers beyond their field's range are refused, never wrapped or narrowed.
        MalformedCase{"IntegerThatWouldWrap", R"({"maxSdkRetryLimit": 4294967301})", "'maxSdkRetryLimit'"},
        MalformedCase{"FloatBeyondItsRange", R"({"logIntervalSeconds": 1e39})", "'logIntervalSeconds'"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectSettingsTest, MissingSettingsAnswerNullAndTheNextReadTriesAgain) {
    engine::LogCapture capture;
    // Nothing is at the address yet, so this read fails. The failure is not remembered: once the
    // catalogue is loaded, the same call succeeds.
    EXPECT_EQ(Fw::ProjectSettings::Instance(), nullptr);
    ASSERT_TRUE(engine::Assets::LoadCatalog());
    EXPECT_NE(Fw::ProjectSettings::Instance(), nullptr);
}

TEST_F(ProjectSettingsTest, CreateKeepsOneReferencePerGuidInFirstOrder) {
    // The second "a" is dropped and the first keeps its place. These GUIDs belong to no registered
    // asset, so Create takes them without looking them up.
    auto settings = Fw::ProjectSettings::Create({"a", "b", "a"});
    EXPECT_EQ(Guids(settings->managerSettings), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Fw::ProjectSettings::Create({})->managerSettings.managers().empty());
}

TEST_F(ProjectSettingsTest, AdUnitPropertiesAnswerTheAndroidFields) {
    auto settings = Fw::ProjectSettings::Create({});
    // Only the iOS banner is set, so the empty answer below shows that the property does not fall
    // back to the iOS field.
    settings->maxSdkBannerAdUnitIdIOS = "ios-banner";
    // Set on the Android side, this one must come back through the property unchanged.
    settings->maxSdkRewardAdUnitIdAndroid = "android-reward";
    EXPECT_EQ(settings->MaxSdkBannerAdUnitId(), "");
    EXPECT_EQ(settings->MaxSdkRewardAdUnitId(), "android-reward");
}

} // namespace
