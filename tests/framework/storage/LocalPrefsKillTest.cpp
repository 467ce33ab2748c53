// The store under SIGKILL: a child process saves through the real store in a loop and is killed at
// seeded moments, most of them inside a write. Every restart must find the last save the child
// finished or the one it was writing, whole, with nothing set aside and no temporary left.
#include "framework/storage/LocalPrefs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "framework/storage/StoreKillSaves.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

using engine::FileSystem;
using engine::LogCapture;
using engine::LogLevel;
using KestrelFramework::Fw::LocalPrefs;

constexpr int kKills = 40;
// Where a kill lands is up to the scheduler: the test goes on, up to kMaxKills, until this many
// kills have landed inside a write, so that it always tests what it is for.
constexpr int kInsideWrites = 5;
constexpr int kMaxKills = 400;
constexpr std::uint32_t kSeed = 20270104;
// A writer silent this long has hung; the test fails instead of waiting for its own timeout.
constexpr int kSilenceMs = 30000;

// One run of tests/tools/store_kill_writer on a data folder, with the read end of its report pipe.
// Whatever happens, the writer is killed and reaped with this object.
class KillableWriter {
public:
    explicit KillableWriter(const std::filesystem::path& folder) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            error_ = "pipe: " + std::string(std::strerror(errno));
            return;
        }
        reports_ = ends[0];
        // Moved clear of the report descriptor, so that the dup2 below always clears close-on-exec.
        const int write = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
        ::close(ends[1]);
        if (write < 0) {
            error_ = "fcntl: " + std::string(std::strerror(errno));
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, write, storekill::kReportFd);
        std::string program = QUILLON_STORE_KILL_WRITER;
        std::string data = folder.string();
        char* argv[] = {program.data(), data.data(), nullptr};
        const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(write);
        if (spawned != 0) {
            pid_ = -1;
            error_ = "cannot start " + program + ": " + std::strerror(spawned);
        }
    }
    ~KillableWriter() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (reports_ >= 0) {
            ::close(reports_);
        }
    }
    KillableWriter(const KillableWriter&) = delete;
    KillableWriter& operator=(const KillableWriter&) = delete;

    const std::string& Error() const { return error_; }
    int Reported() const { return reported_; }
    // The counter of the last save the writer reported finished; 0 before any.
    std::int32_t LastFinished() const { return lastFinished_; }

    // Waits on the pipe until `count` saves in all are reported finished; false when the writer
    // ends or stays silent first.
    bool AwaitSaves(int count) { return Await(reported_, count); }
    // The same until the file write of the `count`-th save has begun.
    bool AwaitWriting(int count) { return Await(writing_, count); }

    // Spins `spins` times (no clock: the writer is mid-save meanwhile), kills it, reaps it and
    // reads the reports it made before dying. Answers its wait status.
    int KillAfterSpinning(std::uint64_t spins) {
        volatile std::uint64_t spun = 0;
        while (spun < spins) {
            spun = spun + 1;
        }
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        while (ReadReports()) {
        }
        return status;
    }

private:
    bool Await(const int& seen, int count) {
        while (seen < count) {
            pollfd waiting{reports_, POLLIN, 0};
            const int ready = ::poll(&waiting, 1, kSilenceMs);
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready <= 0 || !ReadReports()) {
                return false;
            }
        }
        return true;
    }

    // Reads what the pipe holds now (blocking for the first byte); false at its end.
    bool ReadReports() {
        char buffer[256];
        const ssize_t got = ::read(reports_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            return true;
        }
        if (got <= 0) {
            return false;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
        while (pending_.size() >= sizeof(std::int32_t)) {
            std::int32_t report = 0;
            std::memcpy(&report, pending_.data(), sizeof report);
            pending_.erase(0, sizeof report);
            if (report < 0) {
                ++writing_;
            } else {
                lastFinished_ = report;
                ++reported_;
            }
        }
        return true;
    }

    pid_t pid_ = -1;
    int reports_ = -1;
    std::string error_;
    std::string pending_;
    int reported_ = 0;
    int writing_ = 0;
    std::int32_t lastFinished_ = 0;
};

// The names in the data folder that contain `fragment`.
std::vector<std::string> NamesWith(const std::filesystem::path& folder, std::string_view fragment) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(fragment) != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

