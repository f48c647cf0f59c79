#pragma once

#include <vector>

#include "engine/core/record.h"
#include "gameplay/save/stable_list.h"

namespace gm {

// The player's odds for each kind of gift-box reward. A kind that was drawn becomes rarer and the others commoner, so
// that the player receives a spread of resources over time. Kept in the game record.
struct WeightedProbability {
    GM_NESTED_ENUM(TypeWeight, none = -1, Alloy, Chems, Electronics, Energycell, GoldenKeys, SilverKeys, Revive);

    struct Data {
        TypeWeight type = TypeWeight::Alloy;
        float staticWeightedProbability = 0; // the configured base weight
        // Working values of the last update: the two weights as shares of the kinds that were balanced.
        float localStaticWeightedProbability = 0;
        float LocalDynamicWeightedProbability = 0;
        float _dynamicWeightedProbability = 0;

        GM_MEMBERS(type, staticWeightedProbability, localStaticWeightedProbability, LocalDynamicWeightedProbability,
                   _dynamicWeightedProbability);

        static void ForEachProperty(auto&& visit) {
            visit("DynamicWeightedProbability", &Data::DynamicWeightedProbability,
                  &Data::SetDynamicWeightedProbability);
        }

        // The current weight, 0 to 1.
        float DynamicWeightedProbability() const { return _dynamicWeightedProbability; }
        void SetDynamicWeightedProbability(float weight);
        void SetDynamicByStatic();
    };

    StableList<Data> weightedProbabilitiesDatas;

    GM_MEMBERS(weightedProbabilitiesDatas);

    Data* GetDataByType(TypeWeight type);
    void ReInitStaticWeights();
    void SetDynamicByStatic();

    // Takes `deltaWeight` of its share from `type` and spreads it over the other listed kinds by their base weights.
    void DecrementWeightedProbabilityByType(TypeWeight type, float deltaWeight,
                                            const std::vector<TypeWeight>& typeWeightsToNeedReCalc);
    void DebugLogSum() const;
};

} // namespace gm
