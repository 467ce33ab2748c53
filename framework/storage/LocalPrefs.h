#pragma once
// The game's one persistent key-value store: a process-wide static facade over "local_prefs.json" in
// the persistent-data folder. Init loads the whole file into memory; reads and sets work on that copy
// (main thread only) and reach the file through Save, the automatic write on pause or focus loss
// (SaveInBackground, on one worker thread) or the synchronous write at quit (SaveBeforeQuit).
// Nobody owns it and nothing releases it; LocalPrefsAutoSave forwards the platform notifications.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

namespace KestrelFramework::Fw {

class LocalPrefs {
public:
    static constexpr std::string_view kFileName = "local_prefs.json";

    // Opens the store file in the persistent-data folder and loads every key. A missing file gives
    // an empty store; a file that cannot be read or parsed is kept aside (logged) and the store
    // starts empty. An entry that does not read (a wrong record, a value beyond its kind) is
    // dropped with one error line; the others are kept, the original file is kept aside and the
    // kept entries are written back at once. Temporary files that interrupted writes left beside
    // the store are removed first. A second call while open keeps the content in memory and only
    // warns.
    static void Init();
    static bool IsOpen();
    // The file the store reads and writes; fixed at Init.
    static std::filesystem::path FilePath();

    // Every operation below requires Init (ENGINE_ASSERT). A missing key reads as the kind's
    // default; a key stored under another kind also reads as the default, with one error line.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static std::optional<std::string> GetString(std::string_view key);
    static void SetString(std::string_view key, std::string value);
    static float GetFloat(std::string_view key);
    static void SetFloat(std::string_view key, float value);
    static std::int32_t GetInt(std::string_view key);
    static void SetInt(std::string_view key, std::int32_t value);
    static bool GetBool(std::string_view key);
    static void SetBool(std::string_view key, bool value);
    static mpz_class GetBigInteger(std::string_view key);
    static void SetBigInteger(std::string_view key, const mpz_class& value);

    // Writes the whole content now, on the calling (main) thread, after any background write in
    // progress has ended; a background write still waiting is dropped, this one is newer. A failure
    // is logged with its reason and not reported; the content stays in memory for the next write.
    static void Save();
    // Takes a snapshot now and writes it on the store's one worker thread. A request made while
    // a write runs replaces any waiting snapshot: one later write of the newest content. Does
    // nothing before Init (there is nothing that may replace the file).
    static void SaveInBackground();
    // The quit path: joins the worker (a write in progress ends first, a waiting one is dropped),
    // then writes the current content synchronously. Nothing before Init.
    static void SaveBeforeQuit();
    // Blocks until no background write runs or waits (shutdown paths and tests).
    static void WaitForBackgroundWrites();
    // Lets the worker finish what was requested, joins it and forgets the content: the store is
    // not open again until the next Init (a restart in tests; also run by the test reset).
    static void Close();

    // Seams for tests. The hook and the writer are read by the worker when it takes a snapshot,
    // so set them first.
    // The hook runs on the worker between taking a snapshot and writing it (a test holds it there).
    static void SetBackgroundWriteHookForTests(std::function<void()> hook);
    // Runs on the calling thread inside Save, once the waiting background snapshot is dropped and
    // before the write in progress is awaited (a test lets a held write go there).
    static void SetSaveHookForTests(std::function<void()> hook);
    // Replaces FileSystem::WriteTextAtomic for every write, with its contract: false after one
    // error line with the reason, and the target keeps its previous content. Empty restores it.
    using FileWriter = std::function<bool(const std::filesystem::path&, std::string_view)>;
    static void SetFileWriterForTests(FileWriter writer);
};

} // namespace KestrelFramework::Fw
