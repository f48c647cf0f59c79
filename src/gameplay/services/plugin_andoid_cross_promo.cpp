/*
 * Passes requests for a promotional video to the platform plug-in and hands its notices on to the
 * game through two callbacks. A request goes through the rate counter or straight to the forced
 * path, which starts a video only if one is loaded. Closing a video starts the loading of the
 * next.
 */
#include "gameplay/services/plugin_andoid_cross_promo.h"

#include "gameplay/game/persistent_instance.h"
#include "platform/cross_promo.h"

namespace gm {

PluginAndoidCrossPromo& PluginAndoidCrossPromo::Instance() {
    return PersistentInstance<PluginAndoidCrossPromo>("_Cross");
}

// The receivers are set first, so that a notice raised while the plug-in starts already has a
// handler.
void PluginAndoidCrossPromo::Init(const std::string& IDVideo, const std::string& IDPercent) {
    CrossPromo::SetReceiver(Bind(this, &PluginAndoidCrossPromo::InvokeCloseCross),
                            Bind(this, &PluginAndoidCrossPromo::InvokeRewardSuccess));
    CrossPromo::Init(IDVideo, IDPercent);
}

int PluginAndoidCrossPromo::ShowRate() const {
    return CrossPromo::ShowRate();
}

bool PluginAndoidCrossPromo::IsReady() const {
    return CrossPromo::IsReadyVideo();
}

// With a rate of 2 the counter goes 0, 1, 2 over two refused requests, and the third tries. The
// counter returns to 0 even if no video is ready then, so two more requests pass before the next
// try.
bool PluginAndoidCrossPromo::ShowByRate(bool (PluginAndoidCrossPromo::*force)()) {
    if (currentshowRate < ShowRate()) {
        ++currentshowRate;
        return false;
    }
    currentshowRate = 0;
    return (this->*force)();
}

bool PluginAndoidCrossPromo::ShowForce(bool asInterstitial) {
    if (!IsReady())
        return false;
    // The mode is set on each showing, since the plug-in would otherwise keep that of the previous
    // video.
    if (asInterstitial)
        CrossPromo::SetInterTrue();
    else
        CrossPromo::SetInterFalse();
    Show();
    return true;
}

void PluginAndoidCrossPromo::Show() {
    if (!IsReady())
        return Log::Error("Dont Load video");
    CrossPromo::Call();
}

void PluginAndoidCrossPromo::InvokeCloseCross(const std::string&) {
    if (CloseCross)
        CloseCross();
    StartRoutine(LoadNext());
}

void PluginAndoidCrossPromo::InvokeRewardSuccess(const std::string&) {
    if (RewardSuccess)
        RewardSuccess();
    // The line the plug-in's makers look for. The video has paid, so it is no error.
    Log::Info("asfjahgkfhjg;khsdkghksd  InvokeRewardSuccess!!!");
}

Routine PluginAndoidCrossPromo::LoadNext() {
    co_await RealSeconds(1);
    CrossPromo::Load();
}

} // namespace gm
