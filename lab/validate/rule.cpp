/*
 * Runs a group of rules over one costly pass, either level by level or component by component, and
 * tells the caller after each step whose errors were just logged. The kind of the first rule picks
 * the pass for the whole group, so the group may not be empty.
 */
#include "lab/validate/rule.h"

#include "engine/math/random.h"
#include "lab/driver/every_stage.h"

namespace gm::lab {
namespace {

// One rule's own work, which may throw: what it threw is its breach, and the rules beside it go on.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// With 3 rules, each level reports owner(3) for the load, then owner(0), owner(1) and owner(2)
// after their checks.
void CheckEachLevel(std::span<const Rule* const> rules, Session& session, const std::function<void(size_t)>& owner) {
    const std::vector<LevelOnFile> levels = ShareOf(ReadLevels());
    owner(rules.size());
    for (const LevelOnFile& level : levels) {
        LoadForRules(session, level);
        owner(rules.size());
        for (size_t i = 0; i < rules.size(); ++i) {
            Guarded([&] { rules[i]->CheckLoaded(session, level); });
            owner(i);
        }
    }
}

void CheckEachPlaced(std::span<const Rule* const> rules, Session& session, const std::function<void(size_t)>& owner) {
    std::vector<PlacedVisit> visits;
    for (const Rule* rule : rules)
        visits.push_back(rule->CheckPlaced());
    ForEachPlaced(session, [&](const Component& component) {
        // Whatever the game logged since the last component belongs to every rule, so it is handed
        // over before the first visit.
        owner(rules.size());
        for (size_t i = 0; i < visits.size(); ++i) {
            visits[i].Visit(component);
            owner(i);
        }
    });
    owner(rules.size());
    for (size_t i = 0; i < visits.size(); ++i) {
        Guarded(visits[i].End);
        owner(i);
    }
}

} // namespace

void LoadForRules(Session& session, const LevelOnFile& level) {
    constexpr uint64_t kSeed = 1;
    // Reset before each load, as the levels loaded earlier have already drawn numbers from the
    // stream.
    Random() = RandomStream(kSeed);
    LoadWithEveryStage(session, level.Name);
}

RulePart& CurrentRulePart() {
    static RulePart part;
    return part;
}

// Equal Parts matter because ShareOf cuts the levels by them: rules split 20 and 16 ways would
// need different levels. A rule with only Check gets false.
bool Rule::SharesWith(const Rule& other) const {
    const bool isSameKind = (CheckLoaded && other.CheckLoaded) || (CheckPlaced && other.CheckPlaced);
    return isSameKind && Parts == other.Parts;
}

void CheckTogether(std::span<const Rule* const> rules, Session& session, const std::function<void(size_t)>& owner) {
    if (rules.front()->CheckLoaded)
        CheckEachLevel(rules, session, owner);
    else if (rules.front()->CheckPlaced)
        CheckEachPlaced(rules, session, owner);
    else { // one rule alone: a rule of its own check shares with none
        rules.front()->Check(session);
        owner(rules.size());
    }
}

} // namespace gm::lab
