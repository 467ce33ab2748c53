/*
 * Runs the static LocalPrefs store against real files in a temporary folder and checks what
 * reaches the disk, on which thread and in what order. Tests replace the store's file write with a
 * recorder or a failing writer, and stop the background worker with a latch, so that one write can
 * be held while the main thread goes on. The store is shared by the whole process, so the data
 * path is set before Init and the store is closed before the path or folder changes. Restart
 * closes and reopens it, so the checks that follow see what the file held.
 */
#include "framework/storage/LocalPrefs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <limits>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/storage/LocalPrefsAutoSave.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::FileSystem;
using engine::LogCapture;
using engine::LogLevel;
using KestrelFramework::Fw::LocalPrefs;
using KestrelFramework::Fw::LocalPrefsAutoSave;

// Looks only at the folder itself, not below it, which lets tests with several rows give each row
// a subfolder and count its copies alone. The folder must exist, or the iterator throws.
std::vector<std::filesystem::path> CorruptCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            copies.push_back(entry.path());
        }
    }
    return copies;
}

// Wraps the real atomic write and records what every write did: how many ran at once, on which
// thread, and whether the file held one whole, parsable snapshot right after it.
class RecordingWriter {
public:
    // The returned function keeps a pointer to this recorder, so the recorder must outlive every
    // write made through it.
    LocalPrefs::FileWriter Writer() {
        return [this](const std::filesystem::path& path, std::string_view text) {
            // Counted before the write and outside the mutex: if two writes overlapped, the later
            // one would see 2 here. Holding the mutex across the write would put them in line and
            // hide the overlap.
            const int running = ++active_;
            const bool written = FileSystem::WriteTextAtomic(path, text);
            const auto onDisk = FileSystem::ReadText(path);
            {
                std::lock_guard lock(mutex_);
                maxActive_ = std::max(maxActive_, running);
                threads_.insert(std::this_thread::get_id());
                wholeAfterWrite_.push_back(onDisk && *onDisk == text);
                // Parsing without exceptions turns an unreadable or missing file into a discarded
                // value, recorded as -1 instead of thrown on the worker thread. An object must
                // contain "n", because operator[] on a const value has no fallback for a missing
                // key.
                const auto parsed = nlohmann::json::parse(onDisk.value_or(""), nullptr, false);
                counters_.push_back(parsed.is_object() ? parsed["n"]["value"].get<int>() : -1);
            }
            // Lowered only after the read-back and the recording, so a second write that began
            // during those would count as an overlap too.
            --active_;
            return written;
        };
    }
    int MaxActive() const {
        std::lock_guard lock(mutex_);
        return maxActive_;
    }
    // Returns a copy made under the lock, as the other getters do, so a test can inspect it while
    // the worker may still be recording.
    std::set<std::thread::id> Threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }
    std::vector<bool> WholeAfterWrite() const {
        std::lock_guard lock(mutex_);
        return wholeAfterWrite_;
    }
    std::vector<int> Counters() const {
        std::lock_guard lock(mutex_);
        return counters_;
    }

private:
    // Guards the plain fields below; active_ is atomic because it changes outside the lock.
    mutable std::mutex mutex_;
    std::atomic<int> active_{0};
    int maxActive_ = 0;
    std::set<std::thread::id> threads_;
    std::vector<bool> wholeAfterWrite_;
    std::vector<int> counters_;
};

// Holds the first background write between its snapshot and its file write until released;
// later writes pass straight through.
class WriteLatch {
public:
    std::function<void()> Hook() {
        return [this] {
            // exchange answers true to the first caller alone, so one write stops here and later
            // ones pass. The flag also keeps set_value from running twice, which would throw.
            if (first_.exchange(false)) {
                entered_.set_value();
                released_.wait();
            }
        };
    }
    // Works once per latch, because a promise gives out its future a single time; Release is
    // likewise limited to one call. A test that needs another hold makes another latch.
    void WaitUntilHeld() { entered_.get_future().wait(); }
    void Release() { release_.set_value(); }

private:
    std::atomic<bool> first_{true};
    std::promise<void> entered_;
    std::promise<void> release_;
    // Must stay declared after release_: members are initialised in declaration order, and this
    // one takes its future from that promise.
    std::shared_future<void> released_ = release_.get_future().share();
};

