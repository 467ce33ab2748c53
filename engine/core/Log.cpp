/*
 * Routes log entries to stderr or to the newest living LogCapture. The Log calls funnel into
 * Write, which builds the entry and then picks the destination under logMutex. That mutex also
 * guards the capture chain, the minimum level and the recorded entries, so the queries on a
 * capture can run while worker threads log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Error.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
std::mutex logMutex;
LogCapture* currentCapture = nullptr;
LogLevel minimumLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

// Called with logMutex held, which keeps whole lines apart.
void Print(const LogEntry& entry) {
    if (entry.context.empty()) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(entry.level), entry.text.c_str());
    } else {
        std::fprintf(stderr, "[%s] %s [%s]\n", LevelName(entry.level), entry.text.c_str(),
                     entry.context.c_str());
    }
}
} // namespace

void Log::Debug(std::string_view text, const Object* context) {
    Write(LogLevel::Debug, text, context);
}
void Log::Info(std::string_view text, const Object* context) {
    Write(LogLevel::Info, text, context);
}
void Log::Warning(std::string_view text, const Object* context) {
    Write(LogLevel::Warning, text, context);
}
void Log::Error(std::string_view text, const Object* context) {
    Write(LogLevel::Error, text, context);
}

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    // Built before locking: DebugName is virtual, and an override that logged under the
    // non-recursive mutex would deadlock.
    LogEntry entry{level, std::string(text), context ? context->DebugName() : std::string()};
    std::lock_guard lock(logMutex);
    if (currentCapture) {
        if (currentCapture->echo_) {
            Print(entry);
        }
        // Recording comes before the level check, so a capture also receives Debug entries while
        // the minimum is Info.
        currentCapture->entries_.push_back(std::move(entry));
        return;
    }
    // Relies on LogLevel being declared in ascending severity.
    if (level < minimumLevel) {
        return;
    }
    Print(entry);
}

// A default OperationCanceled escaping "OnUpdate" gives "unhandled error in OnUpdate: canceled:
// the operation was canceled".
void Log::Exception(std::exception_ptr error, std::string_view where, const Object* context) {
    Write(LogLevel::Error, "unhandled error in " + std::string(where) + ": " + DescribeException(error),
          context);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(logMutex);
    minimumLevel = level;
}

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex);
    previous_ = currentCapture;
    currentCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    // Restores the capture that was current at construction, so nested captures must end in
    // reverse order.
    currentCapture = previous_;
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(logMutex);
    // Returns a copy made under the lock, which later logging cannot change.
    return entries_;
}

std::size_t LogCapture::Count(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(logMutex);
    std::size_t count = 0;
    for (const auto& entry : entries_) {
        // The default empty fragment is found in every text, leaving only the level to filter.
        if (entry.level == level && entry.text.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(logMutex);
    for (const auto& entry : entries_) {
        if (entry.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(logMutex);
    entries_.clear();
}

} // namespace engine
