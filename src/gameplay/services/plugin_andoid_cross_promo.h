#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// Videos of the maker's other games. Now and then one takes the place of an ad: a show rate of N lets N requests pass
// and tries on the next. Rewarded videos and interstitials count together.
class PluginAndoidCrossPromo : public Component {
public:
    static PluginAndoidCrossPromo& Instance();

    void Init(const std::string& IDVideo, const std::string& IDPercent);

    int ShowRate() const;
    bool IsReady() const;

    // True when a video was started.
    bool ShowRewardShowRate() { return ShowByRate(&PluginAndoidCrossPromo::ShowRewardForce); }
    bool ShowInterShowRate() { return ShowByRate(&PluginAndoidCrossPromo::ShowInterForce); }
    bool ShowRewardForce() { return ShowForce(false); }
    bool ShowInterForce() { return ShowForce(true); }
    void Show();

    // The plug-in's notices.
    void InvokeCloseCross(const std::string& str);
    void InvokeRewardSuccess(const std::string& str);

    Action<> CloseCross;
    Action<> RewardSuccess;

private:
    bool ShowByRate(bool (PluginAndoidCrossPromo::*force)());
    bool ShowForce(bool asInterstitial);
    Routine LoadNext();

    int currentshowRate = 0;
};

} // namespace gm
