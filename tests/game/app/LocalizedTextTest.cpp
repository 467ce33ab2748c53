/*
 * Checks text lookup by id and by key against the selected locale, including what comes back when
 * nothing is found. The fixture starts each test in English, and the tests then switch language
 * through static localization calls, so the selected locale is shared state that outlives a single
 * lookup. A miss is recognised by its marked key, and a log capture separates a quiet miss from a
 * reported one.
 */
#include "game/app/LocalizedText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

namespace {

using Orrin::Game::LocalizedText;
using Orrin::Game::TextId;
using Orrin::Game::TextIdCount;

// The shipped string tables under the source tree's assets, starting in English.
class LocalizedTextTest : public testing::Test {
protected:
    LocalizedTextTest() { engine::Localization::Initialize("en"); }

    // Builds the text a failed lookup returns, so a test can tell it from a real entry:
    // "no_such_entry" becomes "<<no_such_entry>>".
    static std::string Marked(const std::string& key) {
        return std::string(LocalizedText::kMissingPrefix) + key + std::string(LocalizedText::kMissingSuffix);
    }
};

TEST_F(LocalizedTextTest, EveryTextIdHasItsOwnEntryInEnglishAndInFrenchAndTheyDiffer) {
    std::set<std::string> keys;
    for (int index = 0; index < TextIdCount; ++index) {
        const auto id = static_cast<TextId>(index);
        const std::string key = LocalizedText::EntryKeyOf(id);
        // The second member is false when the key was already in the set, so ids sharing one entry
        // fail here although each of them would still find a text.
        EXPECT_TRUE(keys.insert(key).second) << "two ids share the key " << key;

        ASSERT_TRUE(engine::Localization::SelectLocale("en"));
        const std::string english = LocalizedText::Get(id);
        ASSERT_TRUE(engine::Localization::SelectLocale("fr"));
        const std::string french = LocalizedText::Get(id);

        EXPECT_FALSE(english.empty()) << key;
        EXPECT_NE(english, Marked(key)) << key << " is missing in English";
        EXPECT_NE(french, Marked(key)) << key << " is missing in French";
        // A fallback to English would pass the marker check above, so equal texts count as a
        // failure. An entry spelled the same in both languages would therefore fail too.
        EXPECT_NE(english, french) << key << ": French falls back to English or repeats it";
    }
}

TEST_F(LocalizedTextTest, TheNextLookupAfterALocaleSwitchAnswersInTheNewLocale) {
    EXPECT_EQ(LocalizedText::Get(TextId::Close), "Close");
    EXPECT_EQ(LocalizedText::SelectedLocale().code, "en");
    EXPECT_EQ(LocalizedText::SelectedLocaleName(), "English");

    ASSERT_TRUE(engine::Localization::SelectLocale("fr"));
    EXPECT_EQ(LocalizedText::Get(TextId::Close), "Fermer");
    EXPECT_EQ(LocalizedText::SelectedLocale().code, "fr");
    EXPECT_EQ(LocalizedText::SelectedLocaleName(), "Français");

    // Switching back shows that the French answer does not stick either.
    ASSERT_TRUE(engine::Localization::SelectLocale("en"));
    EXPECT_EQ(LocalizedText::Get(TextId::Close), "Close");
}

TEST_F(LocalizedTextTest, LookupByIdAndByItsEntryKeyAgree) {
    for (const char* locale : {"en", "fr"}) {
        ASSERT_TRUE(engine::Localization::SelectLocale(locale));
        EXPECT_EQ(LocalizedText::Get(TextId::Yes),
                  LocalizedText::Get(LocalizedText::EntryKeyOf(TextId::Yes)));
        EXPECT_EQ(LocalizedText::Get(TextId::CarryOver_Explanation),
                  LocalizedText::Get(LocalizedText::EntryKeyOf(TextId::CarryOver_Explanation)));
    }
}

TEST_F(LocalizedTextTest, AKeyMissingFromEveryLocaleComesBackMarkedWithoutALogLine) {
    engine::LogCapture capture;
    EXPECT_EQ(LocalizedText::Get("no_such_entry"), "<<no_such_entry>>");
    ASSERT_TRUE(engine::Localization::SelectLocale("fr"));
    EXPECT_EQ(LocalizedText::Get("no_such_entry"), "<<no_such_entry>>");
    EXPECT_EQ(LocalizedText::Get(""), "<<>>");
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LocalizedTextTest, AnIdOutsideTheTableLogsOneLineAndShowsAMarkedStandIn) {
    struct Case {
        int value;
        std::string shown;
    };
    // Valid ids run from 0 to TextIdCount - 1, so the first case is the nearest value past the
    // end. Its literal 21 ties the test to the present count: adding an id means changing that
    // string.
    const Case cases[] = {
        {TextIdCount, "<<TextId(21)>>"},
        {-1, "<<TextId(-1)>>"},
        {1000000, "<<TextId(1000000)>>"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps one case's log line out of the next case's counts.
        engine::LogCapture capture;
        EXPECT_EQ(LocalizedText::Get(static_cast<TextId>(c.value)), c.shown);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "TextId(" + std::to_string(c.value) + ")"), 1u);
        EXPECT_EQ(capture.Entries().size(), 1u) << c.value;
    }
}

} // namespace
