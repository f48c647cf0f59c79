#include "gameplay/save/weighted_probability.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "gameplay/config/weighted_probability_config.h"
#include "gameplay/game/iterator.h"

namespace gm {
namespace {

using Data = WeightedProbability::Data;

// Moves `delta` from the drawn kind's share to the others', in proportion to their base shares. The drawn kind gives
// it up even when it is the only kind of its box, or the others have no base share to take it by: the last kind of the
// list takes up what nobody else did.
void SpreadShare(const std::vector<Data*>& balanced, Data& drawn, float delta) {
    const float othersShare = 1 - drawn.localStaticWeightedProbability;
    for (Data* data : balanced) {
        if (data == &drawn)
            data->LocalDynamicWeightedProbability -= delta;
        else if (othersShare != 0)
            data->LocalDynamicWeightedProbability += delta * (data->localStaticWeightedProbability / othersShare);
    }
}

} // namespace

void Data::SetDynamicWeightedProbability(float weight) {
    if (std::isfinite(weight))
        _dynamicWeightedProbability = std::clamp(weight, 0.0f, 1.0f);
}

void Data::SetDynamicByStatic() {
    SetDynamicWeightedProbability(staticWeightedProbability);
}

Data* WeightedProbability::GetDataByType(TypeWeight type) {
    return weightedProbabilitiesDatas.Find(&Data::type, type);
}

void WeightedProbability::ReInitStaticWeights() {
    for (Data& data : weightedProbabilitiesDatas) {
        const auto* configured = WeightedProbabilityConfig::Instance().GetDataByType(data.type);
        data.staticWeightedProbability = configured ? configured->weight : 0;
    }
}

void WeightedProbability::SetDynamicByStatic() {
    for (Data& data : weightedProbabilitiesDatas)
        data.SetDynamicByStatic();
}

void WeightedProbability::DecrementWeightedProbabilityByType(TypeWeight type, float deltaWeight,
                                                             const std::vector<TypeWeight>& typeWeightsToNeedReCalc) {
    std::vector<Data*> balanced;
    float sum = 0;
    for (Data& data : weightedProbabilitiesDatas) {
        if (std::ranges::count(typeWeightsToNeedReCalc, data.type) == 0)
            continue;
        balanced.push_back(&data);
        sum += data.DynamicWeightedProbability();
    }
    Data* drawn = GetDataByType(type);
    const float toShare = 1 / sum;
    if (!drawn || !std::isfinite(toShare) || !std::isfinite(deltaWeight))
        return;

    for (Data* data : balanced) {
        data->LocalDynamicWeightedProbability = toShare * data->DynamicWeightedProbability();
        data->localStaticWeightedProbability = toShare * data->staticWeightedProbability;
    }
    SpreadShare(balanced, *drawn, deltaWeight);
    for (Data* data : balanced)
        data->SetDynamicWeightedProbability(data->LocalDynamicWeightedProbability * sum);

    // The last kind absorbs the rounding and the clamping, so that the weights add up to 1.
    Iterator<Data, StableList<Data>> walk(weightedProbabilitiesDatas);
    float total = 0;
    for (walk.Reset(); walk.MoveNext() && !walk.IsLast();)
        total += walk.Current().DynamicWeightedProbability();
    walk.Last().SetDynamicWeightedProbability(1 - total);
}

void WeightedProbability::DebugLogSum() const {
    float sum = 0;
    for (const Data& data : weightedProbabilitiesDatas)
        sum += data.DynamicWeightedProbability();
    Log::Error("SUM: {}", sum);
}

} // namespace gm
