/*
 * Reads and writes a file through a POSIX descriptor that the stream owns from opening until its
 * destructor. The position is kept in the object and passed to each pread or pwrite, so the
 * descriptor's own offset plays no part. Transfers loop until the request is met, the file ends or
 * an error occurs, moving the position after each partial step. Interrupted opens, transfers and
 * length changes are repeated, and other failures are logged with the system's reason.
 */
#include "framework/storage/FileByteStream.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace KestrelFramework::Fw {

namespace {

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// pread/pwrite take at most SSIZE_MAX bytes at once; larger requests are split.
constexpr std::size_t kMaxChunk = static_cast<std::size_t>(std::numeric_limits<ssize_t>::max());

} // namespace

engine::Result<std::unique_ptr<FileByteStream>> FileByteStream::Open(const std::filesystem::path& path,
                                                                     FileOpenMode mode) {
    // O_CLOEXEC closes the descriptor when the process executes another program, so it is not
    // inherited there.
    int flags = O_CLOEXEC;
    switch (mode) {
    case FileOpenMode::Read:
        flags |= O_RDONLY;
        break;
    case FileOpenMode::ReadWrite:
        flags |= O_RDWR;
        break;
    // Only this mode makes a missing file, and it empties an existing one; the other two need the
    // file to be there and keep its contents.
    case FileOpenMode::Create:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    default:
        ENGINE_ASSERT(false, "unknown file open mode " + std::to_string(static_cast<int>(mode)));
    }
    // Logs the reason and returns the same text as the failure, so callers of Open need not log it
    // again.
    const auto fail = [&](const std::string& reason) {
        const auto text = "file stream: cannot open " + path.string() + " for " +
                          std::string(FileOpenModeNames[static_cast<std::size_t>(mode)]) + ": " + reason;
        engine::Log::Error(text);
        return engine::Result<std::unique_ptr<FileByteStream>>::Failure(text);
    };
    int descriptor = -1;
    do {
        // The permission bits matter only when the call creates the file: the owner may read and
        // write, others may read, less whatever the process's umask removes.
        descriptor = ::open(path.c_str(), flags, 0644);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        return fail(ErrnoText(errno));
    }
    // Wrapped at once so that every early return below closes it.
    std::unique_ptr<FileByteStream> stream(new FileByteStream(descriptor, path, mode != FileOpenMode::Read));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return fail(ErrnoText(errno));
    }
    // Opening a folder for reading succeeds on POSIX systems, so it has to be turned away here and
    // not by the open call.
    if (S_ISDIR(status.st_mode)) {
        return fail("it is a folder");
    }
    return stream;
}

FileByteStream::FileByteStream(int descriptor, std::filesystem::path path, bool writable)
    : descriptor_(descriptor), path_(std::move(path)), writable_(writable) {}

// Closing is tried once, without the repeat used for other calls: after a failure the descriptor
// number may already belong to another open file.
FileByteStream::~FileByteStream() {
    // A close error cannot be answered from here; every write already reached the system.
    if (descriptor_ >= 0 && ::close(descriptor_) != 0) {
        engine::Log::Error(Describe() + ": closing failed: " + ErrnoText(errno));
    }
}

std::string FileByteStream::Describe() const {
    return "file stream " + path_.string();
}

// Refuses the operation before any system call, so the log names the open mode as the cause and
// not a bare descriptor error.
bool FileByteStream::RequireWritable(std::string_view operation) const {
    if (!writable_) {
        engine::Log::Error(Describe() + ": cannot " + std::string(operation) + ", it was opened for Read");
    }
    return writable_;
}

