/*
 * Checks the mixer loaded from the game's asset, and how broken descriptions are refused. The
 * tests get the mixer through the asset catalogue, set volume parameters in decibels, and read the
 * linear gain that each group derives from its own parameter and those above it. Group lists are
 * compared as path strings, so both the members and their order count. The last test skips the
 * catalogue and feeds JSON straight to AudioMixer::FromJson.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioMixer;

// The game's mixer asset, loaded through the catalogue as the game loads it.
std::shared_ptr<AudioMixer> GameMixer() {
    engine::AudioSystem::RegisterAssetLoaders();
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. Callers must therefore check for null themselves.
    EXPECT_TRUE(engine::Assets::AddFile("audio/game-mixer", "audio-mixer", "audio/game-mixer.json"));
    auto mixer = engine::Assets::WaitForCompletion<AudioMixer>("audio/game-mixer");
    EXPECT_TRUE(mixer.Ok());
    return mixer.Ok() ? mixer.Value() : nullptr;
}

std::vector<std::string> Paths(const std::vector<std::shared_ptr<engine::AudioMixerGroup>>& groups) {
    std::vector<std::string> paths;
    for (const auto& group : groups) {
        paths.push_back(group->Path());
    }
    return paths;
}

TEST(AudioMixer, GameMixerHasTheGroupTreeWithEveryParameterAtZeroDecibels) {
    auto mixer = GameMixer();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(Paths(mixer->Groups()),
              (std::vector<std::string>{"Master", "Master/Game", "Master/Game/BGM", "Master/Game/SE",
                                        "Master/Game/Env", "Master/Game/Voice"}));
    const std::vector<std::string> parameters{"MasterVolume", "GameVolume", "BGMVolume",
                                              "SEVolume",     "EnvVolume",  "VoiceVolume"};
    // The index ties the two lists together: parameter i must belong to group i of the order
    // checked above.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        EXPECT_EQ(mixer->Groups()[i]->VolumeParameter(), parameters[i]);
        // Starts at a value other than the expected 0, so a GetFloat that answers true without
        // writing is caught.
        float decibels = -1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameters[i], decibels)) << parameters[i];
        EXPECT_EQ(decibels, 0.0f) << parameters[i];
        EXPECT_EQ(mixer->Groups()[i]->Gain(), 1.0f) << parameters[i];
    }
}

TEST(AudioMixer, GroupGainFollowsItsOwnAndItsAncestorsParameters) {
    auto mixer = GameMixer();
    ASSERT_NE(mixer, nullptr);
    auto se = mixer->FindGroup("Master/Game/SE");
    auto bgm = mixer->FindGroup("Master/Game/BGM");
    ASSERT_NE(se, nullptr);
    ASSERT_NE(bgm, nullptr);

    // Gain is 10^(dB/20), so -6.0206 dB is one half. Only the SE group changes; its sibling BGM
    // stays at 1.
    ASSERT_TRUE(mixer->SetFloat("SEVolume", -6.0206f));
    EXPECT_NEAR(se->Gain(), 0.5f, 1e-5f);
    EXPECT_EQ(bgm->Gain(), 1.0f);
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -6.0206f));
    // Gains multiply down the tree: SE has its own half times Master's half, 0.25, while BGM has
    // only Master's half.
    EXPECT_NEAR(se->Gain(), 0.25f, 1e-5f);
    EXPECT_NEAR(bgm->Gain(), 0.5f, 1e-5f);
    ASSERT_TRUE(mixer->SetFloat("GameVolume", -80.0f));
    // Exactly 0, although the formula would give 0.0001 at -80 dB: the bottom of the range means
    // silence, and it silences the groups below as well.
    EXPECT_EQ(se->Gain(), 0.0f);
    EXPECT_EQ(bgm->Gain(), 0.0f);
    // A parent does not feel its child's parameter, so Master keeps its half.
    EXPECT_NEAR(mixer->MasterGroup()->Gain(), 0.5f, 1e-5f);

    // A value below the range is accepted but stored as the minimum, as reading it back shows.
    ASSERT_TRUE(mixer->SetFloat("GameVolume", -200.0f));
    float decibels = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("GameVolume", decibels));
    EXPECT_EQ(decibels, AudioMixer::MinDecibels);
}

TEST(AudioMixer, UnknownParametersAnswerFalse) {
    auto mixer = GameMixer();
    ASSERT_NE(mixer, nullptr);
    engine::LogCapture capture;
    float decibels = 3.0f;
    EXPECT_FALSE(mixer->GetFloat("Nope", decibels));
    // On failure the output argument keeps what the caller had in it.
    EXPECT_EQ(decibels, 3.0f);
    EXPECT_FALSE(mixer->SetFloat("Nope", -10.0f));
    // One error for the two calls together, so an unknown name is not reported by both.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "'Nope'"), 1u);
}

TEST(AudioMixer, FindMatchingGroupsMatchesWholeSegments) {
    auto mixer = GameMixer();
    ASSERT_NE(mixer, nullptr);
    // A search text matches a run of whole, adjacent segments. "Master" is in every path and so
    // finds every group; "Game/" needs something after the slash and so leaves out "Master/Game"
    // itself. "E" is only the start of "Env", and "Master/SE" skips a segment, so both find
    // nothing.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"Master/Game/SE", {"Master/Game/SE"}},
        {"SE", {"Master/Game/SE"}},
        {"Game/BGM", {"Master/Game/BGM"}},
        {"Master",
         {"Master", "Master/Game", "Master/Game/BGM", "Master/Game/SE", "Master/Game/Env",
          "Master/Game/Voice"}},
        {"Game/", {"Master/Game/BGM", "Master/Game/SE", "Master/Game/Env", "Master/Game/Voice"}},
        {"E", {}},
        {"Master/SE", {}},
    };
    for (const auto& [subPath, expected] : cases) {
        EXPECT_EQ(Paths(mixer->FindMatchingGroups(subPath)), expected) << subPath;
    }
    EXPECT_EQ(mixer->FindGroup("SE"), nullptr); // FindGroup wants the full path
}

TEST(AudioMixer, BadDescriptionLogsTheFieldAndAnswersNull) {
    // Each description has one defect, paired with the path of the field to be named, children
    // counted from 0. For a duplicate the later one is blamed: two siblings named "A" give
    // children[1].name, and a child reusing its parent's parameter is named, not the parent.
    const std::vector<std::pair<nlohmann::json, std::string>> cases{
        {nlohmann::json::array(), "'(description)'"},
        {{{"groups", 1}}, "'master'"},
        {{{"master", {{"volumeParameter", "MasterVolume"}}}}, "'master.name'"},
        {{{"master", {{"name", "Master"}, {"children", {{{"name", "A"}, {"volume", "loud"}}}}}}},
         "'master.children[0].volume'"},
        {{{"master",
           {{"name", "Master"},
            {"volumeParameter", "V"},
            {"children", {{{"name", "A"}, {"volumeParameter", "V"}}}}}}},
         "'master.children[0].volumeParameter'"},
        {{{"master", {{"name", "Master"}, {"children", {{{"name", "A"}}, {{"name", "A"}}}}}}},
         "'master.children[1].name'"},
    };
    for (const auto& [description, field] : cases) {
        engine::LogCapture capture;
        EXPECT_EQ(AudioMixer::FromJson(description, "broken-mixer"), nullptr) << field;
        // ASSERT, because the message below reads the first entry, which must exist.
        ASSERT_EQ(capture.Entries().size(), 1u) << field;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "broken-mixer"), 1u) << field;
        EXPECT_TRUE(capture.Contains(field)) << capture.Entries()[0].text;
    }
}

} // namespace
