/*
 * Finds the deficit or surplus event that applies to the player and the factor it puts on a kind
 * of resource. The saved game holds only the event's id, which is resolved against the list on
 * every request.
 */
#include "gameplay/config/events_deficit_surplus_config.h"

#include "gameplay/config/lookup.h"
#include "gameplay/save/progress_game.h"

namespace gm {

using Spell = EventsDeficitSurplusConfig::EventDeficitSurplus;

float Spell::GetKoefByTypeWeight(WeightedProbability::TypeWeight typeWeight) const {
    const TypeWeightAndKoef* found = FindFirst(typeWeightAndKoefs, &TypeWeightAndKoef::typeWeight, typeWeight);
    return found ? found->koef : 1;
}

void Spell::GenerateTypes() {
    // Appends without clearing, so a second call on the same event lists the kinds twice.
    for (const auto kind : EnumValues<WeightedProbability::TypeWeight>())
        typeWeightAndKoefs.push_back({.typeWeight = kind});
}

int EventsDeficitSurplusConfig::GetIndexEventsDeficitSurplusById(int id) const {
    const Spell* found = GetEventsDeficitSurplusById(id);
    // The lookup returns a pointer into the vector, so subtracting its start gives the position:
    // the third event gives 2.
    return found ? static_cast<int>(found - eventsDeficitSurplus.data()) : -1;
}

const Spell* EventsDeficitSurplusConfig::GetEventsDeficitSurplusById(int id) const {
    return FindFirst(eventsDeficitSurplus, &Spell::id, id);
}

const Spell* EventsDeficitSurplusConfig::GetEventBy(Spell::EventType eventType, int carId, int lvlId) const {
    return FindFirstWhere(eventsDeficitSurplus, [&](const Spell& spell) {
        return spell.eventType == eventType && spell.carId == carId && spell.onUpgCarLvl == lvlId;
    });
}

int EventsDeficitSurplusConfig::GetIndexCurrentEventsDeficitSurplus() const {
    return GetIndexEventsDeficitSurplusById(Progress::game().currentDeficitSuplusId);
}

const Spell& EventsDeficitSurplusConfig::GetCurrentEventsDeficitSurplus() const {
    // Its constructor fills in a factor of 1 for the kinds, which makes it neutral. It is static
    // because the function returns a reference that must outlive the call.
    static const Spell kNeutral;
    const Spell* current = GetEventsDeficitSurplusById(Progress::game().currentDeficitSuplusId);
    return current ? *current : kNeutral;
}

} // namespace gm
