#include "framework/storage/HashUtility.h"

#include <array>
#include <cstdint>
#include <limits>
#include <mutex>
#include <random>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace KestrelFramework::Fw {

namespace {

// 64 bits from the system's random source: the library's generator, which the system seeds, or
// the standard random device if that fails.
std::uint64_t SystemSeed() {
    std::uint64_t seed = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof(seed)) == 1) {
        return seed;
    }
    std::random_device device;
    const std::uint64_t high = device();
    const std::uint64_t low = device();
    return (high << 32) ^ low;
}

// The one generator: seeded at first use, never reseeded (a seed per call from the clock made
// two calls within one clock tick return the same text).
struct SharedGenerator {
    std::mutex mutex;
    engine::Random random{SystemSeed()};
};

SharedGenerator& Generator() {
    static SharedGenerator generator;
    return generator;
}

// The library wants non-null pointers even for zero bytes.
constexpr unsigned char kNoBytes = 0;
const unsigned char* Bytes(std::string_view text) {
    return text.empty() ? &kNoBytes : reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace

std::string HashUtility::RandomString(int length) {
    if (length <= 0) {
        return {};
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    auto& generator = Generator();
    std::lock_guard lock(generator.mutex);
    for (int i = 0; i < length; ++i) {
        text += kRandomStringAlphabet[static_cast<std::size_t>(
            generator.random.Range(0, static_cast<int>(kRandomStringAlphabet.size())))];
    }
    return text;
}

std::string HashUtility::ComputeSha256(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(Bytes(text), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        engine::Log::Error("HashUtility: the SHA-256 digest failed");
        return {};
    }
    return Hex(digest.data(), size);
}

std::string HashUtility::ComputeHmacSha256(std::string_view text, std::string_view key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        engine::Log::Error("HashUtility: an HMAC key of " + std::to_string(key.size()) +
                           " bytes is too long");
        return {};
    }
    if (HMAC(EVP_sha256(), Bytes(key), static_cast<int>(key.size()), Bytes(text), text.size(), digest.data(),
             &size) == nullptr) {
        engine::Log::Error("HashUtility: the HMAC-SHA256 digest failed");
        return {};
    }
    return Hex(digest.data(), size);
}

} // namespace KestrelFramework::Fw