class LocalPrefsTest : public enginetest::EngineFixture {
protected:
    // Runs before the test body, so an Init there opens the store in this test's own folder.
    LocalPrefsTest() { FileSystem::SetPersistentDataPath(folder_.Path()); }
    // The worker must be gone before the folder is removed.
    ~LocalPrefsTest() override { LocalPrefs::Close(); }

    std::filesystem::path File() const { return folder_.Path() / LocalPrefs::kFileName; }
    // The fallback text differs from an empty file and is not JSON, so CounterOnDisk throws and
    // fails the test when there is no file, instead of reading a number.
    std::string FileText() const { return FileSystem::ReadText(File()).value_or("<none>"); }
    int CounterOnDisk() const { return nlohmann::json::parse(FileText())["n"]["value"].get<int>(); }
    // Does not save first. The notification rows that write nothing rely on this: they expect the
    // unsaved value to be gone after the reopening.
    void Restart() {
        LocalPrefs::Close();
        LocalPrefs::Init();
    }
    void AddAutoSave() { engine::SceneObject::Create("Context").AddComponent<LocalPrefsAutoSave>(); }

    enginetest::TempFolder folder_;
};

TEST_F(LocalPrefsTest, FiveKindsRoundTripThroughTheFileTaggedWithTheirKind) {
    // 39 digits here and 2^300 (91 digits) below are both far beyond 64 bits, so a route through a
    // built-in integer would lose the value.
    const mpz_class big("-123456789012345678901234567890123456789");
    const mpz_class huge = mpz_class(1) << 300;
    LocalPrefs::Init();
    LocalPrefs::SetString("text", "h\xC3\xA9llo \"quoted\"\n{\"Json\":[1]}");
    LocalPrefs::SetString("empty", "");
    LocalPrefs::SetFloat("tenth", 0.1f);
    // Negative zero compares equal to zero, so the check after the restart has to look at the sign
    // bit.
    LocalPrefs::SetFloat("negativeZero", -0.0f);
    LocalPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    LocalPrefs::SetFloat("max", std::numeric_limits<float>::max());
    // JSON has no number for NaN or infinity, and the JSON library writes such a float as null, so
    // these two need a form of their own in the file.
    LocalPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    LocalPrefs::SetFloat("minusInfinity", -std::numeric_limits<float>::infinity());
    LocalPrefs::SetInt("low", std::numeric_limits<std::int32_t>::min());
    LocalPrefs::SetInt("high", std::numeric_limits<std::int32_t>::max());
    LocalPrefs::SetBool("yes", true);
    LocalPrefs::SetBool("no", false);
    LocalPrefs::SetBigInteger("big", big);
    LocalPrefs::SetBigInteger("huge", huge);
    // The second set changes the kind as well as the value; the file must end with one entry
    // tagged string.
    LocalPrefs::SetInt("replaced", 5);
    LocalPrefs::SetString("replaced", "now text");
    LocalPrefs::Save();
    Restart();

    EXPECT_EQ(LocalPrefs::GetString("text"), "h\xC3\xA9llo \"quoted\"\n{\"Json\":[1]}");
    // Compared with a filled optional, because a lost key would answer nullopt and must not pass
    // for an empty string.
    EXPECT_EQ(LocalPrefs::GetString("empty"), std::optional<std::string>(""));
    EXPECT_EQ(LocalPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_TRUE(std::signbit(LocalPrefs::GetFloat("negativeZero")));
    EXPECT_EQ(LocalPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(LocalPrefs::GetFloat("max"), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isnan(LocalPrefs::GetFloat("nan")));
    EXPECT_EQ(LocalPrefs::GetFloat("minusInfinity"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(LocalPrefs::GetInt("low"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(LocalPrefs::GetInt("high"), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(LocalPrefs::GetBool("yes"));
    // GetBool answers false for a missing key too, so only HasKey shows that the stored false
    // survived.
    EXPECT_TRUE(LocalPrefs::HasKey("no"));
    EXPECT_FALSE(LocalPrefs::GetBool("no"));
    EXPECT_EQ(LocalPrefs::GetBigInteger("big"), big);
    EXPECT_EQ(LocalPrefs::GetBigInteger("huge"), huge);
    EXPECT_EQ(LocalPrefs::GetString("replaced"), "now text");

    const auto file = nlohmann::json::parse(FileText());
    const std::vector<std::pair<std::string, std::string>> kinds{{"text", "string"}, {"tenth", "float"},
                                                                 {"high", "int"},    {"yes", "bool"},
                                                                 {"big", "bigint"},  {"replaced", "string"}};
    for (const auto& [key, kind] : kinds) {
        EXPECT_EQ(file[key]["kind"], kind) << key;
    }
    // Big integers are stored as decimal text, not as JSON numbers, which a parser could round.
    EXPECT_EQ(file["big"]["value"], big.get_str(10));
}

TEST_F(LocalPrefsTest, FirstRunReadsDefaultsAndSetsReadBackBeforeAnyWrite) {
    LogCapture capture;
    LocalPrefs::Init();
    EXPECT_FALSE(LocalPrefs::HasKey("save"));
    EXPECT_EQ(LocalPrefs::GetString("save"), std::nullopt);
    EXPECT_EQ(LocalPrefs::GetFloat("volume"), 0.0f);
    EXPECT_EQ(LocalPrefs::GetInt("count"), 0);
    EXPECT_FALSE(LocalPrefs::GetBool("vibration"));
    EXPECT_EQ(LocalPrefs::GetBigInteger("coins"), 0);
    // Reading a missing key is normal on a first run and must log nothing, unlike reading a key
    // under the wrong kind.
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));

    LocalPrefs::SetFloat("volume", 1.5f);
    LocalPrefs::SetBool("vibration", true);
    LocalPrefs::SetString("save", "{}");
    EXPECT_EQ(LocalPrefs::GetFloat("volume"), 1.5f);
    EXPECT_TRUE(LocalPrefs::GetBool("vibration"));
    EXPECT_FALSE(std::filesystem::exists(File()));

    // A second Init must not reload the file over sets that have not reached it.
    LocalPrefs::Init();
    EXPECT_EQ(LocalPrefs::GetString("save"), "{}");

    LocalPrefs::DeleteKey("save");
    // Deleting a key that was never set must be harmless.
    LocalPrefs::DeleteKey("never set");
    EXPECT_FALSE(LocalPrefs::HasKey("save"));
    LocalPrefs::Save();
    Restart();
    EXPECT_FALSE(LocalPrefs::HasKey("save"));
    EXPECT_TRUE(LocalPrefs::HasKey("volume"));
    // Like a set, a deletion changes memory first; the Save after it carries the empty store to
    // the file.
    LocalPrefs::DeleteAll();
    LocalPrefs::Save();
    Restart();
    EXPECT_FALSE(LocalPrefs::HasKey("volume"));
    EXPECT_FALSE(LocalPrefs::HasKey("vibration"));
}

TEST_F(LocalPrefsTest, ReadUnderAnotherKindAnswersTheDefaultAndLogsOneError) {
    LocalPrefs::Init();
    LocalPrefs::SetString("key", "7");
    LogCapture capture;
    // The text "7" is not converted to a number: a kind mismatch answers the default. Each of the
    // two wrong reads logs its own error, hence one match for the int message and two errors in
    // all.
    EXPECT_EQ(LocalPrefs::GetInt("key"), 0);
    EXPECT_EQ(LocalPrefs::GetFloat("key"), 0.0f);
    EXPECT_EQ(capture.Count(LogLevel::Error, "\"key\" holds a string, not a int"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_EQ(LocalPrefs::GetString("key"), "7");
}

TEST_F(LocalPrefsTest, BeforeInitAutomaticWritesLeaveTheFileAloneAndOperationsAssert) {
    folder_.Write(LocalPrefs::kFileName, R"({"n":{"kind":"int","value":4}})");
    // All three calls must do nothing while the store is closed. A write here would replace the
    // player's file with a store that has not been loaded.
    LocalPrefs::SaveInBackground();
    LocalPrefs::SaveBeforeQuit();
    LocalPrefs::WaitForBackgroundWrites();
    EXPECT_EQ(FileText(), R"({"n":{"kind":"int","value":4}})");

    LogCapture capture;
    EXPECT_THROW(LocalPrefs::SetInt("n", 1), engine::AssertionFailure);
    EXPECT_THROW(LocalPrefs::Save(), engine::AssertionFailure);
    LocalPrefs::Init();
    // Reading 4 shows both that the file was left alone and that the refused SetInt(1) left
    // nothing behind.
    EXPECT_EQ(LocalPrefs::GetInt("n"), 4);
}

// One row: the notification to post, whether it must cause a write, and whether that write belongs
// on the worker. post is a plain function pointer, so the lambdas in the table cannot capture. In
// rows that write nothing, onWorker only skips the immediate check.
struct NotificationCase {
    const char* name;
    void (*post)(engine::Engine&);
    bool writes;
    bool onWorker;
};

class LocalPrefsNotificationTest : public LocalPrefsTest,
                                   public testing::WithParamInterface<NotificationCase> {};

TEST_P(LocalPrefsNotificationTest, UnsavedValueSurvivesARestartOnlyAfterAWritingNotification) {
    const NotificationCase& row = GetParam();
    RecordingWriter recorder;
    LocalPrefs::SetFileWriterForTests(recorder.Writer());
    LocalPrefs::Init();
    AddAutoSave();
    Step();
    LocalPrefs::SetInt("n", 42);
    row.post(GetEngine());
    Step();
    if (!row.onWorker) {
        // The quit write is synchronous: the file is whole when the notification returns.
        EXPECT_EQ(recorder.WholeAfterWrite().size(), row.writes ? 1u : 0u);
    }
    // A worker write may or may not have finished by now, so its count is checked only after this
    // wait. For a quit row the repeated count shows that no background write followed the
    // synchronous one.
    LocalPrefs::WaitForBackgroundWrites();
    ASSERT_EQ(recorder.WholeAfterWrite().size(), row.writes ? 1u : 0u);
    if (row.writes) {
        const bool onMain = recorder.Threads().count(std::this_thread::get_id()) == 1;
        EXPECT_EQ(onMain, !row.onWorker);
    }

    Restart();
    EXPECT_EQ(LocalPrefs::HasKey("n"), row.writes);
    EXPECT_EQ(LocalPrefs::GetInt("n"), row.writes ? 42 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, LocalPrefsNotificationTest,
    testing::Values(
        NotificationCase{"Paused", [](engine::Engine& e) { e.PostApplicationPause(true); }, true, true},
        NotificationCase{"FocusLost", [](engine::Engine& e) { e.PostApplicationFocus(false); }, true, true},
        NotificationCase{"Quit", [](engine::Engine& e) { e.RequestQuit(); }, true, false},
        NotificationCase{"Resumed", [](engine::Engine& e) { e.PostApplicationPause(false); }, false, true},
        NotificationCase{"FocusGained", [](engine::Engine& e) { e.PostApplicationFocus(true); }, false,
                         true}),
    [](const testing::TestParamInfo<NotificationCase>& info) { return std::string(info.param.name); });

TEST_F(LocalPrefsTest, HeldBackgroundWriteNeverStartsASecondWriterAndCoalescesToTheNewestSnapshot) {
    RecordingWriter recorder;
    WriteLatch latch;
    LocalPrefs::Init();
    // Saved with the real writer before the recorder goes in: the disk starts at 0 and this write
    // stays out of the recorded list.
    LocalPrefs::SetInt("n", 0);
    LocalPrefs::Save();
    LocalPrefs::SetFileWriterForTests(recorder.Writer());
    LocalPrefs::SetBackgroundWriteHookForTests(latch.Hook());
    AddAutoSave();

    LocalPrefs::SetInt("n", 1);
    GetEngine().PostApplicationPause(true);
    Step();
    latch.WaitUntilHeld();
    // The worker holds the snapshot n = 1; the main thread goes on setting and pausing freely.
    LocalPrefs::SetInt("n", 2);
    GetEngine().PostApplicationFocus(false);
    Step();
    LocalPrefs::SetInt("n", 3);
    LocalPrefs::SetString("late", "x");
    GetEngine().PostApplicationPause(true);
    Steps(3);
    // The worker is stopped before its file write, so neither the three notifications nor the
    // frames stepped since may have changed the file.
    EXPECT_EQ(CounterOnDisk(), 0);
    EXPECT_TRUE(recorder.WholeAfterWrite().empty());

    latch.Release();
    LocalPrefs::WaitForBackgroundWrites();
    // Snapshot 1 was already taken when the latch closed. Snapshot 2 was waiting when 3 replaced
    // it, so two writes cover three notifications and 2 is never written.
    EXPECT_EQ(recorder.Counters(), (std::vector<int>{1, 3}));
    EXPECT_EQ(recorder.WholeAfterWrite(), (std::vector<bool>{true, true}));
    EXPECT_EQ(recorder.MaxActive(), 1);
    ASSERT_EQ(recorder.Threads().size(), 1u);
    EXPECT_NE(*recorder.Threads().begin(), std::this_thread::get_id());
    Restart();
    // "late" was set together with n = 3, so finding it shows that the last write carried the
    // whole newest store.
    EXPECT_EQ(LocalPrefs::GetString("late"), "x");
}

// Whenever the worker lets go, the synchronous write must land after it and must not be followed
// by the older snapshot that was waiting; the assertions hold for every interleaving.
TEST_F(LocalPrefsTest, SynchronousWriteDuringAHeldBackgroundWriteLandsLast) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "SaveBeforeQuit" : "Save");
        RecordingWriter recorder;
        WriteLatch latch;
        LocalPrefs::SetFileWriterForTests(recorder.Writer());
        LocalPrefs::SetBackgroundWriteHookForTests(latch.Hook());
        LocalPrefs::Init();
        LocalPrefs::SetInt("n", 1);
        LocalPrefs::SaveInBackground();
        latch.WaitUntilHeld();
        LocalPrefs::SetInt("n", 2);
        LocalPrefs::SaveInBackground();
        // This value is never handed to the background, so a 3 on disk can only come from the
        // synchronous write.
        LocalPrefs::SetInt("n", 3);
        // Released from a second thread because the main thread is about to enter a save that has
        // to wait for the held write; a release placed after that call would never be reached.
        std::thread releaser([&] { latch.Release(); });
        if (quit) {
            LocalPrefs::SaveBeforeQuit();
        } else {
            LocalPrefs::Save();
        }
        releaser.join();
        LocalPrefs::WaitForBackgroundWrites();
        EXPECT_EQ(CounterOnDisk(), 3);
        // Only the last counter is fixed. The worker may pick up the waiting snapshot before the
        // save drops it, so 1, 2, 3 and 1, 3 are both valid.
        EXPECT_EQ(recorder.Counters().back(), 3);
        EXPECT_EQ(recorder.MaxActive(), 1);
        LocalPrefs::Close();
        // The writer and the hook point at locals of this pass, so they are replaced before the
        // recorder and the latch are destroyed.
        LocalPrefs::SetFileWriterForTests({});
        LocalPrefs::SetBackgroundWriteHookForTests({});
    }
}

// Save lets the held write go only once it has dropped the snapshot waiting behind it: exactly the
// held snapshot and the save's own content reach the file, in that order, and the older waiting one
// never does (written after the held one it would come between, or after the save and undo it).
TEST_F(LocalPrefsTest, SaveDropsTheWaitingSnapshotSoOnlyTheHeldOneAndItsOwnContentAreWritten) {
    RecordingWriter recorder;
    WriteLatch latch;
    LocalPrefs::SetFileWriterForTests(recorder.Writer());
    LocalPrefs::SetBackgroundWriteHookForTests(latch.Hook());
    // Releasing from inside Save removes the race of the previous test, so the exact list of
    // writes can be checked. The latch can be released once, so this test may call Save only once.
    LocalPrefs::SetSaveHookForTests([&latch] { latch.Release(); });
    LocalPrefs::Init();
    LocalPrefs::SetInt("n", 1);
    LocalPrefs::SaveInBackground();
    latch.WaitUntilHeld();
    LocalPrefs::SetInt("n", 2);
    LocalPrefs::SaveInBackground(); // waits behind the held write
    LocalPrefs::SetInt("n", 3);
    LocalPrefs::Save();
    LocalPrefs::WaitForBackgroundWrites();
    EXPECT_EQ(recorder.Counters(), (std::vector<int>{1, 3}));
    EXPECT_EQ(recorder.WholeAfterWrite(), (std::vector<bool>{true, true}));
    EXPECT_EQ(CounterOnDisk(), 3);
}

TEST_F(LocalPrefsTest, UnreadableFileIsKeptAsideWithOneLineAndTheStoreStartsEmpty) {
    // A missing closing brace, an empty file, and two texts that are valid JSON but not objects:
    // each one makes the whole file unusable, not just an entry.
    const std::vector<std::string> badFiles{
        "{\"n\":{\"kind\":\"int\",\"value\":1}",
        "",
        "[1, 2]",
        "\"text\"",
    };
    int row = 0;
    for (const auto& bad : badFiles) {
        SCOPED_TRACE(bad);
        const auto folder = folder_.Path() / std::to_string(row++);
        FileSystem::SetPersistentDataPath(folder);
        folder_.Write(folder.filename() / LocalPrefs::kFileName, bad);
        LogCapture capture;
        LocalPrefs::Init();
        EXPECT_FALSE(LocalPrefs::HasKey("n"));
        // Exactly one line of any level: the warning that names the file, with no further errors
        // about entries.
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Count(LogLevel::Warning, (folder / LocalPrefs::kFileName).string()), 1u);
        const auto copies = CorruptCopies(folder);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(FileSystem::ReadText(copies[0]), bad);

        // The game goes on: the next write makes a good file beside the kept copy.
        LocalPrefs::SetInt("n", 9);
        LocalPrefs::Save();
        Restart();
        EXPECT_EQ(LocalPrefs::GetInt("n"), 9);
        EXPECT_EQ(CorruptCopies(folder).size(), 1u);
        // Needed before the next row: Init on an open store does not reload, so the next folder's
        // bad file would never be read.
        LocalPrefs::Close();
    }
}

// One bad entry (a float of 1e39 under the volume key, say) no longer costs the player the rest of
// the store: it is dropped with one error line naming it, every other entry is kept, the original
// file is kept aside whole and the store file holds the kept entries at once.
TEST_F(LocalPrefsTest, ABadEntryIsDroppedAloneAndTheOriginalIsKeptAside) {
    // Each row breaks one rule: the entry is no object, has no value, or has a value of the wrong
    // type. 2147483648 is one above the int32 maximum, and 1e39 is above the largest float, about
    // 3.4e38. " 12" has its own row because GMP's parser skips white space and would accept it.
    const std::vector<std::string> badEntries{
        R"({"n": 1})",
        R"({"n": {"kind": "int"}})",
        R"({"n": {"kind": "int", "value": "7"}})",
        R"({"n": {"kind": "int", "value": 2147483648}})",
        R"({"n": {"kind": "bool", "value": 1}})",
        R"({"n": {"kind": "bigint", "value": "12x"}})",
        R"({"n": {"kind": "bigint", "value": " 12"}})",
        R"({"n": {"kind": "float", "value": 1e39}})",
        R"({"n": {"kind": "colour", "value": 1}})",
        R"({"n": {"kind": "string", "value": null}})",
    };
    int row = 0;
    for (const auto& bad : badEntries) {
        SCOPED_TRACE(bad);
        const auto folder = folder_.Path() / std::to_string(row++);
        FileSystem::SetPersistentDataPath(folder);
        nlohmann::ordered_json file = nlohmann::ordered_json::parse(bad);
        // The good entries are added after the bad one, so loading must carry on past it to find
        // them.
        file["save"] = {{"kind", "string"}, {"value", "{\"world\":3}"}};
        file["volume"] = {{"kind", "float"}, {"value", 0.5}};
        const std::string text = file.dump();
        folder_.Write(folder.filename() / LocalPrefs::kFileName, text);
        LogCapture capture;
        LocalPrefs::Init();
        EXPECT_FALSE(LocalPrefs::HasKey("n"));
        EXPECT_EQ(LocalPrefs::GetString("save"), "{\"world\":3}");
        EXPECT_EQ(LocalPrefs::GetFloat("volume"), 0.5f);
        EXPECT_EQ(capture.Count(LogLevel::Error, "\"n\""), 1u);
        EXPECT_EQ(capture.Count(LogLevel::Warning, (folder / LocalPrefs::kFileName).string()), 1u);
        const auto copies = CorruptCopies(folder);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(FileSystem::ReadText(copies[0]), text);

        // Already on disk without the bad entry: a start that writes nothing reads it cleanly.
        LocalPrefs::Close();
        LogCapture second;
        LocalPrefs::Init();
        EXPECT_EQ(LocalPrefs::GetString("save"), "{\"world\":3}");
        EXPECT_EQ(LocalPrefs::GetFloat("volume"), 0.5f);
        EXPECT_TRUE(second.Entries().empty());
        EXPECT_EQ(CorruptCopies(folder).size(), 1u);
        LocalPrefs::Close();
    }
}

// A writer killed between creating its temporary and the rename leaves "<file>.tmp-<pid>" as big
// as the store; the next open removes it (and only temporaries of processes that no longer run).
TEST_F(LocalPrefsTest, OpeningRemovesTheTemporariesOfInterruptedWrites) {
    LocalPrefs::Init();
    LocalPrefs::SetInt("n", 4);
    LocalPrefs::Save();
    LocalPrefs::Close();
    // A pid that cannot be running (beyond the kernel's limit) and this process's own.
    const auto stale = folder_.Path() / (std::string(LocalPrefs::kFileName) + ".tmp-999999999");
    const auto own =
        folder_.Path() / (std::string(LocalPrefs::kFileName) + ".tmp-" + std::to_string(::getpid()));
    // The suffix is not a process id, so nothing shows that the file belongs to an interrupted
    // write, and it must stay.
    const auto other = folder_.Path() / (std::string(LocalPrefs::kFileName) + ".tmp-abc");
    for (const auto& path : {stale, own, other}) {
        std::ofstream(path) << FileText();
    }
    LogCapture capture;
    LocalPrefs::Init();
    EXPECT_EQ(LocalPrefs::GetInt("n"), 4);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(own));
    EXPECT_TRUE(std::filesystem::exists(other));
    // One warning for the one file removed; the two that are kept are not reported.
    EXPECT_EQ(capture.Count(LogLevel::Warning, "interrupted write"), 1u);
}

TEST_F(LocalPrefsTest, FailureBetweenWriteAndRenameKeepsThePreviousFileWholeAndTheContentForTheNextWrite) {
    LocalPrefs::Init();
    LocalPrefs::SetInt("n", 1);
    LocalPrefs::Save();
    const std::string previous = FileText();

    // The new text reaches a temporary beside the target, then the rename fails: the engine's
    // contract for that failure is one error line with the reason and an untouched target.
    int attempts = 0;
    LocalPrefs::SetFileWriterForTests([&attempts](const std::filesystem::path& path, std::string_view text) {
        ++attempts;
        auto temporary = path;
        temporary += ".tmp-injected";
        std::ofstream(temporary, std::ios::binary) << text;
        engine::Log::Error("cannot write " + path.string() + ": rename failed: injected");
        return false;
    });
    LocalPrefs::SetInt("n", 2);
    LogCapture capture;
    LocalPrefs::Save();
    LocalPrefs::SaveInBackground();
    LocalPrefs::WaitForBackgroundWrites();
    // Nothing is set between the two calls, yet the writer must run again: a failed write may not
    // count as saved.
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(FileText(), previous);
    // Both lines come from the injected writer, one per attempt, so the store must add none of its
    // own.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_EQ(LocalPrefs::GetInt("n"), 2);

    // An empty function brings back the real atomic write, and the content that failed twice
    // reaches the file without being set again.
    LocalPrefs::SetFileWriterForTests({});
    LocalPrefs::Save();
    Restart();
    EXPECT_EQ(LocalPrefs::GetInt("n"), 2);
}

TEST_F(LocalPrefsTest, RealFailedWriteIsLoggedWithItsReasonAndRetriedByTheNextWrite) {
    LocalPrefs::Init();
    LocalPrefs::SetBool("agreed", true);
    // A non-empty folder where the file belongs: the temporary is written, the rename is refused.
    folder_.Write(std::filesystem::path(LocalPrefs::kFileName) / "blocker", "x");
    LogCapture capture;
    LocalPrefs::Save();
    ASSERT_EQ(capture.Count(LogLevel::Error, "rename failed"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, File().string()), 1u);
    EXPECT_TRUE(LocalPrefs::GetBool("agreed"));

    // Clears the obstacle only. The value is not set again, so the quit write must still hold it
    // from the failed save.
    std::filesystem::remove_all(File());
    LocalPrefs::SaveBeforeQuit();
    Restart();
    EXPECT_TRUE(LocalPrefs::GetBool("agreed"));
}

} // namespace
