/*
 * Picks who shows an advert, the ads service or the cross-promotion plug-in, and turns what that
 * source reports into a call to whoever asked. InitWrapper starts the ads service and ties its
 * notices to the private handlers. A show call stores its callbacks in members before it opens an
 * advert; the handlers and the plug-in's hooks later run whatever those members hold, so a newer
 * request replaces the callbacks of an older one. RewardTake carries the outcome from the reward
 * notice to the close notice, which has to come after it.
 */
#include "gameplay/services/ads_wrapper.h"

#include "gameplay/game/game.h"
#include "gameplay/game/persistent_instance.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/no_video_panel.h"
#include "gameplay/services/plugin_andoid_cross_promo.h"
#include "platform/ads.h"
#include "platform/service_settings.h"

namespace gm {

AdsWrapper& AdsWrapper::Instance() {
    return PersistentInstance<AdsWrapper>("AdsServiceWrapper");
}

void AdsWrapper::Log(std::string_view log) {
    Log::Info("{}{}", PREFIXLOG, log);
}

void AdsWrapper::InitWrapper() {
    // Only the text "1" counts as consent; any other text gives 0, which SetConsent below receives
    // as false.
    GDPRUse = Progress::settings().GDPRads == "1" ? 1 : 0;
    Ads::Init(ServiceSettings::Current().AdsKey);
    Ads::ValidateIntegration();
    Ads::SetConsent(GDPRUse == 1);
    Ads::ShouldTrackNetworkState(true);
    Ads::SetAdaptersDebug(true);
    Subscribe();
    RequestRewardBasedVideo();
    RequestInterstitial();
}

// Once a run, however often the service is started.
void AdsWrapper::Subscribe() {
    // The exchange stores true and hands back the old value, so the first call goes on and later
    // ones stop here. Otherwise a second InitWrapper would add the handlers again, and one reward
    // could be paid twice.
    if (std::exchange(_isSubscribed, true))
        return;
    Ads::Notices& notices = Ads::Listen();
    notices.RewardedOpened.Add(this, &AdsWrapper::RewardedVideoAdOpenedEvent);
    notices.RewardedClicked.Add(this, &AdsWrapper::RewardedVideoAdClickedEvent);
    notices.RewardedStarted.Add(this, &AdsWrapper::RewardedVideoAdStartedEvent);
    notices.RewardedEnded.Add(this, &AdsWrapper::RewardedVideoAdEndedEvent);
    notices.RewardedShowFailed.Add(this, &AdsWrapper::RewardedVideoAdShowFailedEvent);
    notices.Rewarded.Add(this, &AdsWrapper::GrantedReward);
    notices.RewardedClosed.Add(this, &AdsWrapper::RewardClosed);
    notices.AvailabilityChanged.Add(this, &AdsWrapper::RewardedVideoAvailabilityChangedEvent);
    notices.InterstitialClosed.Add(this, &AdsWrapper::InterstitialAdClosedEvent);
}

void AdsWrapper::RequestRewardBasedVideo() {
    Log("Need to request reward");
}

void AdsWrapper::RequestInterstitial() {
    Log("Need to request interstitial");
    Ads::LoadInterstitial();
}

void AdsWrapper::ShowVideo(const std::string& location, Action<bool> onVideoSucess, Action<>) {
    RewardAccepted = [onVideoSucess] { onVideoSucess(true); };
    if (Progress::game().VIP_Active)
        return RewardAccepted();

    // The callbacks are in place before anything is shown, so a notice finds those of this
    // request. Clearing RewardTake keeps a reward left from an earlier video from hiding a skip of
    // this one.
    AdNotAvailable = NoVideoPanel::LoadPane;
    RewardTake = false;
    RewardSkip = [onVideoSucess] { onVideoSucess(false); };

    PluginAndoidCrossPromo& cross = PluginAndoidCrossPromo::Instance();
    cross.RewardSuccess = Bind(this, [this] {
        AnalyticsManager::LogEvent(EventCategoty::cross_promotion, EventAction::rewarded, "finish");
        if (RewardAccepted)
            RewardAccepted();
    });
    // Replaces the hook that ShowInterstitial may have left on the same plug-in, which would run
    // the old InterstitialClosed when this promotion closes.
    cross.CloseCross = [] { Log("close cross promo"); };

    // Each source is asked only when those before it gave false: the plug-in by its show rate, the
    // ads service, the plug-in by force, and at last the no-video panel.
    if (cross.ShowRewardShowRate()) {
        Log("show cross promo show rate");
        AnalyticsManager::LogEvent(EventCategoty::cross_promotion, EventAction::rewarded, "start");
    } else if (Ads::IsRewardedVideoAvailable()) {
        Ads::ShowRewardedVideo(location);
    } else if (cross.ShowRewardForce()) {
        Log("show cross promo force");
        AnalyticsManager::LogEvent(EventCategoty::cross_promotion, EventAction::rewarded, "start");
    } else {
        AdNotAvailable();
    }
}

void AdsWrapper::ShowInterstitial(Action<> AfterInter) {
    if (!Game::Instance().NeedIntestitial || Progress::game().VIP_Active)
        return;
    // The wrapper can be called even when AfterInter is empty, so the last branch below runs it
    // without a test.
    InterstitialClosed = [AfterInter] {
        if (AfterInter)
            AfterInter();
    };
    PluginAndoidCrossPromo& cross = PluginAndoidCrossPromo::Instance();
    cross.CloseCross = Bind(this, [this] {
        AnalyticsManager::LogEvent(EventCategoty::cross_promotion, EventAction::interstitial, "finish");
        if (InterstitialClosed)
            InterstitialClosed();
    });

    if (cross.ShowInterShowRate()) {
        Log("show cross promo show rate");
        AnalyticsManager::LogEvent(EventCategoty::cross_promotion, EventAction::interstitial, "start");
    } else if (Ads::IsInterstitialReady()) {
        Ads::ShowInterstitial();
    } else if (cross.ShowInterForce()) {
        Log("show cross promo force");
        AnalyticsManager::LogEvent(EventCategoty::cross_promotion, EventAction::interstitial, "start");
    } else {
        InterstitialClosed();
    }
}

void AdsWrapper::GrantedReward(const std::string&) {
    Log("Reward Granted");
    RewardTake = true;
    if (RewardAccepted)
        RewardAccepted();
}

void AdsWrapper::RewardClosed() {
    Log("Reward closed");
    // After a reward this close only resets the flag. Without one, the caller's callback hears
    // false.
    if (RewardTake) {
        RewardTake = false;
        return;
    }
    // The callback is moved out before it runs, so a second close finds nothing to call, and a
    // ShowVideo started from inside it keeps the RewardSkip it stores.
    if (Action<> skip = std::exchange(RewardSkip, {}))
        skip();
}

void AdsWrapper::InterstitialAdClosedEvent() {
    if (InterstitialClosed)
        InterstitialClosed();
}

void AdsWrapper::RewardedVideoAdOpenedEvent() {
    Log("RewardedVideoAdOpenedEvent");
}

void AdsWrapper::RewardedVideoAdClickedEvent(const std::string&) {
    Log("RewardedVideoAdClickedEvent");
}

void AdsWrapper::RewardedVideoAdStartedEvent() {
    Log("RewardedVideoAdStartedEvent");
}

void AdsWrapper::RewardedVideoAdEndedEvent() {
    Log("RewardedVideoAdEndedEvent");
}

void AdsWrapper::RewardedVideoAdShowFailedEvent(const std::string&) {
    Log("RewardedVideoAdShowFailedEvent");
}

} // namespace gm
