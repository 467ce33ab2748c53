#include "framework/storage/Pbkdf1.h"

#include <array>
#include <memory>
#include <string>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace KestrelFramework::Fw {

namespace {

using Result = engine::Result<std::vector<std::uint8_t>>;

Result Fail(const std::string& reason) {
    const auto text = "PBKDF1: " + reason;
    engine::Log::Error(text);
    return Result::Failure(text);
}

struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

} // namespace

Result Pbkdf1::DeriveSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                          int iterations, std::size_t length) {
    if (iterations < 1) {
        return Fail("the iteration count " + std::to_string(iterations) + " is below 1");
    }
    if (length > kSha1Length) {
        return Fail("a key of " + std::to_string(length) + " bytes is longer than the digest (" +
                    std::to_string(kSha1Length) + ")");
    }
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    std::array<std::uint8_t, kSha1Length> block{};
    // Intermediate blocks are key material: wiped on every way out.
    struct Wipe {
        std::array<std::uint8_t, kSha1Length>& bytes;
        ~Wipe() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
    } wipe{block};
    unsigned int size = 0;
    const bool first = context && EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) == 1 &&
                       EVP_DigestUpdate(context.get(), password.data(), password.size()) == 1 &&
                       EVP_DigestUpdate(context.get(), salt.data(), salt.size()) == 1 &&
                       EVP_DigestFinal_ex(context.get(), block.data(), &size) == 1 && size == kSha1Length;
    if (!first) {
        return Fail("the SHA-1 digest failed");
    }
    for (int i = 1; i < iterations; ++i) {
        if (EVP_Digest(block.data(), block.size(), block.data(), &size, EVP_sha1(), nullptr) != 1 ||
            size != kSha1Length) {
            return Fail("the SHA-1 digest failed");
        }
    }
    return std::vector<std::uint8_t>(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(length));
}

} // namespace KestrelFramework::Fw
