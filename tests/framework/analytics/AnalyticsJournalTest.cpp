/*
 * Tests that AnalyticsJournal appends JSON records as lines to a named file, limits its growth by
 * rotation and reports a failed write through its result and the log. The fixture points the
 * global data path to a temporary folder, so each test starts without a journal.
 */
#include "framework/analytics/AnalyticsJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "support/TempFolder.h"

namespace {

using KestrelFramework::Fw::AnalyticsJournal;

// A missing file counts as zero lines, since reading from a stream that did not open fails at
// once.
std::size_t LineCount(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::size_t lines = 0;
    for (std::string line; std::getline(file, line);) {
        ++lines;
    }
    return lines;
}

class AnalyticsJournalTest : public testing::Test {
protected:
    AnalyticsJournalTest() { engine::FileSystem::SetPersistentDataPath(folder_.Path()); }
    ~AnalyticsJournalTest() override { engine::FileSystem::SetPersistentDataPath({}); }

    enginetest::TempFolder folder_;
};

// A long session's journal stays bounded: past the rotation size the file moves aside (replacing
// the older one) and the append starts a new file; no record in the newest file is lost.
TEST_F(AnalyticsJournalTest, RotatesAtItsSizeKeepingOneOlderFile) {
    const nlohmann::ordered_json line = {{"event", "login"}, {"padding", std::string(1000, 'x')}};
    // A record takes its dumped text plus one byte for the newline.
    const std::size_t lineBytes = engine::Json::Dump(line).size() + 1;
    // Rounds up to the fewest records that reach the rotation size. With lines of 1000 bytes and a
    // size of 2500, 3499 / 1000 gives 3: two lines would fall short.
    const std::size_t perFile = (AnalyticsJournal::kRotateBytes + lineBytes - 1) / lineBytes;
    for (std::size_t i = 0; i < perFile; ++i) {
        ASSERT_TRUE(AnalyticsJournal::Append("service", line));
    }
    // Reaching the size does not move the file yet; the append that follows does.
    EXPECT_FALSE(std::filesystem::exists(AnalyticsJournal::OlderPathOf("service")));
    EXPECT_GE(std::filesystem::file_size(AnalyticsJournal::PathOf("service")),
              AnalyticsJournal::kRotateBytes);

    ASSERT_TRUE(AnalyticsJournal::Append("service", line));
    EXPECT_EQ(LineCount(AnalyticsJournal::OlderPathOf("service")), perFile);
    EXPECT_EQ(LineCount(AnalyticsJournal::PathOf("service")), 1u);

    // A second rotation replaces the older file: two files at most, whatever the session's length.
    for (std::size_t i = 0; i < perFile; ++i) {
        // The newest file already holds one record, so it is full one append before the loop ends
        // and the last append rotates it.
        ASSERT_TRUE(AnalyticsJournal::Append("service", line));
    }
    EXPECT_EQ(LineCount(AnalyticsJournal::OlderPathOf("service")), perFile);
    EXPECT_EQ(LineCount(AnalyticsJournal::PathOf("service")), 1u);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(folder_.Path() / "analytics")) {
        ++files;
    }
    EXPECT_EQ(files, 2u);
}

TEST_F(AnalyticsJournalTest, AnUnwritableFolderFailsTheAppendWithOneLine) {
    // A plain file takes the folder's name, so the journal cannot create its folder. The temporary
    // stream closes at the end of this statement, before the append runs.
    std::ofstream(folder_.Path() / "analytics") << "a file where the folder should be";
    engine::LogCapture capture;
    EXPECT_FALSE(AnalyticsJournal::Append("service", {{"event", "login"}}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

} // namespace
