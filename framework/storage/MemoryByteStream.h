#pragma once
// A ByteStream over bytes it owns in memory: readable, writable and seekable, growing as it is
// written. For tests and for content that is built whole before it is stored; Bytes() shows it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/storage/ByteStream.h"

namespace KestrelFramework::Fw {

class MemoryByteStream : public ByteStream {
public:
    MemoryByteStream() = default;
    // Starts with these bytes, at position 0.
    explicit MemoryByteStream(std::vector<std::uint8_t> bytes);

    // The whole content; the reference is invalidated by the next write or SetLength.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) override;
    // Fails (one error line, nothing written) only when the content cannot grow that far.
    bool Write(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) override;

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    bool CanSeek() const override { return true; }

    std::int64_t Length() const override { return static_cast<std::int64_t>(bytes_.size()); }
    std::int64_t Position() const override { return position_; }
    bool SetPosition(std::int64_t position) override;
    std::optional<std::int64_t> Seek(std::int64_t offset, SeekOrigin origin) override;
    bool SetLength(std::int64_t length) override;
    // Nothing to hand on: always true.
    bool Flush() override { return true; }

private:
    // Resizes to `size` bytes, false after one error line when memory does not allow it.
    bool Resize(std::uint64_t size);

    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

} // namespace KestrelFramework::Fw