// The counter of the whole save in `text`, or a failure saying why it is not one.
testing::AssertionResult WholeSave(const std::string& text, std::int32_t& counter) {
    if (text.empty()) {
        return testing::AssertionFailure() << "the store file is empty";
    }
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        return testing::AssertionFailure() << "the store file does not parse (" << text.size() << " bytes)";
    }
    const std::string counterKey(storekill::kCounterKey);
    const std::string textKey(storekill::kTextKey);
    if (!root.is_object() || !root.contains(counterKey) || !root.contains(textKey) ||
        !root[counterKey].contains("value") || !root[counterKey]["value"].is_number_integer() ||
        !root[textKey].contains("value") || !root[textKey]["value"].is_string()) {
        return testing::AssertionFailure()
               << "the store file lacks the save's entries: " << text.substr(0, 200);
    }
    counter = root[counterKey]["value"].get<std::int32_t>();
    if (root[textKey]["value"].get<std::string>() != storekill::SaveText(counter)) {
        return testing::AssertionFailure() << "the text of save " << counter << " is not its own";
    }
    return testing::AssertionSuccess();
}

TEST(LocalPrefsKillTest, EveryRestartAfterAKillFindsTheLastOrTheNextSaveWhole) {
    const enginetest::TempFolder folder;
    FileSystem::SetPersistentDataPath(folder.Path());
    const auto store = folder.Path() / LocalPrefs::kFileName;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> savesBeforeKill(0, 3);
    // Most kills count from the start of a file write, the others from the last finished save (or
    // the start), so that they also land in the opening and in making a save's text.
    std::bernoulli_distribution aimAtWrite(0.75);
    // Spins spread evenly over their magnitude, so the kills land all over a write whatever it
    // costs on the machine: in writing or syncing the temporary, at the rename, after it.
    std::uniform_int_distribution<int> magnitude(0, 22);
    std::int32_t finished = 0; // the newest save known to be whole in the store
    int interrupted = 0;       // kills that left a temporary beside the store
    int unreported = 0;        // kills after a rename but before its report

    int kill = 0;
    for (; kill < kKills || (interrupted < kInsideWrites && kill < kMaxKills); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + ", after save " + std::to_string(finished));
        const int saves = savesBeforeKill(random);
        const bool aimed = aimAtWrite(random);
        const std::uint64_t spins = std::uniform_int_distribution<std::uint64_t>(
            0, (std::uint64_t{1} << magnitude(random)) - 1)(random);
        {
            KillableWriter writer(folder.Path());
            ASSERT_EQ(writer.Error(), "");
            ASSERT_TRUE(writer.AwaitSaves(saves)) << "the writer ended or hung before save " << saves;
            if (aimed) {
                ASSERT_TRUE(writer.AwaitWriting(saves + 1)) << "the writer ended or hung before writing";
            }
            const int status = writer.KillAfterSpinning(spins);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the writer ended by itself, wait status " << status;
            if (writer.Reported() > 0) {
                ASSERT_EQ(writer.LastFinished(), finished + writer.Reported());
                finished = writer.LastFinished();
            }
        }
        ASSERT_EQ(NamesWith(folder.Path(), ".corrupt-"), std::vector<std::string>{});
        interrupted += NamesWith(folder.Path(), ".tmp-").empty() ? 0 : 1;

        std::int32_t found = 0;
        if (finished > 0 || std::filesystem::exists(store)) {
            const auto text = FileSystem::ReadText(store);
            ASSERT_TRUE(text.has_value());
            ASSERT_TRUE(WholeSave(*text, found));
            ASSERT_TRUE(found == finished || found == finished + 1)
                << "the store holds save " << found << " after save " << finished << " was finished";
            unreported += found == finished + 1 ? 1 : 0;
        }

        // A fresh open reads that save, sets nothing aside and clears what the kill left.
        const LogCapture log;
        LocalPrefs::Init();
        EXPECT_EQ(LocalPrefs::GetInt(storekill::kCounterKey), found);
        if (found > 0) {
            EXPECT_EQ(LocalPrefs::GetString(storekill::kTextKey), storekill::SaveText(found));
        }
        LocalPrefs::Close();
        EXPECT_EQ(log.Count(LogLevel::Error), 0U);
        ASSERT_EQ(NamesWith(folder.Path(), ".corrupt-"), std::vector<std::string>{});
        ASSERT_EQ(NamesWith(folder.Path(), ".tmp-"), std::vector<std::string>{});
        finished = found;
    }
    EXPECT_GE(interrupted, kInsideWrites) << "too few of " << kill << " kills landed inside a write";
    RecordProperty("kills", kill);
    RecordProperty("interrupted", interrupted);
    RecordProperty("unreported", unreported);
    std::printf("%d kills: %d inside a write, %d after a rename not yet reported; last save %d\n", kill,
                interrupted, unreported, static_cast<int>(finished));
}

} // namespace
