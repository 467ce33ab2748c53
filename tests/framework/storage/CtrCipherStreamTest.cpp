/*
 * Checks a stream that encrypts what is written to the stream it wraps and decrypts what is read
 * back, by XOR with a key stream that depends on the byte position. Tests build it through Cipher
 * or CipherOver, look at the stored bytes with InnerBytes, and use Encrypted to get cipher text to
 * start from. CounterBlock works out the key stream separately, so a mistake that cancels out in a
 * round trip still shows. The helpers' default password and salt belong together with kKey, which
 * CounterBlock uses.
 */
#include "framework/storage/CtrCipherStream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "framework/storage/FileByteStream.h"
#include "framework/storage/MemoryByteStream.h"
#include "support/TempFolder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using KestrelFramework::Fw::ByteStream;
using KestrelFramework::Fw::CtrCipherStream;
using KestrelFramework::Fw::FileByteStream;
using KestrelFramework::Fw::FileOpenMode;
using KestrelFramework::Fw::MemoryByteStream;
using KestrelFramework::Fw::SeekOrigin;

using ByteVector = std::vector<std::uint8_t>;

ByteVector Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Turns each pair of digits into one byte, so "18bd" gives 0x18 and 0xbd. A single digit left at
// the end is dropped.
ByteVector FromHex(std::string_view hex) {
    ByteVector bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Together with the default password this salt yields kKey below, so a change to either one means
// computing kKey again.
const ByteVector kSalt = Bytes("saltsalt");
// PBKDF1-SHA1 of "password" and "saltsalt", 100 iterations, first 16 bytes; computed with Python's
// hashlib by iterating sha1 by hand (the same vector Pbkdf1Test checks).
const ByteVector kKey = FromHex("18bdc3eebbc968d9ef6289881d0bf99e");

// 2100 bytes of text: many blocks, more than one kilobyte.
std::string PlainText() {
    std::string text;
    for (int i = 0; text.size() < 2100; ++i) {
        // The running number makes the lines differ, so a block decrypted with the wrong counter
        // or returned from the wrong place cannot pass for the right one.
        text += "line " + std::to_string(i) + " of the stored file; ";
    }
    // The loop overshoots, so the text is cut to size. 2100 is 131 blocks of 16 and 4 bytes more,
    // so the last block is a partial one.
    text.resize(2100);
    return text;
}

// Takes ownership of the inner stream. If creation fails, the failure is recorded with its text
// and null is returned.
std::unique_ptr<CtrCipherStream> Cipher(std::unique_ptr<ByteStream> inner,
                                        std::string_view password = "password",
                                        const ByteVector& salt = kSalt) {
    auto stream = CtrCipherStream::Create(std::move(inner), password, salt);
    EXPECT_TRUE(stream.Ok()) << stream.ErrorText();
    return stream.Ok() ? std::move(stream).Value() : nullptr;
}

std::unique_ptr<CtrCipherStream> CipherOver(ByteVector content, std::string_view password = "password",
                                            const ByteVector& salt = kSalt) {
    return Cipher(std::make_unique<MemoryByteStream>(std::move(content)), password, salt);
}

// Refers to storage inside the inner stream, so it may be used only while the cipher stream lives.
// The cast throws if the inner stream is not a memory stream.
const ByteVector& InnerBytes(CtrCipherStream& stream) {
    return dynamic_cast<MemoryByteStream&>(stream.Inner()).Bytes();
}

// The text encrypted through a fresh cipher stream at position 0.
ByteVector Encrypted(std::string_view text, std::string_view password = "password",
                     const ByteVector& salt = kSalt) {
    auto stream = CipherOver({}, password, salt);
    // Write encrypts in the buffer it is given, so it gets a copy of the text.
    auto bytes = Bytes(text);
    EXPECT_TRUE(stream->Write(bytes, 0, bytes.size()));
    // Returned by value: the bytes are copied out before the stream that holds them is destroyed.
    return InnerBytes(*stream);
}

ByteVector ReadAll(ByteStream& stream) {
    ByteVector bytes(static_cast<std::size_t>(stream.Length()));
    EXPECT_TRUE(stream.SetPosition(0));
    EXPECT_EQ(stream.Read(bytes, 0, bytes.size()), bytes.size());
    return bytes;
}

// AES-128-ECB of `counter` little-endian in bytes 0..7 and zeros after, through its own cipher
// context: the key stream as the stored format defines it, independently of the stream's code.
ByteVector CounterBlock(std::uint64_t counter) {
    std::array<std::uint8_t, 16> block{};
    for (int i = 0; i < 8; ++i) {
        // The lowest byte goes first: counter 0x0102 becomes 02 01 followed by zeros.
        block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(counter >> (8 * i));
    }
    // Leaves a spare block beyond the 16 bytes expected, since an EVP update may need more room
    // than its input; it is cut back once the size is checked.
    ByteVector out(32);
    int size = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EXPECT_EQ(EVP_EncryptInit_ex(context, EVP_aes_128_ecb(), nullptr, kKey.data(), nullptr), 1);
    // The input is exactly one block, so it needs no padding, and the update call delivers it
    // whole without a final call.
    EXPECT_EQ(EVP_CIPHER_CTX_set_padding(context, 0), 1);
    EXPECT_EQ(EVP_EncryptUpdate(context, out.data(), &size, block.data(), 16), 1);
    EVP_CIPHER_CTX_free(context);
    EXPECT_EQ(size, 16);
    out.resize(16);
    return out;
}

TEST(CtrCipherStream, SamePasswordAndSaltGiveTheTextBackAndOthersDoNot) {
    const auto text = PlainText();
    const auto cipherText = Encrypted(text);
    // XOR changes bytes one for one, so there is no header and no padding, and positions in the
    // plain and stored data are the same.
    ASSERT_EQ(cipherText.size(), text.size());
    EXPECT_NE(cipherText, Bytes(text));

    auto same = CipherOver(cipherText);
    EXPECT_EQ(ReadAll(*same), Bytes(text));
    // A wrong password or salt is not reported: the stream is created and reads the full length,
    // and only the bytes come out different.
    auto otherPassword = CipherOver(cipherText, "passwore");
    EXPECT_NE(ReadAll(*otherPassword), Bytes(text));
    auto otherSalt = CipherOver(cipherText, "password", Bytes("saltsalu"));
    EXPECT_NE(ReadAll(*otherSalt), Bytes(text));
    // The salt is taken as given, whatever its length; an empty password is the caller's choice.
    EXPECT_NE(Encrypted(text, "password", Bytes("salt")), cipherText);
    EXPECT_NE(Encrypted(text, "", {}), cipherText);
}

TEST(CtrCipherStream, RoundTripsThroughAFile) {
    enginetest::TempFolder folder;
    const auto path = folder.Path() / "secret.bin";
    const auto text = PlainText();
    {
        // The writer owns the file stream, so the end of this block closes the file before it is
        // opened again for reading.
        auto file = FileByteStream::Open(path, FileOpenMode::Create);
        ASSERT_TRUE(file.Ok());
        auto writer = Cipher(std::move(file).Value());
        auto bytes = Bytes(text);
        ASSERT_TRUE(writer->Write(bytes, 0, bytes.size()));
        EXPECT_TRUE(writer->Flush());
    }
    auto file = FileByteStream::Open(path, FileOpenMode::Read);
    ASSERT_TRUE(file.Ok());
    // The raw bytes are read before the file stream is moved into the reader. That leaves its
    // position at the end, which does no harm because ReadAll rewinds.
    EXPECT_NE(ReadAll(**file), Bytes(text)) << "the file holds encrypted bytes";
    auto reader = Cipher(std::move(file).Value());
    EXPECT_EQ(ReadAll(*reader), Bytes(text));
}

// openssl enc -aes-128-ecb -nopad -K 18bdc3eebbc968d9ef6289881d0bf99e over the counter blocks
// 1 and 2 (little-endian, zero-padded to 16 bytes): the key stream of the first two blocks.
TEST(CtrCipherStream, EncryptsZerosToTheKnownKeyStream) {
    // Zero XOR key stream is the key stream itself, so the stored bytes can be compared with it
    // directly; 32 bytes cover two blocks.
    EXPECT_EQ(Encrypted(std::string(32, '\0')),
              FromHex("7edeeb6fdbe44a210d9ef450eed1ef2002141c3c1db8916e4fff93d80f39d277"));
}

TEST(CtrCipherStream, BlockKUsesCounterKPlusOneLittleEndian) {
    // Block 257 uses counter 0x0102, whose two bytes show the byte order.
    for (std::uint64_t block : {0u, 1u, 2u, 255u, 257u}) {
        auto stream = CipherOver({});
        // Block 2, for example, starts at position 32, past the end of the empty stream. The write
        // grows the inner stream to 48 bytes, and only the last 16 are compared.
        ASSERT_TRUE(stream->SetPosition(static_cast<std::int64_t>(block * 16)));
        ByteVector zeros(16, 0);
        ASSERT_TRUE(stream->Write(zeros, 0, 16));
        const auto& inner = InnerBytes(*stream);
        const ByteVector keyStream(inner.end() - 16, inner.end());
        EXPECT_EQ(keyStream, CounterBlock(block + 1)) << "block " << block;
    }
}

TEST(CtrCipherStream, ReadsAnyRangeAsTheSameSliceOfAWholeRead) {
    const auto cipherText = Encrypted(PlainText());
    const auto whole = ReadAll(*CipherOver(cipherText));
    struct Range {
        std::int64_t position;
        std::size_t count;
    };
    // From position 20 for 16 bytes, within a block, across one and many boundaries, to the end.
    const Range ranges[] = {{20, 16}, {0, 1},      {15, 2},   {13, 7},   {16, 16},
                            {31, 33}, {1000, 100}, {5, 2090}, {2090, 10}};
    for (const auto& range : ranges) {
        // A new stream for each range, so no key stream left from an earlier read can help.
        // Position 20 lies 4 bytes into block 1, so reading 16 bytes takes 12 from that block with
        // counter 2 and 4 from the next with counter 3.
        auto stream = CipherOver(cipherText);
        ASSERT_EQ(stream->Seek(range.position, SeekOrigin::Begin), range.position);
        ByteVector slice(range.count);
        ASSERT_EQ(stream->Read(slice, 0, range.count), range.count);
        const auto begin = whole.begin() + range.position;
        EXPECT_EQ(slice, ByteVector(begin, begin + static_cast<std::ptrdiff_t>(range.count)))
            << "from " << range.position << " for " << range.count;
        EXPECT_EQ(stream->Position(), range.position + static_cast<std::int64_t>(range.count));
    }
}

TEST(CtrCipherStream, RewritesARangeAcrossABlockBoundaryAndKeepsTheRest) {
    const auto text = PlainText();
    auto stream = CipherOver(Encrypted(text));
    auto patch = Bytes("--patched across blocks--");
    ASSERT_TRUE(stream->SetPosition(10));
    // The 21 bytes after the two dashes go to positions 10 to 30, crossing from block 0 into block
    // 1. Each key byte depends only on its position, so the bytes around the patch need no new
    // encryption.
    ASSERT_TRUE(stream->Write(patch, 2, 21));

    auto expected = text;
    expected.replace(10, 21, "patched across blocks");
    EXPECT_EQ(ReadAll(*stream), Bytes(expected));
}

TEST(CtrCipherStream, WriteEncryptsExactlyTheCountBytesInTheCallersBuffer) {
    auto stream = CipherOver({});
    ByteVector buffer(32, 0xAA);
    // The encryption is done in place, unlike a plain stream's write, which leaves the buffer
    // alone. A caller that still needs the plain text must keep its own copy.
    ASSERT_TRUE(stream->Write(buffer, 5, 10));

    // The caller's buffer holds the encrypted bytes, and only those ten changed.
    const auto& inner = InnerBytes(*stream);
    ASSERT_EQ(inner.size(), 10u);
    EXPECT_EQ(ByteVector(buffer.begin() + 5, buffer.begin() + 15), inner);
    EXPECT_EQ(ByteVector(buffer.begin(), buffer.begin() + 5), ByteVector(5, 0xAA));
    EXPECT_EQ(ByteVector(buffer.begin() + 15, buffer.end()), ByteVector(17, 0xAA));
    // The write began at position 0, which is block 0 and therefore counter 1, so byte i is paired
    // with key byte i.
    const auto keyStream = CounterBlock(1);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(inner[i], 0xAA ^ keyStream[i]) << i;
    }
}

