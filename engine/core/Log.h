#pragma once
// The engine's log: one line per entry, with a level and an optional context object.
// Entries go to stderr unless a LogCapture is alive, which records them instead (tests read them).
// Main thread and worker threads may log; entries from one call are never interleaved.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context; // the context object's description, empty without one
};

class Log {
public:
    static void Debug(std::string_view text, const Object* context = nullptr);
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);
    // An exception that escaped a routine, a hook or a detached task: logged as an unhandled error
    // with the exception's text; `where` names what was running ("OnUpdate", "routine").
    static void Exception(std::exception_ptr error, std::string_view where, const Object* context = nullptr);
    // Entries below this level are dropped (default: Info; Debug is for local runs).
    static void SetMinimumLevel(LogLevel level);
};

// Records every entry while alive instead of printing it; captures nest (the newest records).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Number of entries of that level whose text contains `fragment`.
    std::size_t Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(std::string_view fragment) const;
    void Clear();
    // Also print what is recorded (for debugging a test).
    void SetEcho(bool echo) { echo_ = echo; }

private:
    friend class Log;
    LogCapture* previous_ = nullptr;
    std::vector<LogEntry> entries_;
    bool echo_ = false;
};

} // namespace engine
