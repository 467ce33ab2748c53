/*
 * Construction makes a directory of its own, Write fills it with files, and destruction deletes
 * the whole tree, so returned paths are good only while the object lives.
 */
#pragma once
// A fresh folder under the system temporary folder for one test, removed with it.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace enginetest {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // Process id separates concurrent binaries, the counter separates folders within one:
        // process 812 gets 812-0, then 812-1.
        path_ = std::filesystem::temp_directory_path() /
                ("quillon-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids get reused, so a killed run may have left this name behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, since an exception leaving a
        // destructor would terminate the run.
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, flushing the text before the
        // path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

} // namespace enginetest
