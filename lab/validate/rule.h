#pragma once

#include "lab/driver/session.h"
#include "lab/registry.h"

namespace gm::lab {

// A rule that the content must obey. It runs in a fresh session with the game installed, and reports each breach with
// Log::Error or Require:
//
//     const Registered<Rule> kIcons("config/icons", {CheckIcons});
struct Rule {
    void (*Check)(Session& session);
};

template <class... Args>
bool Require(bool holds, fmt::format_string<Args...> breach, Args&&... args) {
    if (!holds)
        Log::Error(breach, std::forward<Args>(args)...);
    return holds;
}

} // namespace gm::lab
