#pragma once

#include "engine/core/event.h"
#include "platform/later.h"

#include <string>

// The ads service. The local one shows the house's own full-screen card (HouseAdCard): a rewarded video pays when its
// countdown has ended and then closes; closed sooner, it only closes. Interstitials are the same card, once loaded.
namespace gm::Ads {

void Init(const std::string& appKey);
void ValidateIntegration();
void SetConsent(bool consents);
bool HasConsent();
void ShouldTrackNetworkState(bool track);
void SetAdaptersDebug(bool debug);

bool IsRewardedVideoAvailable();
void ShowRewardedVideo(const std::string& placement);
void LoadInterstitial();
bool IsInterstitialReady();
void ShowInterstitial();

// The service's notices, on the main thread.
struct Notices {
    Event<> RewardedOpened;
    Event<std::string> RewardedClicked;
    Event<> RewardedStarted;
    Event<> RewardedEnded;
    Event<std::string> RewardedShowFailed;
    Event<std::string> Rewarded; // the placement
    Event<> RewardedClosed;
    Event<bool> AvailabilityChanged;
    Event<> InterstitialClosed;
};
Notices& Listen();

// A failing service has no video and no interstitial to show.
platform::FaultSwitch& Faults();

} // namespace gm::Ads
