#include "engine/platform/FileSystem.h"

#include <fcntl.h>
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
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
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
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + path.string() + ": " + ErrnoText());
        return false;
    }
    std::string error;
    const bool written = WriteAll(fd, text, error);
    if (::close(fd) != 0 && written) {
        error = ErrnoText();
    }
    if (!written || !error.empty()) {
        std::filesystem::remove(temporary, code);
        Log::Error("cannot write " + path.string() + ": " + error);
        return false;
    }
    std::filesystem::rename(temporary, path, code);
    if (code) {
        std::filesystem::remove(temporary, code);
        Log::Error("cannot write " + path.string() + ": rename failed: " + code.message());
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> FileSystem::KeepCorruptAside(const std::filesystem::path& path,
                                                                  std::string_view reason) {
    std::error_code code;
    if (!std::filesystem::exists(path, code)) {
        return std::nullopt;
    }
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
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
