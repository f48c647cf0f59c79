#pragma once

#include "engine/core/log.h"

#include <string>

namespace gm {

// Counts the lines logged, of any kind, that hold a text.
class LogCount {
public:
    explicit LogCount(std::string text)
        : _text(std::move(text)),
          _subscription([this](const LogEntry& entry) { _count += entry.Text.find(_text) != std::string::npos; }) {}

    int Count() const { return _count; }

private:
    std::string _text;
    int _count = 0;
    LogSubscription _subscription;
};

} // namespace gm
