// The contract every ByteStream keeps, checked on the memory and the file stream alike.
#include "framework/storage/ByteStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "framework/storage/FileByteStream.h"
#include "framework/storage/MemoryByteStream.h"
#include "support/TempFolder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using KestrelFramework::Fw::ByteStream;
using KestrelFramework::Fw::FileByteStream;
using KestrelFramework::Fw::FileOpenMode;
using KestrelFramework::Fw::MemoryByteStream;
using KestrelFramework::Fw::SeekOrigin;

// Copies the characters as raw bytes. The view carries its own length, so zero bytes inside the
// text are kept.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// One row of the parameter table. The name ends up in the generated test name, so it must be
// unique and hold only characters GoogleTest accepts there.
struct StreamKind {
    const char* name;
    // A readable, writable stream holding `content`, at position 0.
    std::function<std::unique_ptr<ByteStream>(const enginetest::TempFolder&, std::string_view content)> make;
};

// Each row runs the whole contract once, so another stream type is covered by adding a row that
// can produce a readable and writable stream.
const StreamKind kKinds[] = {
    {"Memory",
     [](const enginetest::TempFolder&, std::string_view content) -> std::unique_ptr<ByteStream> {
         return std::make_unique<MemoryByteStream>(Bytes(content));
     }},
    {"File",
     [](const enginetest::TempFolder& folder, std::string_view content) -> std::unique_ptr<ByteStream> {
         // The content is put into the file first and ReadWrite keeps it; the Create mode would
         // empty the file.
         auto stream = FileByteStream::Open(folder.Write("stream.bin", content), FileOpenMode::ReadWrite);
         EXPECT_TRUE(stream.Ok());
         return stream.Ok() ? std::move(stream).Value() : nullptr;
     }},
};

class ByteStreamContract : public testing::TestWithParam<StreamKind> {
protected:
    std::unique_ptr<ByteStream> Make(std::string_view content) {
        auto stream = GetParam().make(folder_, content);
        EXPECT_NE(stream, nullptr);
        return stream;
    }
    // Everything in the stream, read from the start; the position is left at the end.
    static std::string Content(ByteStream& stream) {
        // Rewinds first, so the result does not depend on where the caller left the stream.
        // Callers that go on to use the position must set it again.
        EXPECT_TRUE(stream.SetPosition(0));
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(stream.Length()));
        EXPECT_EQ(stream.Read(buffer, 0, buffer.size()), buffer.size());
        return {buffer.begin(), buffer.end()};
    }

    // A member, so it outlives the streams, which are locals of the test bodies.
    enginetest::TempFolder folder_;
};

TEST_P(ByteStreamContract, ReadsBackWhatWasWrittenAtTheBufferOffset) {
    auto stream = Make("");
    ASSERT_TRUE(stream->CanRead() && stream->CanWrite() && stream->CanSeek());
    auto text = Bytes("##hello world");
    // Offset 2 skips the two marks, and the 11 bytes of "hello world" go to position 0. An offset
    // applied to the stream instead of the buffer would show in the position and length.
    ASSERT_TRUE(stream->Write(text, 2, 11));
    EXPECT_EQ(stream->Position(), 11);
    EXPECT_EQ(stream->Length(), 11);
    EXPECT_EQ(text, Bytes("##hello world")) << "a plain stream leaves the buffer as it was";

    ASSERT_TRUE(stream->SetPosition(6));
    std::vector<std::uint8_t> buffer(9, '.');
    // Five bytes from position 6 are "world", placed at buffer offset 2; the dots on both sides
    // must stay.
    EXPECT_EQ(stream->Read(buffer, 2, 5), 5u);
    EXPECT_EQ(buffer, Bytes("..world.."));
    EXPECT_EQ(stream->Position(), 11);
    EXPECT_TRUE(stream->Flush());
}

TEST_P(ByteStreamContract, OverwritesInPlaceAndGrowsWithZerosPastTheEnd) {
    auto stream = Make("abcdef");
    auto xy = Bytes("XY");
    ASSERT_TRUE(stream->SetPosition(2));
    ASSERT_TRUE(stream->Write(xy, 0, 2));
    EXPECT_EQ(Content(*stream), "abXYef");

    // The stream is 6 bytes long, so position 9 lies past its end. The write fills bytes 6 to 8
    // with zeros and puts XY at 9 and 10, which makes the length 11.
    ASSERT_TRUE(stream->SetPosition(9));
    ASSERT_TRUE(stream->Write(xy, 0, 2));
    EXPECT_EQ(stream->Length(), 11);
    // The length is given explicitly because a string built from the bare literal would stop at
    // the first zero byte.
    EXPECT_EQ(Content(*stream), std::string("abXYef\0\0\0XY", 11));
}

