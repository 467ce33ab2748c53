#include "engine/core/TestReset.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct ResetEntry {
    std::string name;
    std::function<void()> reset;
};
std::vector<ResetEntry>& Entries() {
    static std::vector<ResetEntry> entries;
    return entries;
}
} // namespace

void TestReset::Register(std::string name, std::function<void()> reset) {
    for (auto& entry : Entries()) {
        if (entry.name == name) {
            entry.reset = std::move(reset);
            return;
        }
    }
    Entries().push_back({std::move(name), std::move(reset)});
}

void TestReset::RunAll() {
    // A reset may register another (first use of a static); walk by index.
    for (std::size_t i = 0; i < Entries().size(); ++i) {
        auto reset = Entries()[i].reset;
        if (reset) {
            reset();
        }
    }
}

} // namespace engine
