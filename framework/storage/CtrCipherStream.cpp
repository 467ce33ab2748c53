/*
 * Encrypts and decrypts on the way through to an inner stream by XORing bytes with an AES key
 * stream computed from their position. Creation derives the key, loads it into a cipher context
 * and hands the inner stream over. Reading fetches first and transforms afterwards; writing
 * transforms first and stores afterwards. Both take the inner stream's position before it moves,
 * since a key stream started at the wrong byte would yield garbage.
 */
#include "framework/storage/CtrCipherStream.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "framework/storage/Pbkdf1.h"

namespace KestrelFramework::Fw {

namespace {

// Key-stream blocks are made this many at a time, in one cipher call.
constexpr std::size_t kBlocksPerBatch = 64;

std::span<const std::uint8_t> Utf8Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

void CtrCipherStream::CipherContextFree::operator()(EVP_CIPHER_CTX* context) const {
    EVP_CIPHER_CTX_free(context);
}

engine::Result<std::unique_ptr<CtrCipherStream>> CtrCipherStream::Create(std::unique_ptr<ByteStream> inner,
                                                                         std::string_view password,
                                                                         std::span<const std::uint8_t> salt) {
    ENGINE_ASSERT(inner != nullptr, "CtrCipherStream needs an inner stream");
    using Result = engine::Result<std::unique_ptr<CtrCipherStream>>;
    auto key = Pbkdf1::DeriveSha1(Utf8Bytes(password), salt, kKeyIterations, kKeyLength);
    if (!key) {
        return Result::Failure("cipher stream: " + key.ErrorText());
    }
    std::vector<std::uint8_t> keyBytes = std::move(key).Value();
    // ECB keeps no state from one block to the next, so this one context serves any position in
    // any order. Padding is off because the input is whole blocks and the output must be exactly
    // as long.
    CipherContext cipher(EVP_CIPHER_CTX_new());
    // ECB ignores an initialisation vector; none is passed.
    const bool ready =
        cipher &&
        EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, keyBytes.data(), nullptr) == 1 &&
        EVP_CIPHER_CTX_set_padding(cipher.get(), 0) == 1;
    // The context has its own expanded key by now, so this copy is wiped, before the check below
    // so that the failure path is covered as well.
    OPENSSL_cleanse(keyBytes.data(), keyBytes.size());
    if (!ready) {
        const std::string text = "cipher stream: the AES-128 set-up failed";
        engine::Log::Error(text);
        return Result::Failure(text);
    }
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    return std::unique_ptr<CtrCipherStream>(new CtrCipherStream(std::move(inner), std::move(cipher)));
}

CtrCipherStream::CtrCipherStream(std::unique_ptr<ByteStream> inner, CipherContext cipher)
    : inner_(std::move(inner)), cipher_(std::move(cipher)) {}

CtrCipherStream::~CtrCipherStream() = default;

std::size_t CtrCipherStream::Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    // Taken before the read, which moves the inner position past the bytes that are to be
    // decrypted.
    const auto position = inner_->Position();
    const auto n = inner_->Read(buffer, offset, count);
    if (!Transform(buffer.subspan(offset, n), position)) {
        // Never hand out bytes that were not decrypted as if they were.
        std::fill_n(buffer.begin() + static_cast<std::ptrdiff_t>(offset), n, std::uint8_t{0});
        inner_->SetPosition(position);
        return 0;
    }
    return n;
}

bool CtrCipherStream::Write(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    // The transform leaves the inner position alone, so the bytes are encrypted for exactly the
    // place they are written to. If the cipher fails, nothing is written.
    if (!Transform(buffer.subspan(offset, count), inner_->Position())) {
        return false;
    }
    return inner_->Write(buffer, offset, count);
}

// XOR is its own inverse, so the same routine encrypts and decrypts. It works in batches of up to
// 64 blocks, 1024 bytes, held on the stack.
bool CtrCipherStream::Transform(std::span<std::uint8_t> bytes, std::int64_t position) {
    if (bytes.empty()) {
        return true;
    }
    ENGINE_ASSERT(position >= 0, "cipher stream position " + std::to_string(position) + " is negative");
    // Splits the position into a block number and a place inside that block: position 37 is block
    // 2, place 5.
    auto block = static_cast<std::uint64_t>(position) / kBlockSize;
    std::size_t place = static_cast<std::size_t>(static_cast<std::uint64_t>(position) % kBlockSize);
    std::array<std::uint8_t, kBlocksPerBatch * kBlockSize> counters{};
    std::array<std::uint8_t, kBlocksPerBatch * kBlockSize> keyStream{};
    std::size_t done = 0;
    while (done < bytes.size()) {
        // The blocks this batch covers: from `block` on, as many as the remaining bytes touch.
        const std::size_t reach = place + (bytes.size() - done);
        // Rounds up to whole blocks. 30 bytes from place 5 reach 35 bytes, so (35 + 15) / 16 gives
        // 3 blocks.
        const std::size_t blocks = std::min(kBlocksPerBatch, (reach + kBlockSize - 1) / kBlockSize);
        counters.fill(0);
        for (std::size_t b = 0; b < blocks; ++b) {
            const std::uint64_t counter = block + b + 1;
            // Shifting the bytes out one by one gives little-endian order on any processor. Block
            // 299 has counter 300, stored as 44, 1 and then zeros.
            for (std::size_t i = 0; i < 8; ++i) {
                counters[b * kBlockSize + i] = static_cast<std::uint8_t>(counter >> (8 * i));
            }
        }
        int produced = 0;
        const int size = static_cast<int>(blocks * kBlockSize);
        if (EVP_EncryptUpdate(cipher_.get(), keyStream.data(), &produced, counters.data(), size) != 1 ||
            produced != size) {
            engine::Log::Error("cipher stream: AES failed at position " + std::to_string(position));
            OPENSSL_cleanse(keyStream.data(), keyStream.size());
            return false;
        }
        // The first batch loses the bytes before `place`. For 2000 bytes at position 37 it takes
        // 1024 - 5 = 1019, and the second takes the remaining 981 from 62 blocks.
        const std::size_t take = std::min(bytes.size() - done, blocks * kBlockSize - place);
        for (std::size_t i = 0; i < take; ++i) {
            bytes[done + i] ^= keyStream[place + i];
        }
        done += take;
        block += blocks;
        // A further batch follows only when this one was used to its end, so it starts on a block
        // boundary.
        place = 0;
    }
    // The key stream alone would turn the stored bytes back into plain ones, so it is not left on
    // the stack.
    OPENSSL_cleanse(keyStream.data(), keyStream.size());
    return true;
}

} // namespace KestrelFramework::Fw
