#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// The one way to show a rewarded video or an interstitial. It chooses between the ads service and the cross-promotion
// plug-in, and answers only its latest caller. The callbacks are kept across scenes, so Bind them to their panel.
class AdsWrapper : public Component {
public:
    static constexpr const char* PREFIXLOG = "ADS -->";

    static AdsWrapper& Instance();

    void InitWrapper();

    // `onVideoSucess` hears true for a reward (a VIP at once) and false for a skip. When there is no video the player
    // is told so, and the caller hears nothing: `onNoVideo` is never called.
    void ShowVideo(const std::string& location, Action<bool> onVideoSucess, Action<> onNoVideo = nullptr);
    // `AfterInter` runs when it closes, or at once when there is none to show. It does not run for a VIP, or while
    // interstitials are off.
    void ShowInterstitial(Action<> AfterInter = nullptr);

    void RequestRewardBasedVideo();
    void RequestInterstitial();

    static void Log(std::string_view log);

private:
    void Subscribe();

    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClickedEvent(const std::string& placement);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdShowFailedEvent(const std::string& error);
    void RewardedVideoAvailabilityChangedEvent(bool /*isAvailable*/) {}
    void GrantedReward(const std::string& placement);
    void RewardClosed();
    void InterstitialAdClosedEvent();

    Action<> InterstitialClosed;
    Action<> RewardAccepted;
    Action<> RewardSkip;
    Action<> AdNotAvailable;
    int GDPRUse = 1;         // 1 when ads may be personalised
    bool RewardTake = false; // the video has paid, so its close is no skip
    bool _isSubscribed = false;
};

} // namespace gm
