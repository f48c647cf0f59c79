/*
 * Downloads two settings files and, once both have parsed, offers a promotion video as a
 * full-screen card. Init starts the download as a routine on a persistent node; its success sets
 * the flags that IsReadyVideo, Load and Call go by. Call puts up the card and hands it Notify,
 * which marks the video as used and passes the notices to the receivers in a later frame. Flags,
 * rate and receivers share one global state.
 */
#include "platform/cross_promo.h"

#include "engine/math/scalar.h"
#include "engine/net/http_request.h"
#include "engine/scene/node.h"
#include "engine/storage/json.h"
#include "platform/cards.h"
#include "platform/later.h"
#include "platform/service_settings.h"

namespace gm::CrossPromo {
namespace {

constexpr float kSettingsSeconds = 10;

struct State {
    bool SettingsLoaded = false;
    bool HasVideo = false;
    bool AsInterstitial = false;
    int ShowRate = 0;
    Action<std::string> OnClosed;
    Action<std::string> OnRewarded;
};

Global<State> g_state;

// Downloads the two settings files without holding up a frame.
class SettingsLoader : public Component {
public:
    // The addresses are taken by value because the routine goes on after Init has returned, when
    // references to the caller's strings might no longer hold.
    Routine Fetch(std::string videoList, std::string showRate);
};

std::optional<Json> FetchedObject(HttpRequest& request) {
    if (!request.Succeeded())
        return std::nullopt;
    ParsedJson parsed = ParseJson(request.Text());
    if (!parsed.Value || parsed.Value->What != Json::Kind::Object)
        return std::nullopt;
    return std::move(parsed.Value);
}

Routine SettingsLoader::Fetch(std::string videoList, std::string showRate) {
    if (videoList.empty() || showRate.empty())
        co_return;
    HttpRequest videos(videoList, {.TimeoutSeconds = kSettingsSeconds, .MaxBytes = 256 << 10});
    HttpRequest rates(showRate, {.TimeoutSeconds = kSettingsSeconds, .MaxBytes = 64 << 10});
    // The lambda may hold references: both requests live in the coroutine's frame until the
    // routine ends.
    co_await Until([&] { return videos.IsDone() && rates.IsDone(); });
    const std::optional<Json> videoSettings = FetchedObject(videos);
    const std::optional<Json> rateSettings = FetchedObject(rates);
    if (!videoSettings || !rateSettings) {
        Log::Info("cross promotion: its settings did not load");
        co_return;
    }
    const std::optional<int> count = ShowRateOf(*rateSettings);
    if (!count) {
        // Find gives no null here. ShowRateOf counts a missing ShowRate as 0, so only a number
        // that would not convert comes this way.
        Log::Warning("cross promotion: its ShowRate {} is no count of requests; it shows no videos",
                     rateSettings->Find("ShowRate")->Number);
        co_return;
    }
    // The state changes only after every check has passed, so a failed download leaves it as it
    // was.
    g_state->ShowRate = *count;
    g_state->SettingsLoaded = true;
    g_state->HasVideo = true;
}

Ref<SettingsLoader> g_loader;

void Notify(bool watched) {
    // Cleared at once and not in the later frame, so IsReadyVideo is false from the moment the
    // card reports its close.
    g_state->HasVideo = false;
    // The reward is told before the close. Mode and receivers are read when this runs, not when
    // the card closed.
    platform::Later([watched] {
        if (watched && !g_state->AsInterstitial && g_state->OnRewarded)
            g_state->OnRewarded("reward");
        if (g_state->OnClosed)
            g_state->OnClosed("closed");
    });
}

} // namespace

void Init(const std::string& videoListAddress, const std::string& showRateAddress) {
    if (!g_loader) {
        Node& node = Node::Create("_crossPromoPlugin");
        node.MakePersistent();
        g_loader = node.Add<SettingsLoader>();
    }
    // A second Init drops a download still under way, so that two do not write the state.
    g_loader->StopAllRoutines();
    g_loader->StartRoutine(g_loader->Fetch(videoListAddress, showRateAddress));
}

std::optional<int> ShowRateOf(const Json& settings) {
    const Json* rate = settings.Find("ShowRate");
    // {"ShowRate": 3} gives 3; {"ShowRate": "3"} gives 0, since a text is not a Number.
    return rate && rate->What == Json::Kind::Number ? CheckedRoundToInt(rate->Number) : std::optional<int>(0);
}

int ShowRate() {
    return g_state->ShowRate;
}

bool IsReadyVideo() {
    return g_state->SettingsLoaded && g_state->HasVideo;
}

void SetInterTrue() {
    g_state->AsInterstitial = true;
}

void SetInterFalse() {
    g_state->AsInterstitial = false;
}

void Load() {
    g_state->HasVideo = g_state->SettingsLoaded;
}

void Call() {
    if (!IsReadyVideo())
        return;
    const Ref<HouseAdCard> card = ShowCard<HouseAdCard>(cards::kCrossPromo);
    if (card)
        card->Run(ServiceSettings::Current().AdSeconds, Notify, !g_state->AsInterstitial);
}

void SetReceiver(Action<std::string> onClosed, Action<std::string> onRewarded) {
    g_state->OnClosed = std::move(onClosed);
    g_state->OnRewarded = std::move(onRewarded);
}

} // namespace gm::CrossPromo
