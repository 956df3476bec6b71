/*
 * Keeps one process-wide log state and passes each message to stderr and the registered sinks. A
 * write first counts errors, then stops if the log is off, and otherwise delivers under a single
 * mutex, so that records from several threads arrive whole and one after another. LogCapture
 * builds on the same public calls: it registers a sink of its own, forces the log on and mutes
 * stderr while it lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// The mutex guards `sinks` and the delivery; the flags and the counter are atomic so that they can
// be read without it.
struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::atomic<bool> enabled{true};
    std::atomic<bool> forced{false};
    std::atomic<bool> toStderr{true};
    std::atomic<int> errors{0};
};

LogState& State() {
    // Built on first use, so code that logs during static initialization in another source file
    // finds it ready.
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

void Log::SetEnabled(bool enabled) {
    // While forced, only switching off is ignored; switching on still works.
    if (!enabled && State().forced) return;
    State().enabled = enabled;
}

bool Log::IsEnabled() {
    return State().enabled;
}

void Log::ForceEnabled(bool forced) {
    State().forced = forced;
    if (forced) State().enabled = true;
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    // Write holds this mutex while it calls the sinks, so once this returns no delivery to the
    // removed sink is still running.
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStderrEnabled(bool enabled) {
    State().toStderr = enabled;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level == LogLevel::Error || level == LogLevel::Exception) ++state.errors;
    if (!state.enabled) return;
    LogRecord record{level, std::string(message)};
    std::lock_guard lock(state.mutex);
    if (state.toStderr) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
    }
    // The mutex is still held here and is not recursive, so a sink must not log or add and remove
    // sinks from its Write.
    for (const auto& sink : state.sinks) sink->Write(record);
}

int Log::ErrorCount() {
    return State().errors;
}

// Has its own mutex because the readers of a capture don't take the log's mutex.
class LogCapture::Sink final : public LogSink {
public:
    void Write(const LogRecord& record) override {
        std::lock_guard lock(mutex);
        records.push_back(record);
    }
    mutable std::mutex mutex;
    std::vector<LogRecord> records;
};

// Saves the settings before changing them. Nested captures must end in reverse order: the inner
// one saves the outer one's muted stderr and would otherwise restore that last.
LogCapture::LogCapture() : m_sink(std::make_shared<Sink>()) {
    m_wasStderr = State().toStderr;
    m_wasForced = State().forced;
    Log::SetStderrEnabled(false);
    Log::ForceEnabled(true);
    Log::AddSink(m_sink);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(m_sink);
    Log::ForceEnabled(m_wasForced);
    Log::SetStderrEnabled(m_wasStderr);
}

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(m_sink->mutex);
    return m_sink->records;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(m_sink->mutex);
    return std::any_of(m_sink->records.begin(), m_sink->records.end(),
                       [&](const LogRecord& r) { return r.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(m_sink->mutex);
    return std::any_of(m_sink->records.begin(), m_sink->records.end(), [&](const LogRecord& r) {
        return r.level == level && r.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(m_sink->mutex);
    return static_cast<int>(std::count_if(m_sink->records.begin(), m_sink->records.end(),
                                          [&](const LogRecord& r) { return r.level == level; }));
}

// Empties this capture only; Log::ErrorCount keeps its total.
void LogCapture::Clear() {
    std::lock_guard lock(m_sink->mutex);
    m_sink->records.clear();
}

}  // namespace engine
