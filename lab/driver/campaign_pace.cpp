/*
 * Keeps running totals instead of a history: a gap is closed when a stage has a purchase, and the
 * one still open is compared whenever the longest is asked for.
 */
#include "lab/driver/campaign_pace.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace gm::lab {

void CampaignPace::Count(const std::string& stage, const std::vector<std::string>& bought) {
    ++_stages;
    const auto purchases =
        std::ranges::count_if(bought, [](const std::string& item) { return !item.starts_with("now drives "); });
    if (purchases == 0)
        return;
    _purchases += static_cast<int>(purchases);
    ++_stagesWithPurchase;
    // Purchases before stages 3 and 10 give a gap of 7. An equal later gap does not replace the
    // first.
    if (_stages - _lastBuy > _longest) {
        _longest = _stages - _lastBuy;
        _longestFrom = _lastBuyName;
        _longestTo = stage;
    }
    _lastBuy = _stages;
    _lastBuyName = stage;
}

int CampaignPace::LongestGap() const {
    return std::max(_longest, _stages - _lastBuy);
}

std::string CampaignPace::LongestGapPlace() const {
    // Strict, so on a tie the closed gap is named.
    if (_stages - _lastBuy > _longest)
        return fmt::format("{} to the end", _lastBuyName);
    return fmt::format("{} to {}", _longestFrom, _longestTo);
}

std::string CampaignPace::Summary() const {
    // At least 1, to avoid dividing by zero when nothing was bought.
    const int with = std::max(_stagesWithPurchase, 1);
    return fmt::format("{} things bought, before {} of {} stages: something new every {:.1f} stages, at most {} "
                       "apart ({})",
                       _purchases, _stagesWithPurchase, _stages, static_cast<float>(_stages) / static_cast<float>(with),
                       LongestGap(), LongestGapPlace());
}

} // namespace gm::lab
