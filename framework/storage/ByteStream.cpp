/*
 * Holds the argument checks shared by stream implementations: one for buffer ranges, one for seek
 * targets. Both work only on the numbers passed in and change no stream, so an implementation
 * moves its own position after a target comes back.
 */
#include "framework/storage/ByteStream.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace KestrelFramework::Fw {

// Compares the count with the room left after the offset, because offset + count could wrap round.
// With size 10 and offset 8, a count of 2 passes and 3 fails.
void ByteStream::CheckRange(std::size_t size, std::size_t offset, std::size_t count) {
    ENGINE_ASSERT(offset <= size && count <= size - offset,
                  "stream buffer range [" + std::to_string(offset) + ", +" + std::to_string(count) +
                      ") outside a buffer of " + std::to_string(size) + " bytes");
}

std::optional<std::int64_t> ByteStream::SeekTarget(std::int64_t offset, SeekOrigin origin,
                                                   std::int64_t position, std::int64_t length,
                                                   std::string_view stream) {
    std::int64_t base = 0;
    switch (origin) {
    case SeekOrigin::Begin:
        base = 0;
        break;
    case SeekOrigin::Current:
        base = position;
        break;
    case SeekOrigin::End:
        base = length;
        break;
    default:
        ENGINE_ASSERT(false, "unknown seek origin " + std::to_string(static_cast<int>(origin)));
    }
    const auto originName = SeekOriginNames[static_cast<std::size_t>(origin)];
    std::int64_t target = 0;
    // Signed overflow is undefined behaviour, so the sum is formed with a checked addition. From
    // the end of a 100-byte stream, -30 gives 70, while -120 gives -20 and is refused below.
    if (__builtin_add_overflow(base, offset, &target)) {
        engine::Log::Error(std::string(stream) + ": seek by " + std::to_string(offset) + " from " +
                           std::string(originName) + " is out of range");
        return std::nullopt;
    }
    if (target < 0) {
        engine::Log::Error(std::string(stream) + ": seek by " + std::to_string(offset) + " from " +
                           std::string(originName) + " would move before the start");
        return std::nullopt;
    }
    return target;
}

} // namespace KestrelFramework::Fw
