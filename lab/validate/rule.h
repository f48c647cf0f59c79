#pragma once

#include "lab/driver/session.h"
#include "lab/registry.h"
#include "lab/validate/level_files.h"
#include "lab/validate/placed.h"

#include <span>
#include <vector>

namespace gm::lab {

// What a rule that looks at every component placed does on one tour of them: it is handed each, then told that the
// tour is over.
struct PlacedVisit {
    ComponentVisit Visit;
    std::function<void()> End;
};

// A visit by a fresh Found, which has Visit(component) and End().
template <class Found>
PlacedVisit VisitWith() {
    const auto found = std::make_shared<Found>();
    return {.Visit = [found](const Component& component) { found->Visit(component); },
            .End = [found] { found->End(); }};
}

// A rule that the content must obey. It runs in a fresh session with the game installed, and reports each breach with
// Log::Error or Require:
//
//     const Registered<Rule> kIcons("config/icons", {CheckIcons});
//
// A rule that goes through every level one by one can be split into parts, each run in a process of its own beside
// the others; its check then goes through only its share of the levels, ShareOf(...):
//
//     const Registered<Rule> kStages("levels/count-objects", {.Check = CheckEveryStage, .Parts = 16});
//
// Two kinds of rule look at what a costly run shows, which the rules of a kind share when they are checked together:
// a rule on each level as it stands loaded (its share of them, LoadForRules),
//
//     const Registered<Rule> kPlates("levels/plates", {.Parts = kPartsOfLoadedLevels, .CheckLoaded = CheckPlates});
//
// and a rule on every component that the game places, as ForEachPlaced tours them (a fresh visit for each tour).
//
//     const Registered<Rule> kPlaced("components/placed", {.CheckPlaced = VisitWith<PlacedFound>});
struct Rule {
    void (*Check)(Session& session) = nullptr;
    int Parts = 1;
    void (*CheckLoaded)(Session& session, const LevelOnFile& level) = nullptr;
    PlacedVisit (*CheckPlaced)() = nullptr;
    // About how long a part of it takes, in seconds of one core, where that is long: the longest start first.
    float Seconds = 0;

    // Whether the two can share a process and what it runs.
    bool SharesWith(const Rule& other) const;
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

// Into how many parts the rules on each level loaded split the levels, alike so that they share each load.
constexpr int kPartsOfLoadedLevels = 20;

// Loads the level as the rules on loaded levels see it: with every stage's group (LoadWithEveryStage), which changes
// nothing of what stands there for all stages, and built from the same draw of the game's numbers whatever was loaded
// before it.
void LoadForRules(Session& session, const LevelOnFile& level);

// Checks the current part of rules that share with one another, in the session, loading each level or touring what is
// placed once for them all. Each rule reports what it finds with Log::Error. `owner(i)` is called whenever the errors
// logged since the last call are the rule i's alone, and `owner(rules.size())` whenever they belong to every rule, as
// those of the game that they share do.
void CheckTogether(
    std::span<const Rule* const> rules, Session& session,
    const std::function<void(size_t owner)>& owner = [](size_t) {});

template <class... Args>
bool Require(bool holds, fmt::format_string<Args...> breach, Args&&... args) {
    if (!holds)
        Log::Error(breach, std::forward<Args>(args)...);
    return holds;
}

} // namespace gm::lab
