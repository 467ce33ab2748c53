#pragma once
// A ByteStream over one file on disk, through an unbuffered file descriptor: every Write reaches
// the operating system before it returns, Flush asks it to put the file on the device. Open answers
// the stream, owned by the caller; destroying it closes the file. Reads and writes go to the
// stream's own position (pread/pwrite), so nothing else shares it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "framework/storage/ByteStream.h"

namespace KestrelFramework::Fw {

// How FileByteStream::Open takes the file: Read and ReadWrite need an existing file; Create makes
// the file or empties an existing one, then reads and writes.
enum class FileOpenMode : int {
    Read = 0,
    ReadWrite = 1,
    Create = 2,
    Count = 3,
};
inline constexpr int FileOpenModeCount = static_cast<int>(FileOpenMode::Count);
inline constexpr auto FileOpenModeNames = std::to_array<std::string_view>({"Read", "ReadWrite", "Create"});
static_assert(FileOpenModeNames.size() == FileOpenModeCount);

class FileByteStream final : public ByteStream {
public:
    // The stream at position 0, or a failure after one error line naming the file and the reason
    // (missing, a folder, no permission).
    static engine::Result<std::unique_ptr<FileByteStream>> Open(const std::filesystem::path& path,
                                                                FileOpenMode mode);
    ~FileByteStream() override;

    const std::filesystem::path& Path() const { return path_; }

    // A read error after some bytes answers those bytes, with one error line.
    std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) override;
    // Fails on a stream opened for Read. After an error the position is past the bytes that were
    // written before it.
    bool Write(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) override;

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return writable_; }
    bool CanSeek() const override { return true; }

    // The file's size now; 0 with one error line if the system cannot tell.
    std::int64_t Length() const override;
    std::int64_t Position() const override { return position_; }
    bool SetPosition(std::int64_t position) override;
    std::optional<std::int64_t> Seek(std::int64_t offset, SeekOrigin origin) override;
    // Fails on a stream opened for Read.
    bool SetLength(std::int64_t length) override;
    // Synchronises the file to the device; does nothing on a stream opened for Read.
    bool Flush() override;

private:
    FileByteStream(int descriptor, std::filesystem::path path, bool writable);
    bool RequireWritable(std::string_view operation) const;
    std::string Describe() const;

    int descriptor_ = -1;
    std::filesystem::path path_;
    bool writable_ = false;
    std::int64_t position_ = 0;
};

} // namespace KestrelFramework::Fw
