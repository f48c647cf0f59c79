/*
 * Shows ads as a card on screen and turns the card's closing into notices. A show passes CanShow,
 * puts up the card, which marks the service as showing, and runs it with a callback that later
 * clears the mark. Notices go out through platform::Later, so the caller has control back before
 * it hears of them. An interstitial must be loaded first; a rewarded video needs no load.
 */
#include "platform/ads.h"

#include "platform/cards.h"
#include "platform/service_settings.h"

#include <optional>

namespace gm::Ads {
namespace {

struct State {
    bool Started = false;
    bool Consents = false;
    bool InterstitialLoaded = false;
    bool Showing = false;
};

Global<State> g_state;
Global<std::optional<Notices>> g_notices;
platform::FaultSwitch g_faults;

bool CanShow() {
    return g_state->Started && !g_state->Showing && !g_faults.IsFailing() && ServiceSettings::Current().AdsAvailable;
}

// The card, or none after a notice of failure.
Ref<HouseAdCard> PutUpCard() {
    const Ref<HouseAdCard> card = ShowCard<HouseAdCard>(cards::kHouseAd);
    // Without a card the mark stays off, so a failed try does not block the next one.
    if (card)
        g_state->Showing = true;
    return card;
}

void OnRewardedCardClosed(std::string placement, bool watched) {
    // Cleared before the notices fire, so that a handler can ask for the next ad at once.
    g_state->Showing = false;
    if (watched) {
        Listen().RewardedEnded.Fire();
        Listen().Rewarded.Fire(placement);
    }
    Listen().RewardedClosed.Fire();
}

} // namespace

Notices& Listen() {
    if (!g_notices->has_value())
        g_notices->emplace();
    return **g_notices;
}

void Init(const std::string&) {
    g_state->Started = true;
}

void ValidateIntegration() {}

void SetConsent(bool consents) {
    g_state->Consents = consents;
}

bool HasConsent() {
    return g_state->Consents;
}

void ShouldTrackNetworkState(bool) {}

void SetAdaptersDebug(bool) {}

bool IsRewardedVideoAvailable() {
    return CanShow();
}

void ShowRewardedVideo(const std::string& placement) {
    const Ref<HouseAdCard> card = CanShow() ? PutUpCard() : nullptr;
    if (!card) {
        // A refusal by CanShow and a card that could not be made end alike: this one notice, with
        // no opening or closing after it.
        platform::Later([] { Listen().RewardedShowFailed.Fire("no video to show"); });
        return;
    }
    card->Run(ServiceSettings::Current().AdSeconds, [placement](bool watched) {
        platform::Later([placement, watched] { OnRewardedCardClosed(placement, watched); });
    });
    platform::Later([] {
        Listen().RewardedOpened.Fire();
        Listen().RewardedStarted.Fire();
    });
}

void LoadInterstitial() {
    if (!g_faults.IsFailing() && g_state->Started)
        g_state->InterstitialLoaded = true;
}

bool IsInterstitialReady() {
    return g_state->InterstitialLoaded && CanShow();
}

void ShowInterstitial() {
    const Ref<HouseAdCard> card = IsInterstitialReady() ? PutUpCard() : nullptr;
    // The load is not used up when nothing was shown, so it serves a later try.
    if (!card)
        return;
    // One load serves one show.
    g_state->InterstitialLoaded = false;
    const auto onClosed = [](bool) {
        platform::Later([] {
            g_state->Showing = false;
            Listen().InterstitialClosed.Fire();
        });
    };
    // The false marks the show as unrewarded, which keeps the card's Watched node hidden after the
    // countdown.
    card->Run(ServiceSettings::Current().AdSeconds, onClosed, false);
}

platform::FaultSwitch& Faults() {
    return g_faults;
}

} // namespace gm::Ads