// One pread may return fewer bytes than asked, so only a result of 0 counts as the end of the
// file. Reading 100 bytes at position 40 of a 100-byte file typically gets 60, then 0, and answers
// 60 with the position at 100.
std::size_t FileByteStream::Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    std::size_t total = 0;
    while (total < count) {
        const auto chunk = std::min(count - total, kMaxChunk);
        const ssize_t n = ::pread(descriptor_, buffer.data() + offset + total, chunk, position_);
        if (n < 0) {
            // An interrupted call transferred nothing, so the same request is made again with the
            // total and position unchanged.
            if (errno == EINTR) {
                continue;
            }
            engine::Log::Error(Describe() + ": reading at " + std::to_string(position_) +
                               " failed: " + ErrnoText(errno));
            // Bytes read before the error still count: they are in the buffer and the position is
            // already past them.
            break;
        }
        if (n == 0) {
            break;
        }
        total += static_cast<std::size_t>(n);
        position_ += n;
    }
    return total;
}

bool FileByteStream::Write(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    if (!RequireWritable("write")) {
        return false;
    }
    // Measures the room left below the largest 64-bit position instead of adding, which could
    // overflow. The position is not negative, so the subtraction itself cannot overflow. The check
    // comes before the first byte is written, so a refused write leaves the file as it was.
    if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - position_)) {
        engine::Log::Error(Describe() + ": a write of " + std::to_string(count) + " bytes at " +
                           std::to_string(position_) + " passes the largest length");
        return false;
    }
    std::size_t total = 0;
    // A count of 0 skips the loop and succeeds without touching the file, though the stream must
    // still be writable.
    while (total < count) {
        const auto chunk = std::min(count - total, kMaxChunk);
        const ssize_t n = ::pwrite(descriptor_, buffer.data() + offset + total, chunk, position_);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            engine::Log::Error(Describe() + ": writing " + std::to_string(count - total) + " bytes at " +
                               std::to_string(position_) + " failed: " + ErrnoText(errno));
            // Parts written before the error stay in the file and the position stays after them.
            // If 4096 of 10000 bytes went through, the log reports the 5904 left.
            return false;
        }
        total += static_cast<std::size_t>(n);
        position_ += n;
    }
    return true;
}

// Asks the system on each call and caches nothing, so growth through writes shows at once. 0 can
// mean an empty file or, after an error line, a failed query.
std::int64_t FileByteStream::Length() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        engine::Log::Error(Describe() + ": cannot read the length: " + ErrnoText(errno));
        return 0;
    }
    return static_cast<std::int64_t>(status.st_size);
}

bool FileByteStream::SetPosition(std::int64_t position) {
    if (position < 0) {
        engine::Log::Error(Describe() + ": position " + std::to_string(position) + " is before the start");
        return false;
    }
    position_ = position;
    return true;
}

std::optional<std::int64_t> FileByteStream::Seek(std::int64_t offset, SeekOrigin origin) {
    // Only a seek from the end needs the length, so the other origins avoid a system call.
    const auto length = origin == SeekOrigin::End ? Length() : 0;
    const auto target = SeekTarget(offset, origin, position_, length, Describe());
    if (target) {
        position_ = *target;
    }
    return target;
}

bool FileByteStream::SetLength(std::int64_t length) {
    if (!RequireWritable("set the length")) {
        return false;
    }
    if (length < 0) {
        engine::Log::Error(Describe() + ": length " + std::to_string(length) + " is negative");
        return false;
    }
    int result = 0;
    do {
        // Growing the file this way fills the new part with zero bytes, as POSIX defines for
        // ftruncate.
        result = ::ftruncate(descriptor_, static_cast<off_t>(length));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        engine::Log::Error(Describe() + ": cannot set the length to " + std::to_string(length) + ": " +
                           ErrnoText(errno));
        return false;
    }
    // ftruncate knows nothing of the position kept here. Cutting to 200 moves a position of 500 to
    // 200, while growing to 800 leaves it at 500.
    position_ = std::min(position_, length);
    return true;
}

bool FileByteStream::Flush() {
    // A stream opened for reading has nothing to hand on, so flushing it succeeds.
    if (!writable_) {
        return true;
    }
    // Writes have already gone to the system, as this class keeps no buffer; fsync asks the system
    // to pass them on to the storage device and waits for that.
    if (::fsync(descriptor_) != 0) {
        engine::Log::Error(Describe() + ": flushing failed: " + ErrnoText(errno));
        return false;
    }
    return true;
}

} // namespace KestrelFramework::Fw