TEST(CtrCipherStream, ShortReadLeavesTheRestOfTheBufferUntouched) {
    const auto text = PlainText().substr(0, 10);
    auto stream = CipherOver(Encrypted(text));
    ByteVector buffer(32, 0x55);
    // Only 10 of the 20 bytes asked for exist. Decryption must stop at the count actually read, or
    // the XOR would alter the filler from index 14 on.
    EXPECT_EQ(stream->Read(buffer, 4, 20), 10u);
    EXPECT_EQ(std::string(buffer.begin() + 4, buffer.begin() + 14), text);
    EXPECT_EQ(ByteVector(buffer.begin(), buffer.begin() + 4), ByteVector(4, 0x55));
    EXPECT_EQ(ByteVector(buffer.begin() + 14, buffer.end()), ByteVector(18, 0x55));
    EXPECT_EQ(stream->Read(buffer, 0, 32), 0u);
}

TEST(CtrCipherStream, ForwardsTheStreamStateToTheInnerStream) {
    auto stream = CipherOver(Bytes("0123456789"));
    auto& inner = stream->Inner();
    EXPECT_EQ(stream->Length(), 10);
    EXPECT_EQ(stream->Seek(-3, SeekOrigin::End), 7);
    EXPECT_EQ(inner.Position(), 7);
    // The cipher stream keeps no position of its own. Moving the inner stream moves it too, so the
    // key stream chosen next matches the place the bytes really have.
    ASSERT_TRUE(inner.SetPosition(2));
    EXPECT_EQ(stream->Position(), 2);
    ASSERT_TRUE(stream->SetLength(4));
    EXPECT_EQ(inner.Length(), 4);
    EXPECT_TRUE(stream->Flush());
    EXPECT_TRUE(stream->CanRead() && stream->CanWrite() && stream->CanSeek());

    LogCapture log;
    EXPECT_EQ(stream->Seek(-1, SeekOrigin::Begin), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "before the start"), 1u);

    enginetest::TempFolder folder;
    auto file = FileByteStream::Open(folder.Write("data.bin", "abc"), FileOpenMode::Read);
    ASSERT_TRUE(file.Ok());
    auto readOnly = Cipher(std::move(file).Value());
    EXPECT_FALSE(readOnly->CanWrite());
    auto bytes = Bytes("x");
    // The refusal comes from the wrapped file stream, whose message is counted next.
    EXPECT_FALSE(readOnly->Write(bytes, 0, 1));
    EXPECT_EQ(log.Count(LogLevel::Error, "opened for Read"), 1u);
}

// Records its own destruction: the cipher stream owns what it wraps.
class DestructionProbe final : public MemoryByteStream {
public:
    // Holds only a reference, so the flag must outlive the probe; the test declares it before the
    // stream for that reason.
    explicit DestructionProbe(bool& destroyed) : destroyed_(destroyed) {}
    ~DestructionProbe() override { destroyed_ = true; }

private:
    bool& destroyed_;
};

TEST(CtrCipherStream, DestroyingTheCipherStreamDestroysTheInnerStream) {
    bool destroyed = false;
    auto stream = Cipher(std::make_unique<DestructionProbe>(destroyed));
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(destroyed);
    // The stream is destroyed by hand so that the flag can be checked while it is still in scope.
    stream.reset();
    EXPECT_TRUE(destroyed);
}

} // namespace
