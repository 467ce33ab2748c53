#include "framework/storage/HashUtility.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using KestrelFramework::Fw::HashUtility;

struct DigestCase {
    const char* name;
    std::string text;
    std::string key; // unused by the SHA-256 cases
    const char* hex;
};

// FIPS 180-2 examples; the UTF-8 case was computed with Python's hashlib.sha256("é".encode()).
TEST(HashUtility, Sha256RendersKnownDigestsInLowerCaseHex) {
    const DigestCase cases[] = {
        {"empty", "", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", "", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"utf8", "\xC3\xA9", "", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HashUtility::ComputeSha256(c.text), c.hex) << c.name;
    }
}

// RFC 4231 test cases 1 and 2.
TEST(HashUtility, HmacSha256MatchesRfc4231) {
    const DigestCase cases[] = {
        {"case 1", "Hi There", std::string(20, '\x0b'),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"case 2", "what do ya want for nothing?", "Jefe",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HashUtility::ComputeHmacSha256(c.text, c.key), c.hex) << c.name;
    }
    // The key matters, and an empty key is a key like any other.
    EXPECT_NE(HashUtility::ComputeHmacSha256("Hi There", ""),
              HashUtility::ComputeHmacSha256("Hi There", "k"));
    EXPECT_EQ(HashUtility::ComputeHmacSha256("Hi There", "").size(), 64u);
}

TEST(HashUtility, RandomStringOfNoLengthIsEmpty) {
    for (int length : {0, -1, -100}) {
        EXPECT_EQ(HashUtility::RandomString(length), "") << length;
    }
}

TEST(HashUtility, RandomStringDrawsTheWholeAlphabetAndNothingElse) {
    const std::string text = HashUtility::RandomString(10000);
    ASSERT_EQ(text.size(), 10000u);
    const std::set<char> seen(text.begin(), text.end());
    const std::set<char> alphabet(HashUtility::kRandomStringAlphabet.begin(),
                                  HashUtility::kRandomStringAlphabet.end());
    // Every one of the 62 characters turns up in 10000 draws unless the range mapping is off
    // (the chance of a miss is below 1e-68).
    EXPECT_EQ(seen, alphabet);
}

// A generator seeded from the clock at every call gave equal texts to calls in one clock tick.
TEST(HashUtility, RandomStringCallsInQuickSuccessionDiffer) {
    std::set<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        texts.insert(HashUtility::RandomString(16));
    }
    EXPECT_EQ(texts.size(), 1000u);
}

} // namespace
