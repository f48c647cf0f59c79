#pragma once

#include <vector>

#include "engine/core/record.h"
#include "gameplay/config/abstract_config.h"
#include "gameplay/save/weighted_probability.h"

namespace gm {

// The base odds of the kinds of gift-box reward.
struct WeightedProbabilityConfig : AbstractConfig<WeightedProbabilityConfig> {
    struct Data {
        WeightedProbability::TypeWeight typeWeight = WeightedProbability::TypeWeight::Alloy;
        float weight = 0;

        GM_MEMBERS(typeWeight, weight);
    };

    static constexpr const char* AssetName = "WeightedProbabilityConfig";

    // The range of the change that one draw makes.
    float minDeltaWeight = 0.01f;
    float maxDeltaWeight = 0.1f;
    std::vector<Data> datas;

    GM_MEMBERS(minDeltaWeight, maxDeltaWeight, datas);

    const Data* GetDataByType(WeightedProbability::TypeWeight typeWeight) const;

    // Adds an entry of weight 0 for each kind that has none.
    void GenerateByTypes();
};

} // namespace gm
