/*
 * Parses a known-good controller description and checks the layers, states and clips that come
 * out, then parses spoiled copies of the same JSON. Each spoiled copy has one field broken and
 * must give an empty controller plus a single error line that quotes the path of that field.
 * Sprite addresses go through a small local resolver, so the parse needs no asset catalogue.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace {

using engine::AnimatorController;
using nlohmann::json;

// The paths in the bad-field cases depend on the order used here: Idle is states[0] and Walk is
// states[1]. Walk lists its sprite frame at 0.25 before the one at 0, which the sorting check
// relies on, and Idle leaves out "loop", which must read as false.
json GoodController() {
    return json::parse(R"({
        "layers": [{
            "name": "Base", "defaultState": "Walk",
            "states": [
                {"name": "Idle", "clip": {"duration": 1}},
                {"name": "Walk", "speed": 1.5, "clip": {
                    "duration": 0.5, "loop": true,
                    "curves": [{"property": "alpha", "interpolation": "smooth", "keys": [[0, 1], [0.5, 0]]}],
                    "spriteFrames": [{"time": 0.25, "sprite": "walk/2"}, {"time": 0, "sprite": "walk/1"}],
                    "events": [{"time": 0.25, "name": "Step"}]}}]
        }]})");
}

// Gives a placeholder for addresses that start with "walk/" and null for the rest; the null is
// what makes the "nowhere" sprite case fail.
AnimatorController::SpriteResolver Resolver() {
    return [](const std::string& address) -> std::shared_ptr<const engine::Sprite> {
        if (address.starts_with("walk/")) {
            return engine::Sprite::Placeholder(address);
        }
        return nullptr;
    };
}

TEST(AnimatorController, FromJsonReadsLayersStatesAndClips) {
    engine::LogCapture capture;
    auto controller = AnimatorController::FromJson(GoodController(), "player.controller", Resolver());
    EXPECT_TRUE(capture.Entries().empty());
    ASSERT_EQ(controller.layers.size(), 1u);
    const auto& layer = controller.layers[0];
    ASSERT_EQ(layer.states.size(), 2u);
    ASSERT_NE(layer.DefaultState(), nullptr);
    EXPECT_EQ(layer.DefaultState()->name, "Walk");
    // Comparing pointers shows that the lookup by hash returns the element stored in the layer and
    // not a copy.
    EXPECT_EQ(layer.FindState(engine::Animator::StringToHash("Idle")), &layer.states[0]);

    const auto& walk = layer.states[1];
    EXPECT_FLOAT_EQ(walk.speed, 1.5f);
    EXPECT_FLOAT_EQ(walk.clip.duration, 0.5f);
    EXPECT_TRUE(walk.clip.loop);
    ASSERT_EQ(walk.clip.curves.size(), 1u);
    EXPECT_EQ(walk.clip.curves[0].property, engine::AnimatedProperty::ColorA);
    EXPECT_EQ(walk.clip.curves[0].curve.Interpolation(), engine::CurveInterpolation::Smooth);
    // Half way between the keys (0, 1) and (0.5, 0). A linear curve would give 0.5 here too, so
    // the interpolation mode needs its own check above.
    EXPECT_FLOAT_EQ(walk.clip.curves[0].curve.Evaluate(0.25f), 0.5f);
    ASSERT_EQ(walk.clip.spriteFrames.size(), 2u); // sorted by time
    EXPECT_EQ(walk.clip.spriteFrames[0].sprite->Name(), "walk/1");
    EXPECT_EQ(walk.clip.spriteFrames[1].sprite->Name(), "walk/2");
    ASSERT_EQ(walk.clip.events.size(), 1u);
    EXPECT_EQ(walk.clip.events[0].name, "Step");
    EXPECT_FALSE(layer.states[0].clip.loop);
}

struct BadField {
    const char* field; // the path the log line names
    // Edits the JSON in place and gets a fresh good copy for each case, so no change carries over
    // to the next one.
    std::function<void(json&)> spoil;
};

class AnimatorControllerBadJson : public testing::TestWithParam<BadField> {};

TEST_P(AnimatorControllerBadJson, LogsOneLineNamingAssetAndFieldAndAnswersEmpty) {
    json data = GoodController();
    GetParam().spoil(data);
    engine::LogCapture capture;
    auto controller = AnimatorController::FromJson(data, "player.controller", Resolver());
    EXPECT_TRUE(controller.Empty());
    ASSERT_EQ(capture.Entries().size(), 1u);
    const engine::LogEntry entry = capture.Entries()[0];
    EXPECT_EQ(entry.level, engine::LogLevel::Error);
    EXPECT_NE(entry.text.find("player.controller"), std::string::npos) << entry.text;
    // The quotes are part of the search, so 'layers' does not match a line that names
    // 'layers[0].states'.
    EXPECT_NE(entry.text.find(std::string("'") + GetParam().field + "'"), std::string::npos) << entry.text;
}

// Returns a reference into the caller's JSON, so a write through it spoils that very document.
json& Walk(json& data) {
    return data["layers"][0]["states"][1];
}

// Indices follow the order in the JSON, not the sorted order: spriteFrames[1] is the frame at time
// 0, which sorts first. A duplicate name is reported at the later state, a key with one number at
// the whole key, and the event time 0.75 is rejected because the clip lasts 0.5.
INSTANTIATE_TEST_SUITE_P(
    AnimatorController, AnimatorControllerBadJson,
    testing::Values(
        BadField{"layers", [](json& d) { d.erase("layers"); }},
        BadField{"layers", [](json& d) { d["layers"] = json::array(); }},
        BadField{"layers[0].states", [](json& d) { d["layers"][0]["states"] = "Idle"; }},
        BadField{"layers[0].states[0].name", [](json& d) { d["layers"][0]["states"][0]["name"] = 3; }},
        BadField{"layers[0].states[1].name", [](json& d) { Walk(d)["name"] = "Idle"; }},
        BadField{"layers[0].states[1].speed", [](json& d) { Walk(d)["speed"] = "fast"; }},
        BadField{"layers[0].states[0].clip", [](json& d) { d["layers"][0]["states"][0].erase("clip"); }},
        BadField{"layers[0].states[1].clip.duration", [](json& d) { Walk(d)["clip"]["duration"] = 0; }},
        BadField{"layers[0].states[1].clip.loop", [](json& d) { Walk(d)["clip"]["loop"] = 1; }},
        BadField{"layers[0].states[1].clip.curves[0].property",
                 [](json& d) { Walk(d)["clip"]["curves"][0]["property"] = "position.w"; }},
        BadField{"layers[0].states[1].clip.curves[0].interpolation",
                 [](json& d) { Walk(d)["clip"]["curves"][0]["interpolation"] = "cubic"; }},
        BadField{"layers[0].states[1].clip.curves[0].keys[1]",
                 [](json& d) { Walk(d)["clip"]["curves"][0]["keys"][1] = json::array({0.5}); }},
        BadField{"layers[0].states[1].clip.spriteFrames[1].sprite",
                 [](json& d) { Walk(d)["clip"]["spriteFrames"][1]["sprite"] = "nowhere"; }},
        BadField{"layers[0].states[1].clip.events[0].time",
                 [](json& d) { Walk(d)["clip"]["events"][0]["time"] = 0.75; }},
        BadField{"layers[0].defaultState", [](json& d) { d["layers"][0]["defaultState"] = "Run"; }}));

} // namespace
