#include "engine/assets/EngineSettings.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "support/TempFolder.h"

namespace {

using engine::Assets;
using engine::EngineSettings;
using engine::Layers;
using engine::LogCapture;
using engine::LogLevel;

EngineSettings Parse(nlohmann::ordered_json data) {
    engine::SettingsAsset asset(std::move(data));
    return EngineSettings::FromSettings(asset);
}

TEST(EngineSettings, ShippedFileLoadsThroughTheCatalogue) {
    ASSERT_TRUE(Assets::LoadCatalog());
    const EngineSettings settings = EngineSettings::Load();
    EXPECT_EQ(settings.referenceWidth, 1080);
    EXPECT_EQ(settings.referenceHeight, 1920);
    EXPECT_EQ(settings.fixedStepNanoseconds, 20'000'000);
    EXPECT_EQ(settings.layerNames[0], "Default");
    EXPECT_EQ(settings.layerNames[5], "UI");
    EXPECT_EQ(Assets::HandleCount("settings/engine"), 0);

    Layers::Apply(settings);
    const int attack = Layers::NameToLayer("PlayerAttack");
    const int enemy = Layers::NameToLayer("Enemy");
    const int player = Layers::NameToLayer("Player");
    ASSERT_GE(attack, 0);
    ASSERT_GE(enemy, 0);
    ASSERT_GE(player, 0);
    EXPECT_TRUE(Layers::Collide(attack, enemy));
    EXPECT_TRUE(Layers::Collide(enemy, attack));
    EXPECT_FALSE(Layers::Collide(attack, player));
    EXPECT_EQ(Layers::LayerToName(enemy), "Enemy");
}

TEST(EngineSettings, MissingFileGivesDefaultsAndDefaultLayers) {
    enginetest::TempFolder folder;
    folder.Write(
        "catalog.json",
        R"({"assets": [{"address": "settings/engine", "type": "settings", "file": "nothing.json"}]})");
    Assets::SetRoot(folder.Path());
    ASSERT_TRUE(Assets::LoadCatalog());
    LogCapture capture;
    const EngineSettings settings = EngineSettings::Load();
    EXPECT_EQ(capture.Count(LogLevel::Error, "settings/engine"), 1u);
    EXPECT_EQ(settings.layerNames, EngineSettings::Defaults().layerNames);
    EXPECT_FALSE(settings.triggerPairs.has_value());
    EXPECT_EQ(settings.fixedStepNanoseconds, 20'000'000);
}

TEST(EngineSettings, BadMembersAreLoggedAndSkipped) {
    LogCapture capture;
    const EngineSettings settings = Parse({
        {"layers", {{"0", "Default"}, {"3", "Water"}, {"32", "TooFar"}, {"x", "NotIndex"}, {"4", 7}}},
        {"triggerMatrix", {{"Water", "Default"}, {"Water", "Lava"}, {"Water"}}},
        {"referenceResolution", {{"width", -5}, {"height", 10}}},
        {"fixedStepMilliseconds", 12.5},
    });
    EXPECT_EQ(settings.layerNames[3], "Water");
    EXPECT_EQ(settings.layerNames[4], "");
    EXPECT_EQ(settings.layerNames[5], ""); // the file's layers replace the default set
    ASSERT_TRUE(settings.triggerPairs.has_value());
    EXPECT_EQ(*settings.triggerPairs, (std::vector<std::pair<int, int>>{{3, 0}}));
    EXPECT_EQ(settings.referenceWidth, 1080);
    EXPECT_EQ(settings.fixedStepNanoseconds, 12'500'000);
    EXPECT_EQ(capture.Count(LogLevel::Error), 6u);
}

TEST(Layers, DefaultsNameDefaultAndUiAndUnknownNamesAreMinusOne) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nonexistent"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(5), "UI");
    EXPECT_EQ(Layers::LayerToName(6), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_TRUE(Layers::Collide(0, 31));
    EXPECT_FALSE(Layers::Collide(0, 32));
    EXPECT_FALSE(Layers::Collide(-1, 0));
}

TEST(Layers, MatrixListsExactlyTheMeetingPairs) {
    using Json = nlohmann::ordered_json;
    Layers::Apply(Parse({{"layers", {{"0", "Default"}, {"8", "A"}, {"9", "B"}}},
                         {"triggerMatrix", Json::array({Json::array({"A", "B"})})}}));
    EXPECT_TRUE(Layers::Collide(8, 9));
    EXPECT_TRUE(Layers::Collide(9, 8));
    EXPECT_FALSE(Layers::Collide(8, 8));
    EXPECT_FALSE(Layers::Collide(0, 0));
    Layers::SetCollide(0, 0, true);
    Layers::SetCollide(8, 9, false);
    EXPECT_TRUE(Layers::Collide(0, 0));
    EXPECT_FALSE(Layers::Collide(9, 8));
    EXPECT_EQ(Layers::NameToLayer("UI"), -1);
}

} // namespace