TEST_P(ByteStreamContract, SeeksFromEachOrigin) {
    auto stream = Make("0123456789");
    struct Step {
        std::int64_t offset;
        SeekOrigin origin;
        std::int64_t expected;
    };
    // The steps share one stream, so those from Current build on the step before: 3 + 2 = 5, and
    // 14 - 14 = 0. Those from End count from length 10, and 10 + 4 = 14 shows that a position past
    // the end is allowed.
    const Step steps[] = {
        {3, SeekOrigin::Begin, 3}, {2, SeekOrigin::Current, 5},   {-1, SeekOrigin::End, 9},
        {4, SeekOrigin::End, 14},  {-14, SeekOrigin::Current, 0}, {0, SeekOrigin::End, 10},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(stream->Seek(step.offset, step.origin), step.expected)
            << step.offset << " from "
            << KestrelFramework::Fw::SeekOriginNames[static_cast<int>(step.origin)];
        EXPECT_EQ(stream->Position(), step.expected);
    }
}

TEST_P(ByteStreamContract, SeekBeforeTheStartFailsAndKeepsThePosition) {
    auto stream = Make("0123456789");
    ASSERT_TRUE(stream->SetPosition(4));
    LogCapture log;
    // All four targets come to -1: directly, as 4 - 5, as 10 - 11, and through SetPosition. Each
    // must log one error and leave the position at 4.
    EXPECT_EQ(stream->Seek(-1, SeekOrigin::Begin), std::nullopt);
    EXPECT_EQ(stream->Seek(-5, SeekOrigin::Current), std::nullopt);
    EXPECT_EQ(stream->Seek(-11, SeekOrigin::End), std::nullopt);
    EXPECT_FALSE(stream->SetPosition(-1));
    EXPECT_EQ(log.Count(LogLevel::Error, "before the start"), 4u);
    EXPECT_EQ(stream->Position(), 4);

    // A target that does not fit a position is refused the same way.
    ASSERT_TRUE(stream->SetPosition(std::numeric_limits<std::int64_t>::max()));
    // One more than the largest 64-bit value cannot be represented, so the seek has to be refused
    // rather than wrap round to a negative position.
    EXPECT_EQ(stream->Seek(1, SeekOrigin::Current), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "out of range"), 1u);
    EXPECT_EQ(stream->Position(), std::numeric_limits<std::int64_t>::max());
}

TEST_P(ByteStreamContract, ShortReadAtTheEndLeavesTheRestOfTheBufferUntouched) {
    auto stream = Make("0123456789");
    ASSERT_TRUE(stream->SetPosition(6));
    std::vector<std::uint8_t> buffer(12, 0xEE);
    // Only the bytes at positions 6 to 9 are left of the 8 asked for. The 0xEE filler reveals a
    // write to any other place in the buffer.
    EXPECT_EQ(stream->Read(buffer, 1, 8), 4u);
    std::vector<std::uint8_t> expected(12, 0xEE);
    expected[1] = '6';
    expected[2] = '7';
    expected[3] = '8';
    expected[4] = '9';
    EXPECT_EQ(buffer, expected);
    EXPECT_EQ(stream->Read(buffer, 0, 12), 0u);
    // Reading 40 bytes past the end is not an error: it returns 0 and does not pull the position
    // back.
    ASSERT_TRUE(stream->SetPosition(50));
    EXPECT_EQ(stream->Read(buffer, 0, 12), 0u);
    EXPECT_EQ(buffer, expected);
    EXPECT_EQ(stream->Position(), 50);
}

TEST_P(ByteStreamContract, SetLengthCutsOrGrowsAndPullsThePositionIn) {
    auto stream = Make("0123456789");
    ASSERT_TRUE(stream->SetPosition(9));
    // Cutting to 4 bytes would leave position 9 past the end, so it moves to 4. Growing to 6 below
    // leaves position 1 where it is and adds two zeros.
    ASSERT_TRUE(stream->SetLength(4));
    EXPECT_EQ(stream->Position(), 4);
    EXPECT_EQ(Content(*stream), "0123");
    ASSERT_TRUE(stream->SetPosition(1));
    ASSERT_TRUE(stream->SetLength(6));
    EXPECT_EQ(stream->Position(), 1);
    EXPECT_EQ(Content(*stream), std::string("0123\0\0", 6));

    LogCapture log;
    EXPECT_FALSE(stream->SetLength(-1));
    EXPECT_EQ(log.Count(LogLevel::Error, "negative"), 1u);
    EXPECT_EQ(stream->Length(), 6);
}

TEST_P(ByteStreamContract, BufferRangePastTheBufferIsACallersFault) {
    auto stream = Make("0123456789");
    std::vector<std::uint8_t> buffer(4);
    LogCapture log;
    // Offset 2 plus 3 bytes needs 5, and the buffer has 4.
    EXPECT_THROW(stream->Read(buffer, 2, 3), engine::AssertionFailure);
    // An offset beyond the buffer is refused even when no bytes are asked for.
    EXPECT_THROW(stream->Write(buffer, 5, 0), engine::AssertionFailure);
    // 1 plus the largest size_t wraps to 0, so a check that simply adds offset and count would let
    // this through; the count has to be held against the room left after the offset.
    EXPECT_THROW(stream->Write(buffer, 1, std::numeric_limits<std::size_t>::max()), engine::AssertionFailure);
    // The range is checked before anything happens, so neither the position nor the content may
    // have changed.
    EXPECT_EQ(stream->Position(), 0);
    EXPECT_EQ(Content(*stream), "0123456789");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ByteStreamContract, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<StreamKind>& info) { return info.param.name; });

} // namespace
