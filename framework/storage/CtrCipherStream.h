#pragma once
// A ByteStream that encrypts what it writes and decrypts what it reads with AES-128 in counter
// mode, so any byte range of the stream below can be read or rewritten without touching the rest.
// The key is PBKDF1-SHA1 (100 iterations, first 16 bytes) of the caller's password and salt; the
// class keeps no key, password or salt of its own beyond the cipher context. It owns the inner
// stream and has no position of its own: position, length and the rest are the inner stream's.
//
// Stored format (kept as it is: existing files rely on it): the key-stream block of byte block k
// (bytes 16k to 16k + 15 of the inner stream) is AES-ECB of a counter block holding k + 1 as a
// 64-bit little-endian number in bytes 0 to 7 and zeros in bytes 8 to 15. There is no nonce, so a
// password and salt pair must not be used for two different contents.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <openssl/types.h>

#include "engine/core/Result.h"
#include "framework/storage/ByteStream.h"

namespace KestrelFramework::Fw {

class CtrCipherStream final : public ByteStream {
public:
    static constexpr std::size_t kBlockSize = 16;
    static constexpr std::size_t kKeyLength = 16;
    static constexpr int kKeyIterations = 100;

    // Wraps `inner` (not null) under the key derived from the password's UTF-8 bytes and the
    // salt, which is used as given (any length). A failure of the key set-up is logged once and
    // answered as a failure; `inner` is then destroyed.
    static engine::Result<std::unique_ptr<CtrCipherStream>>
    Create(std::unique_ptr<ByteStream> inner, std::string_view password, std::span<const std::uint8_t> salt);
    // Releases the cipher context, then the inner stream.
    ~CtrCipherStream() override;

    ByteStream& Inner() { return *inner_; }

    // Reads from the inner stream into the buffer and decrypts the bytes read, in place; bytes past
    // those read stay as they were. Should the cipher fail (logged), the bytes read are zeroed, the
    // position goes back to where it was and 0 is answered.
    std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) override;
    // Encrypts buffer[offset, offset + count) IN PLACE, then writes it to the inner stream: the
    // caller's buffer holds the encrypted bytes afterwards, whether or not the write succeeds.
    // Bytes outside that range are not touched.
    bool Write(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) override;

    bool CanRead() const override { return inner_->CanRead(); }
    bool CanWrite() const override { return inner_->CanWrite(); }
    bool CanSeek() const override { return inner_->CanSeek(); }
    std::int64_t Length() const override { return inner_->Length(); }
    std::int64_t Position() const override { return inner_->Position(); }
    bool SetPosition(std::int64_t position) override { return inner_->SetPosition(position); }
    std::optional<std::int64_t> Seek(std::int64_t offset, SeekOrigin origin) override {
        return inner_->Seek(offset, origin);
    }
    bool SetLength(std::int64_t length) override { return inner_->SetLength(length); }
    bool Flush() override { return inner_->Flush(); }

private:
    struct CipherContextFree {
        void operator()(EVP_CIPHER_CTX* context) const;
    };
    using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

    CtrCipherStream(std::unique_ptr<ByteStream> inner, CipherContext cipher);
    // XORs `bytes` with the key stream from stream position `position` on; false after one error
    // line if the cipher fails (the bytes are then partly transformed).
    bool Transform(std::span<std::uint8_t> bytes, std::int64_t position);

    // Declared first so that it is destroyed last.
    std::unique_ptr<ByteStream> inner_;
    CipherContext cipher_;
};

} // namespace KestrelFramework::Fw
