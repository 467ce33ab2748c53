/*
 * Exercises file writes, reads, corrupt-file handling and the data path against the real file
 * system. Tests that touch files work inside their own temporary folder and then check both the
 * returned value and what is left on disk. Failure cases run under a log capture, because the
 * number of logged lines is part of what is checked. The data path test changes process-wide
 * state, an environment variable and an override, and puts it back before it ends.
 */
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::FileSystem;
using engine::LogCapture;
using engine::LogLevel;

// Sorted because directory iteration has no defined order, so callers can compare the result with
// a fixed list.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileSystem, AtomicWriteCreatesFoldersReplacesContentAndLeavesNoTemporary) {
    enginetest::TempFolder folder;
    const auto file = folder.Path() / "a" / "b" / "prefs.json";
    ASSERT_TRUE(FileSystem::WriteTextAtomic(file, "first"));
    ASSERT_TRUE(FileSystem::WriteTextAtomic(file, "second, longer"));
    EXPECT_EQ(FileSystem::ReadText(file), "second, longer");
    // Listing the whole folder is what would reveal a leftover temporary file; checking the target
    // alone would not.
    EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"prefs.json"});
}

TEST(FileSystem, FailedAtomicWriteKeepsThePreviousContentAndLogsOnce) {
    enginetest::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    ASSERT_TRUE(FileSystem::WriteTextAtomic(file, "kept"));
    // A folder where the parent folder should be: nothing can be created under a file.
    LogCapture capture;
    // The target's parent is the regular file written above, so the write fails before it can
    // touch the existing content.
    EXPECT_FALSE(FileSystem::WriteTextAtomic(file / "child.json", "lost"));
    EXPECT_EQ(capture.Count(LogLevel::Error, "child.json"), 1u);
    EXPECT_EQ(FileSystem::ReadText(file), "kept");
}

TEST(FileSystem, CorruptFileIsKeptAsideUnderATimedNameAndLogged) {
    enginetest::TempFolder folder;
    const auto file = folder.Write("store.json", "{garbage");
    LogCapture capture;
    auto aside = FileSystem::KeepCorruptAside(file, "malformed JSON");
    ASSERT_TRUE(aside.has_value());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(aside->parent_path(), folder.Path());
    EXPECT_EQ(aside->filename().string().rfind("store.json.corrupt-", 0), 0u) << *aside;
    EXPECT_EQ(FileSystem::ReadText(*aside), "{garbage");
    EXPECT_EQ(capture.Count(LogLevel::Warning, "malformed JSON"), 1u);

    // A second corrupt file within the same second gets its own name.
    folder.Write("store.json", "{again");
    // Expected to run within the same second as the first call, so the time in the name cannot
    // tell the two apart.
    auto second = FileSystem::KeepCorruptAside(file, "malformed JSON");
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*second, *aside);
    EXPECT_EQ(FileSystem::ReadText(*aside), "{garbage");
    // The previous call moved the file away, so there is nothing left to keep and the result is
    // empty.
    EXPECT_FALSE(FileSystem::KeepCorruptAside(file, "gone").has_value());
}

TEST(FileSystem, ReadTextOfAMissingFileLogsOneLineNamingIt) {
    enginetest::TempFolder folder;
    LogCapture capture;
    EXPECT_FALSE(FileSystem::ReadText(folder.Path() / "none.txt").has_value());
    EXPECT_EQ(capture.Count(LogLevel::Error, "none.txt"), 1u);
    EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST(FileSystem, PersistentDataPathFollowsTheOverrideThenXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, since changing the environment may invalidate the pointer
    // getenv returned.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(FileSystem::PersistentDataPath(), std::filesystem::path("/tmp/xdg-test/quillon"));
    FileSystem::SetPersistentDataPath("/tmp/custom-data");
    EXPECT_EQ(FileSystem::PersistentDataPath(), std::filesystem::path("/tmp/custom-data"));
    // An empty path clears the override, so the environment decides again.
    FileSystem::SetPersistentDataPath({});
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileSystem::PersistentDataPath().filename(), "quillon");
    EXPECT_EQ(FileSystem::PersistentDataPath().parent_path().filename(), "share");
    if (saved) {
        ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    }
}

} // namespace
