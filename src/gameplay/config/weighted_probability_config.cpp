/*
 * Finds the weight record of a reward kind and fills in the kinds that have none.
 */
#include "gameplay/config/weighted_probability_config.h"

#include "gameplay/config/lookup.h"

namespace gm {

const WeightedProbabilityConfig::Data*
WeightedProbabilityConfig::GetDataByType(WeightedProbability::TypeWeight typeWeight) const {
    return FindFirst(datas, &Data::typeWeight, typeWeight);
}

// Weights already set are kept, and a second run adds nothing. Adding may move the records, so
// pointers from GetDataByType do not outlast it.
void WeightedProbabilityConfig::GenerateByTypes() {
    for (const auto kind : EnumValues<WeightedProbability::TypeWeight>()) {
        if (!GetDataByType(kind))
            datas.push_back({.typeWeight = kind});
    }
}

} // namespace gm
