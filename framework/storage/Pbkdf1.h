#pragma once
// PBKDF1 with SHA-1 (PKCS #5 v1.5, RFC 8018 section 5.1): T1 = SHA1(password || salt),
// Ti = SHA1(Ti-1), the key is the first `length` bytes of the last T. Written here because the
// cryptography library offers only PBKDF2; it exists for stored data keyed this way
// (CtrCipherStream), new formats should prefer PBKDF2. Stateless; any thread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Result.h"

namespace KestrelFramework::Fw {

class Pbkdf1 {
public:
    static constexpr std::size_t kSha1Length = 20;

    // The derived key, or a failure after one error line when `iterations` is below 1, `length`
    // is above kSha1Length or the digest fails. The RFC asks for an 8-byte salt; any salt is taken
    // as given (empty included), because stored data was keyed with whatever salt its writer chose.
    static engine::Result<std::vector<std::uint8_t>> DeriveSha1(std::span<const std::uint8_t> password,
                                                                std::span<const std::uint8_t> salt,
                                                                int iterations, std::size_t length);
};

} // namespace KestrelFramework::Fw
