// The child of the store's kill test: opens the real store in the data folder it is given, checks
// the save it finds, then saves counter after counter (each with its derived text) until it is
// killed, reporting to the test when each save's file write begins and when the save has finished.
// Saves alternate between the synchronous write and the background worker's, so kills land in
// both. The write is the store's own (FileSystem::WriteTextAtomic), reached through the store's
// writer seam only to report its start.
// Usage: store_kill_writer DATA-DIR   (reports on descriptor 3)
// Exits 2 on a bad command line, 3 when the save found at the start is not whole, 4 when the
// report pipe fails.
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <unistd.h>

#include "engine/platform/FileSystem.h"
#include "framework/storage/LocalPrefs.h"
#include "framework/storage/StoreKillSaves.h"

namespace {

using KestrelFramework::Fw::LocalPrefs;

// The save being made; the writer seam may run on the store's worker thread.
std::atomic<std::int32_t> saving{0};

bool Report(std::int32_t counter) {
    for (;;) {
        const ssize_t written = ::write(storekill::kReportFd, &counter, sizeof counter);
        if (written == static_cast<ssize_t>(sizeof counter)) {
            return true;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_kill_writer DATA-DIR\n");
        return 2;
    }
    engine::FileSystem::SetPersistentDataPath(argv[1]);
    LocalPrefs::SetFileWriterForTests([](const std::filesystem::path& path, std::string_view text) {
        if (!Report(storekill::WritingReport(saving.load()))) {
            std::_Exit(4);
        }
        return engine::FileSystem::WriteTextAtomic(path, text);
    });
    LocalPrefs::Init();
    std::int32_t counter = LocalPrefs::GetInt(storekill::kCounterKey);
    if (counter != 0 && LocalPrefs::GetString(storekill::kTextKey) != storekill::SaveText(counter)) {
        std::fprintf(stderr, "store_kill_writer: save %d is not whole\n", static_cast<int>(counter));
        return 3;
    }
    // Bounded, so that a writer whose test has gone does not run on; a vanished reader also ends
    // it at the next report (SIGPIPE).
    for (int round = 0; round < 100000; ++round) {
        ++counter;
        saving = counter;
        LocalPrefs::SetInt(storekill::kCounterKey, counter);
        LocalPrefs::SetString(storekill::kTextKey, storekill::SaveText(counter));
        if (counter % 2 == 0) {
            LocalPrefs::Save();
        } else {
            LocalPrefs::SaveInBackground();
            LocalPrefs::WaitForBackgroundWrites();
        }
        if (!Report(counter)) {
            return 4;
        }
    }
    LocalPrefs::Close();
    return 0;
}
