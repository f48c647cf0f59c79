#include "gameplay/debug/log_handler.h"

#include <algorithm>

namespace gm::Zephran::DebugModule {

std::vector<LogHandler::Log> LogHandler::GetAllLogs(LogKind logType) const {
    std::vector<Log> some;
    std::ranges::copy_if(allLogs, std::back_inserter(some), [&](const Log& log) { return log.type == logType; });
    return some;
}

// The engine's log carries no stack, so a log arrives with the trace it was given.
void LogHandler::HandleLog(std::string message, std::string stackTrace, LogKind type) {
    allLogs.push_back({std::move(message), std::move(stackTrace), type});
    const Log log = allLogs.back(); // a listener that logs grows the list under it
    InvokeEvent(log);
}

void LogHandler::InvokeEvent(const Log& log) {
    switch (log.type) {
    case LogKind::Error: OnError.Fire(log); break;
    case LogKind::Assert: OnAssert.Fire(log); break;
    case LogKind::Warning: OnWarning.Fire(log); break;
    case LogKind::Log: OnLog.Fire(log); break;
    case LogKind::Exception: OnException.Fire(log); break;
    }
}

void LogHandler::OnEnable() {
    _subscription = std::make_unique<LogSubscription>(
        Bind(this, [this](const LogEntry& entry) { HandleLog(entry.Text, {}, entry.Kind); }));
}

void LogHandler::OnDisable() {
    _subscription.reset();
}

} // namespace gm::Zephran::DebugModule
