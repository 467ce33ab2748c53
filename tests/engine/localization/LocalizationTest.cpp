/*
 * Checks the localization lookup against real JSON files written to a temporary directory. The
 * fixture writes a locale list and one "UI" table for English and French, points the asset root at
 * them and resets the localization state, all before a test body runs. The tests then initialize a
 * locale, look texts up by table and key, and use a log capture to see what was or wasn't
 * reported. Asset root, localization state and environment are process-wide, so files and
 * variables must be in place before the call that reads them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

namespace {

namespace fs = std::filesystem;

class LocalizationTest : public testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's directory.
    LocalizationTest() : root_(fs::temp_directory_path() / ("quillon-l10n-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        Write(
            "localization/locales.json",
            R"({"fallback": "en", "locales": [{"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}]})");
        Write("localization/UI/en.json",
              R"({"entries": {"ok": "OK", "close": "Close", "only_en": "English only"}})");
        Write("localization/UI/fr.json", R"({"entries": {"ok": "D'accord", "close": "Fermer"}})");
        engine::Assets::SetRoot(root_);
        // Localization holds static state, so without the reset a locale or table from an earlier
        // test could answer here.
        engine::Localization::Reset();
    }
    ~LocalizationTest() override { fs::remove_all(root_); }
    void Write(const std::string& relative, const std::string& text) {
        // An ofstream doesn't create directories, so the parents must exist first.
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }
    fs::path root_;
};

TEST_F(LocalizationTest, ALocaleSwitchChangesTheLookedUpText) {
    engine::Localization::Initialize("en");
    EXPECT_EQ(engine::Localization::Find("UI", "close"), "Close");
    ASSERT_TRUE(engine::Localization::SelectLocale("fr"));
    EXPECT_EQ(engine::Localization::Find("UI", "close"), "Fermer");
    EXPECT_EQ(engine::Localization::SelectedLocale().displayName, "Français");
}

TEST_F(LocalizationTest, MissingEntriesFallBackThenReportAbsence) {
    engine::Localization::Initialize("fr");
    // "only_en" is absent from the French table, so the text comes from "en", the fallback named
    // in locales.json.
    EXPECT_EQ(engine::Localization::Find("UI", "only_en"), "English only");
    engine::LogCapture capture;
    EXPECT_EQ(engine::Localization::Find("UI", "nowhere"), std::nullopt);
    EXPECT_EQ(engine::Localization::Find("NoSuchTable", "ok"), std::nullopt);
    // A missing key or table is an ordinary answer, reported by nullopt alone and not by a log
    // line.
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LocalizationTest, StartLocaleComesFromTheRequestThenTheSystemThenTheFallback) {
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(engine::Localization::Initialize("en").code, "en");
    // "fr_FR.UTF-8" reduces to "fr", which is in the locale list.
    EXPECT_EQ(engine::Localization::Initialize().code, "fr");
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    // "de" isn't in the list, so the fallback "en" is chosen.
    EXPECT_EQ(engine::Localization::Initialize().code, "en");
    engine::LogCapture capture;
    EXPECT_EQ(engine::Localization::Initialize("xx").code, "en");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "'xx'"), 1u);
    ::unsetenv("LC_ALL");
    // An explicit switch to an unknown locale is refused, whereas Initialize falls back.
    EXPECT_FALSE(engine::Localization::SelectLocale("xx"));
}

TEST_F(LocalizationTest, ABadTableLogsOneLineNamingTheFileAndReadsAsEmpty) {
    Write("localization/Broken/en.json", R"({"entries": ["not", "an", "object"]})");
    engine::Localization::Initialize("en");
    engine::LogCapture capture;
    EXPECT_EQ(engine::Localization::Find("Broken", "ok"), std::nullopt);
    EXPECT_EQ(engine::Localization::Find("Broken", "ok"), std::nullopt); // read once
    // A second read of the file would log again and make this count 2.
    ASSERT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("Broken/en.json"));
}

TEST(LocalizationLanguage, PosixLocaleTextsGiveTheirLanguage) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fr_FR.UTF-8", "fr"}, {"ja_JP", "ja"}, {"EN", "en"}, {"C", ""}, {"POSIX", ""}, {"de@euro", "de"}};
    for (const auto& [posix, language] : cases) {
        EXPECT_EQ(engine::Localization::LanguageOf(posix), language) << posix;
    }
}

} // namespace
