#pragma once

#include "lab/driver/session.h"
#include "lab/registry.h"

#include <vector>

namespace gm::lab {

// A rule that the content must obey. It runs in a fresh session with the game installed, and reports each breach with
// Log::Error or Require:
//
//     const Registered<Rule> kIcons("config/icons", {CheckIcons});
//
// A rule that goes through every level one by one can be split into parts, each run in a process of its own beside
// the others; its check then goes through only its share of the levels, ShareOf(...):
//
//     const Registered<Rule> kPlates("levels/plates", {.Check = CheckPlates, .Parts = 4});
struct Rule {
    void (*Check)(Session& session);
    int Parts = 1;
};

// Which part of its rule this process checks: the first of one unless told otherwise.
struct RulePart {
    int Index = 0;
    int Count = 1;
};
RulePart& CurrentRulePart();

// The items of this part, in their order: the parts together hold every item once.
template <class T>
std::vector<T> ShareOf(std::vector<T> items) {
    const RulePart part = CurrentRulePart();
    const size_t first = items.size() * part.Index / part.Count;
    const size_t end = items.size() * (part.Index + 1) / part.Count;
    return {std::make_move_iterator(items.begin() + first), std::make_move_iterator(items.begin() + end)};
}

template <class... Args>
bool Require(bool holds, fmt::format_string<Args...> breach, Args&&... args) {
    if (!holds)
        Log::Error(breach, std::forward<Args>(args)...);
    return holds;
}

} // namespace gm::lab
