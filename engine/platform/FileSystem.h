#pragma once
// File helpers for everything the game keeps on disk. Every write is atomic (a temporary file,
// flushed, then renamed over the target), and a file that cannot be read or parsed is kept aside
// under "<name>.corrupt-<time>" instead of being overwritten. The persistent-data folder is
// $XDG_DATA_HOME/quillon, else ~/.local/share/quillon, unless SetPersistentDataPath overrides it
// (--data-dir and tests). Main thread or workers; no shared state beyond the override.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileSystem {
public:
    // The whole file as text, or nullopt with one error line naming the file.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    // The same without logging: false with the reason in `error`.
    static bool TryReadText(const std::filesystem::path& path, std::string& text, std::string& error);
    // Creates the missing parent folders. False with one error line when any step fails; the
    // target then keeps its previous content. The temporary is "<name>.tmp-<pid>" beside the
    // target; after the rename the folder is synced too, so that a power loss cannot take back a
    // write that has returned (a folder that cannot be synced logs a warning; the write stands).
    static bool WriteTextAtomic(const std::filesystem::path& path, std::string_view text);
    // Removes the "<name>.tmp-<pid>" files beside `path` that a writer killed mid-write left: those
    // of a process that no longer runs. A live process's (this one's included) are left alone, as
    // its write may be in progress. Answers how many were removed; each removal logs one line.
    static int RemoveStaleTemporaries(const std::filesystem::path& path);
    // Renames `path` to "<name>.corrupt-<UTC time>" (a counter is added when that name is taken)
    // and logs one warning line with `reason`. Answers the new path, nullopt when nothing moved.
    static std::optional<std::filesystem::path> KeepCorruptAside(const std::filesystem::path& path,
                                                                 std::string_view reason);

    static std::filesystem::path PersistentDataPath();
    // An empty path returns to the default.
    static void SetPersistentDataPath(std::filesystem::path path);
};

} // namespace engine
