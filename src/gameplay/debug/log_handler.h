#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace gm::Zephran::DebugModule {

// Keeps every message of the engine's log from the moment it is enabled, and tells each by its kind.
class LogHandler : public Component {
public:
    struct Log {
        std::string message;
        std::string stackTrace;
        LogKind type = LogKind::Log;
    };
    using OnLogReceive = Event<const Log&>;

    OnLogReceive OnError, OnAssert, OnWarning, OnLog, OnException;

    std::vector<Log> GetAllLogs() const { return allLogs; }
    std::vector<Log> GetAllLogs(LogKind logType) const;

    void HandleLog(std::string message, std::string stackTrace, LogKind type);
    void InvokeEvent(const Log& log);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Log> allLogs; // never trimmed
    std::unique_ptr<LogSubscription> _subscription;
};

} // namespace gm::Zephran::DebugModule
