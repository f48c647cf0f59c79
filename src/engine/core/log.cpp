/*
 * Hands log entries to the living subscriptions, oldest first, and sorts exceptions that a guard
 * caught. A StartupError waits here until RethrowStartupError throws it again; other exceptions
 * become log entries.
 */
#include "engine/core/log.h"

#include <utility>
#include <vector>

namespace gm {
namespace {

std::vector<const LogSubscription*>& Subscriptions() {
    // Built on first use, so a subscription with static storage can register during static
    // initialization.
    static std::vector<const LogSubscription*> subscriptions;
    return subscriptions;
}

std::exception_ptr g_startupError;

} // namespace

LogSubscription::LogSubscription(std::function<void(const LogEntry&)> listener) : _listener(std::move(listener)) {
    Subscriptions().push_back(this);
}

LogSubscription::~LogSubscription() {
    std::erase(Subscriptions(), this);
}

void Log::Write(LogKind kind, std::string text) {
    const LogEntry entry{kind, std::move(text)};
    // By index with the size read anew, because a listener may subscribe another, which can move
    // the vector's storage.
    for (size_t i = 0; i < Subscriptions().size(); ++i)
        Subscriptions()[i]->Hear(entry);
}

std::string Log::Describe(const LogEntry& entry) {
    // Indexed by LogKind, so the order must match the enum's.
    constexpr const char* kNames[] = {"error", "assert", "warning", "log", "exception"};
    return fmt::format("{}: {}", kNames[static_cast<int>(entry.Kind)], entry.Text);
}

void ReportCurrentException(std::string_view where) {
    try {
        // Throws the current exception again so that its type picks the handler. StartupError has
        // to come before its base std::exception.
        throw;
    } catch (const StartupError&) {
        if (!g_startupError)
            g_startupError = std::current_exception();
    } catch (const std::exception& error) {
        Log::Write(LogKind::Exception, fmt::format("{} (in {})", error.what(), where));
    } catch (...) {
        Log::Write(LogKind::Exception, fmt::format("unknown exception (in {})", where));
    }
}

void RethrowStartupError() {
    // Emptied before the throw, so one error is thrown once.
    if (g_startupError)
        std::rethrow_exception(std::exchange(g_startupError, nullptr));
}

} // namespace gm
