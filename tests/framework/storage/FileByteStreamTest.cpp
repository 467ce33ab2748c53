/*
 * Checks the behaviour that depends on a real file: what each open mode does with an existing or
 * missing file, when written bytes become visible, and what a stream opened for Read refuses. Open
 * returns a result that has to be tested with Ok before the stream is used. File contents are
 * compared by reading them through FileSystem, apart from the stream.
 */
#include "framework/storage/FileByteStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "support/TempFolder.h"

namespace {

using engine::FileSystem;
using engine::LogCapture;
using engine::LogLevel;
using KestrelFramework::Fw::FileByteStream;
using KestrelFramework::Fw::FileOpenMode;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(FileByteStream, WritesReachTheFileBeforeTheStreamCloses) {
    enginetest::TempFolder folder;
    const auto path = folder.Path() / "data.bin";
    auto stream = FileByteStream::Open(path, FileOpenMode::Create);
    ASSERT_TRUE(stream.Ok());
    auto text = Bytes("saved bytes");
    ASSERT_TRUE((*stream)->Write(text, 0, text.size()));
    // Read while the stream is still open and before Flush, so Write itself must have passed the
    // bytes on to the file.
    EXPECT_EQ(FileSystem::ReadText(path), "saved bytes");
    EXPECT_TRUE((*stream)->Flush());
}

TEST(FileByteStream, CreateEmptiesAnExistingFileAndReadWriteKeepsIt) {
    enginetest::TempFolder folder;
    const auto path = folder.Write("data.bin", "old content");
    {
        // The inner scope closes this stream before the file is checked and opened again.
        auto kept = FileByteStream::Open(path, FileOpenMode::ReadWrite);
        ASSERT_TRUE(kept.Ok());
        EXPECT_EQ((*kept)->Length(), 11);
        auto mark = Bytes("O");
        // The stream starts at position 0 of the existing content, so this one byte replaces the
        // first letter and the other ten stay.
        ASSERT_TRUE((*kept)->Write(mark, 0, 1));
    }
    EXPECT_EQ(FileSystem::ReadText(path), "Old content");
    auto created = FileByteStream::Open(path, FileOpenMode::Create);
    ASSERT_TRUE(created.Ok());
    EXPECT_EQ((*created)->Length(), 0);
    // The file is already empty once it is opened with Create, before anything is written.
    EXPECT_EQ(FileSystem::ReadText(path), "");
}

TEST(FileByteStream, OpenFailsWithTheReasonForAFileThatCannotBeOpened) {
    enginetest::TempFolder folder;
    const auto missing = folder.Path() / "missing.bin";
    struct Case {
        const char* name;
        std::filesystem::path path;
        FileOpenMode mode;
        // A fragment looked for in the error text, which must also name the path.
        const char* reason;
    };
    const Case cases[] = {
        {"missing for Read", missing, FileOpenMode::Read, "No such file"},
        {"missing for ReadWrite", missing, FileOpenMode::ReadWrite, "No such file"},
        {"in a missing folder", folder.Path() / "no" / "such.bin", FileOpenMode::Create, "No such file"},
        {"a folder", folder.Path(), FileOpenMode::Read, "folder"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the count of one belongs to that open alone.
        LogCapture log;
        const auto stream = FileByteStream::Open(c.path, c.mode);
        ASSERT_FALSE(stream.Ok()) << c.name;
        EXPECT_NE(stream.ErrorText().find(c.path.string()), std::string::npos) << c.name;
        EXPECT_NE(stream.ErrorText().find(c.reason), std::string::npos)
            << c.name << ": " << stream.ErrorText();
        EXPECT_EQ(log.Count(LogLevel::Error, "cannot open"), 1u) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(missing)) << "opening for Read or ReadWrite never creates the file";
}

TEST(FileByteStream, AStreamOpenedForReadRefusesChanges) {
    enginetest::TempFolder folder;
    const auto path = folder.Write("data.bin", "read only");
    auto stream = FileByteStream::Open(path, FileOpenMode::Read);
    ASSERT_TRUE(stream.Ok());
    EXPECT_TRUE((*stream)->CanRead());
    EXPECT_FALSE((*stream)->CanWrite());

    LogCapture log;
    auto text = Bytes("XX");
    EXPECT_FALSE((*stream)->Write(text, 0, 2));
    EXPECT_FALSE((*stream)->SetLength(2));
    // One error for the refused write and one for the refused length change. Flush still succeeds,
    // as there is nothing to write out.
    EXPECT_EQ(log.Count(LogLevel::Error, "opened for Read"), 2u);
    EXPECT_TRUE((*stream)->Flush());
    // A refused write must not move the position; the read below relies on this to start at
    // "read".
    EXPECT_EQ((*stream)->Position(), 0);
    EXPECT_EQ(FileSystem::ReadText(path), "read only");

    std::vector<std::uint8_t> buffer(4);
    EXPECT_EQ((*stream)->Read(buffer, 0, 4), 4u);
    EXPECT_EQ(buffer, Bytes("read"));
}

} // namespace
