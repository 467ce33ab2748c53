#pragma once
// A seekable stream of bytes with one position: what the storage utilities read and write through
// (MemoryByteStream, FileByteStream, and CtrCipherStream wrapping either). Whoever made a stream
// owns it; a wrapper that takes one by unique_ptr owns it from then on. One thread at a time.
// Failures follow the synchronous error model: one error line with the reason, then an empty answer
// (false, nullopt, 0 bytes) and the position where the failed call left it (unchanged unless said).
// A buffer range past the buffer's end is a caller's fault (ENGINE_ASSERT).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace KestrelFramework::Fw {

enum class SeekOrigin : int {
    Begin = 0,
    Current = 1,
    End = 2,
    Count = 3,
};
inline constexpr int SeekOriginCount = static_cast<int>(SeekOrigin::Count);
inline constexpr auto SeekOriginNames = std::to_array<std::string_view>({"Begin", "Current", "End"});
static_assert(SeekOriginNames.size() == SeekOriginCount);

class ByteStream {
public:
    ByteStream() = default;
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;
    virtual ~ByteStream() = default;

    // Reads at most `count` bytes into buffer[offset, offset + count) from the position on and
    // moves the position past them. Answers how many were read: fewer than `count` only at the end
    // of the data or after an error, 0 at or past the end. Buffer bytes past those read keep
    // their values.
    virtual std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) = 0;
    // Writes buffer[offset, offset + count) at the position, growing the stream when it passes the
    // end (a gap left by a position past the end reads as zero bytes), and moves the position past
    // them. The buffer is mutable because a stream may transform the bytes in place before writing
    // them (CtrCipherStream leaves the encrypted bytes there); plain streams leave it as it was.
    virtual bool Write(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) = 0;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    // A position past the end is allowed (reads there give 0 bytes); a negative one fails.
    virtual bool SetPosition(std::int64_t position) = 0;
    // Moves to `offset` from the origin and answers the new position; one that would fall before
    // the start (or overflow) fails and leaves the position as it was.
    virtual std::optional<std::int64_t> Seek(std::int64_t offset, SeekOrigin origin) = 0;
    // Cuts or grows (with zero bytes) the stream to `length`; a position past the new end moves
    // to it. Negative lengths fail.
    virtual bool SetLength(std::int64_t length) = 0;
    // Hands everything written so far to the storage below.
    virtual bool Flush() = 0;

protected:
    // For implementations. ENGINE_ASSERT that [offset, offset + count) lies inside a buffer of
    // `size` bytes.
    static void CheckRange(std::size_t size, std::size_t offset, std::size_t count);
    // The position Seek would move to, or nullopt after one error line naming `stream` when it
    // falls before the start or out of range.
    static std::optional<std::int64_t> SeekTarget(std::int64_t offset, SeekOrigin origin,
                                                  std::int64_t position, std::int64_t length,
                                                  std::string_view stream);
};

} // namespace KestrelFramework::Fw
