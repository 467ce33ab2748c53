#pragma once
// Static text helpers: a random text of a given length, and SHA-256 and HMAC-SHA256 digests of a
// text. Texts are taken as their UTF-8 bytes as they stand (no byte-order mark is added); a digest
// is rendered as two lower-case hexadecimal digits per byte, in digest order (64 characters).
// No key material lives here: the HMAC key always comes from the caller. Any thread.
#include <string>
#include <string_view>

namespace KestrelFramework::Fw {

class HashUtility {
public:
    // The characters RandomString draws from.
    static constexpr std::string_view kRandomStringAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    // `length` characters drawn uniformly and independently from kRandomStringAlphabet; empty for
    // a length of 0 or less. Every call draws from one generator per process, seeded once from the
    // operating system's random source, so calls made at the same moment still differ. Not for
    // secrets: the generator is a general-purpose one, not a cryptographic one.
    static std::string RandomString(int length);

    // The digest's rendering; empty after one error line if the cryptography library fails.
    static std::string ComputeSha256(std::string_view text);
    // HMAC (RFC 2104) with SHA-256 of `text` under `key`. Empty after one error line on failure.
    static std::string ComputeHmacSha256(std::string_view text, std::string_view key);
};

} // namespace KestrelFramework::Fw
