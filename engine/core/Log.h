// The engine log: levels, a global switch, swappable sinks and fmt formatting.
// Every subsystem logs through here; tests read what was logged through a LogCapture.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

[[nodiscard]] std::string_view LogLevelName(LogLevel level);

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string message;
};

// Receives every record written while the log is enabled. Called on the writer's thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

class Log {
public:
    // The game switches the log off at start; a runner can force it back on.
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();
    // When forced, SetEnabled(false) is ignored (the headless runner's --log).
    static void ForceEnabled(bool forced);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // Writing to stderr is on by default; tests and quiet runs turn it off.
    static void SetStderrEnabled(bool enabled);

    static void Write(LogLevel level, std::string_view message);

    // Errors and exceptions written since start, counted even while the log is off.
    [[nodiscard]] static int ErrorCount();

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Exception(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Exception, fmt::format(format, std::forward<Args>(args)...));
    }
};

// Collects records for the lifetime of the object; stderr output is muted meanwhile.
// Enables the log while alive (and restores the previous state), so that code that
// switches the log off cannot hide what a test wants to see.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<LogRecord> Records() const;
    // True when some record at `level` (or any level when omitted) contains `text`.
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view text) const;
    [[nodiscard]] int Count(LogLevel level) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> m_sink;
    bool m_wasStderr = true;
    bool m_wasForced = false;
};

}  // namespace engine
