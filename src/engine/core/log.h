#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace gm {

enum class LogKind { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogKind Kind = LogKind::Log;
    std::string Text;

    bool IsFailure() const { return Kind != LogKind::Warning && Kind != LogKind::Log; }
};

// Hears every log entry for as long as it lives.
class LogSubscription {
public:
    explicit LogSubscription(std::function<void(const LogEntry&)> listener);
    ~LogSubscription();
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;

    void Hear(const LogEntry& entry) const { _listener(entry); }

private:
    std::function<void(const LogEntry&)> _listener;
};

// For the main thread only.
namespace Log {

void Write(LogKind kind, std::string text);
// "error: ..." and so on, as one line for a terminal or a file.
std::string Describe(const LogEntry& entry);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

// Something that the program cannot run without is missing or broken. The message is one line that says what to do.
// No guard swallows it: it ends the program.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// To be called in a catch block. Logs the exception, or keeps a StartupError for RethrowStartupError.
void ReportCurrentException(std::string_view where);
void RethrowStartupError();

// Runs game code so that one slip is logged and play goes on.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportCurrentException(where);
    }
}

} // namespace gm
