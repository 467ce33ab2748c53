/*
 * Reads and writes whole text files, moves unreadable ones aside and resolves the persistent-data
 * folder. A write fills a temporary named after the process id, syncs and closes it, renames it
 * over the target and then syncs the folder; the order matters, because the rename must only
 * publish bytes already on disk. RemoveStaleTemporaries parses the id back out of such names to
 * tell a dead writer's leftover from one in use. The only state kept between calls is the folder
 * override.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the override exists even if another file's
// static initialiser asks for it first.
std::filesystem::path& PersistentOverride() {
    static std::filesystem::path path;
    return path;
}
TestResetEntry resetEntry{"FileSystem", [] { PersistentOverride().clear(); }};

std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes everything and fsyncs, so the rename below never exposes a half-written file after a
// crash or power loss.
bool WriteAll(int fd, std::string_view text, std::string& error) {
    const char* data = text.data();
    std::size_t left = text.size();
    // write may accept only part of the data: with 10 bytes left and 4 taken, the next round
    // starts 4 bytes further on with 6 left. Empty text skips the loop but is still synced, giving
    // an empty file.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            error = ErrnoText();
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) {
        error = ErrnoText();
        return false;
    }
    return true;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}
} // namespace

// Fills `text` only on success; on failure it keeps what the caller had in it.
bool FileSystem::TryReadText(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::error_code code;
    if (!std::filesystem::exists(path, code)) {
        error = "no such file";
        return false;
    }
    if (std::filesystem::is_directory(path, code)) {
        error = "is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = ErrnoText();
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Only the input stream is checked: an empty file sets the failbit on `buffer`, since no
    // characters were inserted, yet it is a valid read that gives empty text.
    if (in.bad()) {
        error = "read error";
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

std::optional<std::string> FileSystem::ReadText(const std::filesystem::path& path) {
    std::string text;
    std::string error;
    if (!TryReadText(path, text, error)) {
        Log::Error("cannot read " + path.string() + ": " + error);
        return std::nullopt;
    }
    return text;
}

namespace {
// After a rename the new name lives in the folder's entries; syncing the folder makes it durable.
void SyncFolderOf(const std::filesystem::path& path) {
    // A bare file name has no parent path, so its folder is the current directory.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        Log::Warning("wrote " + path.string() + " but cannot sync its folder: " + ErrnoText());
    }
    if (fd >= 0) {
        ::close(fd);
    }
}
} // namespace

bool FileSystem::WriteTextAtomic(const std::filesystem::path& path, std::string_view text) {
    std::error_code code;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), code);
        if (code) {
            Log::Error("cannot write " + path.string() + ": cannot create its folder: " + code.message());
            return false;
        }
    }
    // The temporary sits beside the target so that the rename stays within one file system.
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid());
    // O_TRUNC discards the content of a leftover temporary that carries the same process id.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + path.string() + ": " + ErrnoText());
        return false;
    }
    std::string error;
    const bool written = WriteAll(fd, text, error);
    // close runs whether or not the write succeeded, so the descriptor is not leaked. Its own
    // error is recorded only after a good write, to keep the first failure's reason.
    if (::close(fd) != 0 && written) {
        error = ErrnoText();
    }
    if (!written || !error.empty()) {
        std::filesystem::remove(temporary, code);
        Log::Error("cannot write " + path.string() + ": " + error);
        return false;
    }
    // rename replaces an existing target in one step, so a reader sees either the old content or
    // the new.
    std::filesystem::rename(temporary, path, code);
    if (code) {
        std::filesystem::remove(temporary, code);
        Log::Error("cannot write " + path.string() + ": rename failed: " + code.message());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

int FileSystem::RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code code;
    std::filesystem::directory_iterator entries(folder, code);
    if (code) {
        return 0; // no folder yet: nothing was ever written there
    }
    int removed = 0;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        // The name must be longer than the prefix, so `digits` below is never empty. For "a.json",
        // the entry "a.json.tmp-412" leaves "412".
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::string digits = name.substr(prefix.size());
        // At most nine digits keeps the value at or below 999999999, so stol cannot throw and the
        // cast to pid_t does not overflow.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) {
            continue; // not a temporary of ours
        }
        const auto pid = static_cast<pid_t>(std::stol(digits));
        // Signal 0 delivers nothing and only tests whether the process exists; EPERM means it
        // exists but belongs to another user. Ids of zero or below are refused first, because kill
        // would treat them as process groups.
        if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM) {
            continue; // a running process's: its write may be in progress
        }
        std::error_code removal;
        if (std::filesystem::remove(entry.path(), removal)) {
            Log::Warning("removed " + entry.path().string() + ", left by an interrupted write");
            ++removed;
        }
    }
    return removed;
}

std::optional<std::filesystem::path> FileSystem::KeepCorruptAside(const std::filesystem::path& path,
                                                                  std::string_view reason) {
    std::error_code code;
    if (!std::filesystem::exists(path, code)) {
        return std::nullopt;
    }
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    // rename would silently replace an earlier kept file, so a free name is sought first: a second
    // file set aside within the same second gets "-1", a third "-2".
    for (int counter = 1; std::filesystem::exists(aside, code); ++counter) {
        aside = base + "-" + std::to_string(counter);
    }
    std::filesystem::rename(path, aside, code);
    if (code) {
        Log::Error("cannot keep the unreadable " + path.string() + " aside: " + code.message());
        return std::nullopt;
    }
    Log::Warning(path.string() + " is unreadable (" + std::string(reason) + "); kept aside as " +
                 aside.filename().string());
    return aside;
}

std::filesystem::path FileSystem::PersistentDataPath() {
    if (!PersistentOverride().empty()) {
        return PersistentOverride();
    }
    // A variable that is set but empty counts as unset, here and for HOME below; without either,
    // the path is relative to the current directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "quillon";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "quillon";
}

void FileSystem::SetPersistentDataPath(std::filesystem::path path) {
    PersistentOverride() = std::move(path);
}

} // namespace engine
