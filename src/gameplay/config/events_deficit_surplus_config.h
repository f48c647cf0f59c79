#pragma once

#include <vector>

#include "engine/core/record.h"
#include "gameplay/config/abstract_config.h"
#include "gameplay/save/weighted_probability.h"

namespace gm {

// The spells of deficit and surplus that the player moves through by upgrading cars.
struct EventsDeficitSurplusConfig : AbstractConfig<EventsDeficitSurplusConfig> {
    struct EventDeficitSurplus {
        GM_NESTED_ENUM(EventType, none = -1, UpgCar);

        struct TypeWeightAndKoef {
            WeightedProbability::TypeWeight typeWeight = WeightedProbability::TypeWeight::Alloy;
            float koef = 1;

            GM_MEMBERS(typeWeight, koef);
        };

        int id = -1;
        EventType eventType = EventType::UpgCar;
        int carId = 0;
        int onUpgCarLvl = 0; // the tier that starts it
        std::vector<TypeWeightAndKoef> typeWeightAndKoefs;

        GM_MEMBERS(id, eventType, carId, onUpgCarLvl, typeWeightAndKoefs);

        EventDeficitSurplus() { GenerateTypes(); }

        // 1 for a kind that is not listed.
        float GetKoefByTypeWeight(WeightedProbability::TypeWeight typeWeight) const;
        // Appends a factor of 1 for every kind.
        void GenerateTypes();
    };

    static constexpr const char* AssetName = "EventsDeficitSurplusConfig";

    int maxId = 0;
    std::vector<EventDeficitSurplus> eventsDeficitSurplus; // in the order of play

    GM_MEMBERS(maxId, eventsDeficitSurplus);

    // A miss gives null, or the position -1.
    int GetIndexEventsDeficitSurplusById(int id) const;
    const EventDeficitSurplus* GetEventsDeficitSurplusById(int id) const;
    const EventDeficitSurplus* GetEventBy(EventDeficitSurplus::EventType eventType, int carId, int lvlId) const;
    int GetIndexCurrentEventsDeficitSurplus() const;

    // The player's current event; before the first, one that changes nothing.
    const EventDeficitSurplus& GetCurrentEventsDeficitSurplus() const;
};

} // namespace gm
