/*
 * Checks how settings JSON becomes an EngineSettings value and how that value drives the layer
 * table. Data arrives either through the asset catalogue and EngineSettings::Load, or straight
 * from a JSON literal through Parse. A bad member costs one logged error and leaves its default or
 * an empty slot, so the tests pair value checks with an exact error count. Layers is reached
 * through static calls: Apply replaces its names and collision matrix, and later lookups read what
 * was applied last.
 */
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

// Skips the catalogue and the file system, so a test sees only the reading of members. The asset
// is a local that ends with the call; the settings come back by value.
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
    // Load gives its catalogue handle back once the values are copied out.
    EXPECT_EQ(Assets::HandleCount("settings/engine"), 0);

    Layers::Apply(settings);
    const int attack = Layers::NameToLayer("PlayerAttack");
    const int enemy = Layers::NameToLayer("Enemy");
    const int player = Layers::NameToLayer("Player");
    // Collide answers false for layer -1, so without these stops a missing name would let the
    // attack/player check below pass for the wrong reason.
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
    // The catalogue entry is well formed but nothing.json is not written, so LoadCatalog succeeds
    // and the failure appears only in Load.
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
    // Six refusals are planted: layer keys 32 and x, the non-text name 7, the pair with the
    // unknown Lava, the pair with one name, and width -5. The one-name pair also keeps nlohmann
    // from turning the list of two-text pairs into an object.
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
    // Names are resolved to indices: Water is 3 and Default is 0, giving {3, 0}.
    EXPECT_EQ(*settings.triggerPairs, (std::vector<std::pair<int, int>>{{3, 0}}));
    EXPECT_EQ(settings.referenceWidth, 1080);
    EXPECT_EQ(settings.fixedStepNanoseconds, 12'500'000);
    EXPECT_EQ(capture.Count(LogLevel::Error), 6u);
}

// Values that once aborted the start (a step rounding to 0 ns, or overflowing) or wrapped silently
// (4294967297 read as 1: a black screen) log one line each and keep their defaults.
TEST(EngineSettings, OutOfRangeValuesKeepTheirDefaults) {
    // This is 2^32 + 1. Narrowed to int first it becomes 1, which is an accepted width, so the
    // range has to be checked before the conversion.
    const nlohmann::ordered_json wrapped = 4294967297u;
    // Each row spoils one member and leaves the rest valid, which is why one error is expected per
    // row. Steps are in milliseconds: 1e-7 ms is 0.1 ns, which rounds to 0.
    const struct {
        const char* label;
        nlohmann::ordered_json resolution;
        nlohmann::ordered_json step;
    } cases[] = {
        {"wrapping width", {{"width", wrapped}, {"height", 1920}}, 20},
        {"huge height", {{"width", 1080}, {"height", 1e12}}, 20},
        {"height a float", {{"width", 1080}, {"height", 1920.5}}, 20},
        {"width beyond the limit", {{"width", EngineSettings::kMaxReferenceSide + 1}, {"height", 1920}}, 20},
        {"step rounding to 0 ns", {{"width", 1080}, {"height", 1920}}, 1e-7},
        {"step overflowing", {{"width", 1080}, {"height", 1920}}, 1e300},
        {"step a text", {{"width", 1080}, {"height", 1920}}, "20"},
        {"step negative", {{"width", 1080}, {"height", 1920}}, -20},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        const EngineSettings settings =
            Parse({{"referenceResolution", c.resolution}, {"fixedStepMilliseconds", c.step}});
        EXPECT_EQ(settings.referenceWidth, 1080) << c.label;
        EXPECT_EQ(settings.referenceHeight, 1920) << c.label;
        EXPECT_EQ(settings.fixedStepNanoseconds, 20'000'000) << c.label;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << c.label;
    }
    // The ends of the ranges are accepted.
    LogCapture capture;
    const EngineSettings edges =
        Parse({{"referenceResolution", {{"width", 1}, {"height", EngineSettings::kMaxReferenceSide}}},
               {"fixedStepMilliseconds", EngineSettings::kMaxFixedStepMilliseconds}});
    EXPECT_EQ(edges.referenceWidth, 1);
    EXPECT_EQ(edges.referenceHeight, EngineSettings::kMaxReferenceSide);
    // The longest accepted step is one second, 1000 ms.
    EXPECT_EQ(edges.fixedStepNanoseconds, 1'000'000'000);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST(Layers, DefaultsNameDefaultAndUiAndUnknownNamesAreMinusOne) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nonexistent"), -1);
    // Unnamed slots hold an empty name, as slot 6 shows below, yet looking up the empty name must
    // not find one of them.
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(5), "UI");
    EXPECT_EQ(Layers::LayerToName(6), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    // Without a matrix even unnamed layers meet; 31 is the last valid index, and 32 or -1 answers
    // false instead of reading outside the table.
    EXPECT_TRUE(Layers::Collide(0, 31));
    EXPECT_FALSE(Layers::Collide(0, 32));
    EXPECT_FALSE(Layers::Collide(-1, 0));
}

TEST(Layers, MatrixListsExactlyTheMeetingPairs) {
    using Json = nlohmann::ordered_json;
    // Json::array is spelled out because nlohmann would read a braced list holding just the pair
    // A, B as the object {"A": "B"}.
    Layers::Apply(Parse({{"layers", {{"0", "Default"}, {"8", "A"}, {"9", "B"}}},
                         {"triggerMatrix", Json::array({Json::array({"A", "B"})})}}));
    EXPECT_TRUE(Layers::Collide(8, 9));
    EXPECT_TRUE(Layers::Collide(9, 8));
    // Once a matrix is given, a pair it does not list is off, and that includes a layer with
    // itself.
    EXPECT_FALSE(Layers::Collide(8, 8));
    EXPECT_FALSE(Layers::Collide(0, 0));
    Layers::SetCollide(0, 0, true);
    // Set as (8, 9) and read back below as (9, 8): one call changes both directions.
    Layers::SetCollide(8, 9, false);
    EXPECT_TRUE(Layers::Collide(0, 0));
    EXPECT_FALSE(Layers::Collide(9, 8));
    EXPECT_EQ(Layers::NameToLayer("UI"), -1);
}

} // namespace
