/*
 * Checks the SHA-1 key derivation against fixed keys and checks which arguments it refuses. A
 * table of passwords and salts is turned into byte vectors, derived, and compared as hex text, so
 * a mismatch prints as something readable. Refusals are checked from two sides: the failed result
 * itself and the error lines captured while the calls run.
 */
#include "framework/storage/Pbkdf1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using KestrelFramework::Fw::Pbkdf1;

// Each char becomes one byte, so the UTF-8 password enters the derivation in its encoded form,
// with 0xC3 0xA4 as two bytes.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (auto byte : bytes) {
        // High half first: 0xCA gives index 12, 'c', then index 10, 'a'.
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

struct DeriveCase {
    const char* name;
    std::string password;
    std::vector<std::uint8_t> salt;
    int iterations;
    std::size_t length;
    // Lower case, two digits per byte of `length`, as Hex() writes it.
    const char* hex;
};

// Every expected key was computed with Python's hashlib, iterating by hand:
//   t = sha1(password + salt).digest(); repeat iterations - 1 times: t = sha1(t).digest(); t[:length]
TEST(Pbkdf1, DerivesKeysComputedIndependently) {
    // The 16-byte and 20-byte cases with 100 iterations share their inputs, and the shorter key is
    // the start of the longer one: the length only cuts the digest.
    const DeriveCase cases[] = {
        {"one iteration is SHA1(P || S)", "password", Bytes("saltsalt"), 1, 20,
         "cab86dd6261710891e8cb56ee3625691a75df344"},
        {"two iterations", "password", Bytes("saltsalt"), 2, 20, "e35692a130a5131e0de5d244c60c4fe2e678a058"},
        {"cipher stream key", "password", Bytes("saltsalt"), 100, 16, "18fb27064c25bc4963e7a7c58314bc97"},
        {"whole digest", "password", Bytes("saltsalt"), 100, 20, "1814212894717e17c5ad871a6739928416acf280"},
        {"empty salt", "secret", {}, 100, 16, "10c054b77862a176ffc0535d243829e4"},
        {"12-byte salt",
         "secret",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         100,
         16,
         "533b4075c2c7b1bfed9ee0ff31a96306"},
        {"UTF-8 password",
         "p\xC3\xA4ssw\xC3\xB6rd",
         {1, 2, 3, 4, 5, 6, 7, 8},
         100,
         16,
         "70c473e5de639252a1f53ccd4d7290e6"},
    };
    for (const auto& c : cases) {
        const auto key = Pbkdf1::DeriveSha1(Bytes(c.password), c.salt, c.iterations, c.length);
        // Stops the test here, because the next line reads the key out of the result.
        ASSERT_TRUE(key.Ok()) << c.name;
        EXPECT_EQ(Hex(*key), c.hex) << c.name;
    }
}

TEST(Pbkdf1, RefusesNoIterationsAndKeysLongerThanTheDigest) {
    LogCapture log;
    const auto password = Bytes("password");
    const auto salt = Bytes("saltsalt");
    EXPECT_FALSE(Pbkdf1::DeriveSha1(password, salt, 0, 16).Ok());
    EXPECT_FALSE(Pbkdf1::DeriveSha1(password, salt, -3, 16).Ok());
    // A SHA-1 digest has 20 bytes, so 21 is the shortest length that must be refused.
    const auto tooLong = Pbkdf1::DeriveSha1(password, salt, 100, 21);
    ASSERT_FALSE(tooLong.Ok());
    EXPECT_NE(tooLong.ErrorText().find("21 bytes"), std::string::npos);
    // One line for the count of 0 and one for -3.
    EXPECT_EQ(log.Count(LogLevel::Error, "iteration count"), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error, "longer than the digest"), 1u);
    // The full digest length is still allowed, and so is an empty key.
    EXPECT_TRUE(Pbkdf1::DeriveSha1(password, salt, 1, 20).Ok());
    EXPECT_TRUE(Pbkdf1::DeriveSha1(password, salt, 1, 0).Ok());
    // Still the two iteration errors plus the one length error: the accepted calls logged none.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

} // namespace
