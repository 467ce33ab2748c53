#include "framework/storage/MemoryByteStream.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace KestrelFramework::Fw {

namespace {
constexpr std::string_view kName = "memory stream";
} // namespace

MemoryByteStream::MemoryByteStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

std::size_t MemoryByteStream::Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    const auto size = static_cast<std::uint64_t>(bytes_.size());
    const auto position = static_cast<std::uint64_t>(position_);
    if (position >= size) {
        return 0;
    }
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(count, size - position));
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position), n, buffer.begin() + offset);
    position_ += static_cast<std::int64_t>(n);
    return n;
}

bool MemoryByteStream::Write(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    const auto position = static_cast<std::uint64_t>(position_);
    if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) - position) {
        engine::Log::Error(std::string(kName) + ": a write of " + std::to_string(count) + " bytes at " +
                           std::to_string(position_) + " passes the largest length");
        return false;
    }
    const std::uint64_t end = position + count;
    if (end > bytes_.size() && !Resize(end)) {
        return false;
    }
    std::copy_n(buffer.begin() + offset, count, bytes_.begin() + static_cast<std::ptrdiff_t>(position));
    position_ = static_cast<std::int64_t>(end);
    return true;
}

bool MemoryByteStream::SetPosition(std::int64_t position) {
    if (position < 0) {
        engine::Log::Error(std::string(kName) + ": position " + std::to_string(position) +
                           " is before the start");
        return false;
    }
    position_ = position;
    return true;
}

std::optional<std::int64_t> MemoryByteStream::Seek(std::int64_t offset, SeekOrigin origin) {
    const auto target = SeekTarget(offset, origin, position_, Length(), kName);
    if (target) {
        position_ = *target;
    }
    return target;
}

bool MemoryByteStream::SetLength(std::int64_t length) {
    if (length < 0) {
        engine::Log::Error(std::string(kName) + ": length " + std::to_string(length) + " is negative");
        return false;
    }
    if (!Resize(static_cast<std::uint64_t>(length))) {
        return false;
    }
    position_ = std::min(position_, length);
    return true;
}

bool MemoryByteStream::Resize(std::uint64_t size) {
    try {
        if (size > bytes_.max_size()) {
            throw std::length_error("larger than a vector holds");
        }
        bytes_.resize(static_cast<std::size_t>(size));
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(kName) + ": cannot grow to " + std::to_string(size) +
                           " bytes: " + error.what());
        return false;
    }
}

} // namespace KestrelFramework::Fw
