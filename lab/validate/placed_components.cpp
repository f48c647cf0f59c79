// Every class of component that the rules declare acts somewhere: some scene, template or level places it, or the
// rules' own code adds it (a singleton made on first use, a part added at run time), or it stands on the short list
// below that says why not. A class counts as placed when a component of it, or of a class derived from it, is placed,
// so a base class needs no excuse.

#include <array>
#include <set>
#include <typeindex>

#include "lab/census/census.h"
#include "lab/validate/placed.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

struct Unplaced {
    std::string_view Name;
    std::string_view Why;
};

// The classes that no content places, and why. Keep it short: a class that acts in play belongs in content.
constexpr std::array<Unplaced, 0> kUnplaced{};

std::set<std::string_view, std::less<>> PlacedClasses(Session& session) {
    std::set<std::type_index> seen;
    std::set<std::string_view, std::less<>> placed;
    ForEachPlaced(session, [&](const Component& component) {
        if (!seen.insert(typeid(component)).second)
            return;
        for (const ComponentClass& kind : GameplayComponents()) {
            if (kind.Describes(component))
                placed.insert(kind.Name);
        }
    });
    for (const AddedByCode& added : ComponentsAddedByCode())
        placed.insert(added.Name);
    return placed;
}

void CheckPlaced(Session& session) {
    const auto placed = PlacedClasses(session);
    for (const ComponentClass& kind : GameplayComponents()) {
        const bool excused = std::ranges::count(kUnplaced, kind.Name, &Unplaced::Name) > 0;
        if (placed.contains(kind.Name))
            Require(!excused, "{} is placed now: take it off the list of those that are not", kind.Name);
        else
            Require(excused, "nothing places {}", kind.Name);
    }
    for (const Unplaced& excuse : kUnplaced) {
        Require(std::ranges::count(GameplayComponents(), excuse.Name, &ComponentClass::Name) > 0,
                "{} is on the list of those that are not placed, but no class of component", excuse.Name);
    }
}

const Registered<Rule> kRule("components/placed", {CheckPlaced});

} // namespace
} // namespace gm::lab
