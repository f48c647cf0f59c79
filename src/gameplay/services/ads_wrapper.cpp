#include "gameplay/services/ads_wrapper.h"

#include "gameplay/game/persistent_instance.h"

namespace gm {

AdsWrapper& AdsWrapper::Instance() {
    return PersistentInstance<AdsWrapper>("AdsServiceWrapper");
}

void AdsWrapper::InitWrapper() {
    Unbuilt("AdsWrapper::InitWrapper");
}

void AdsWrapper::ShowVideo(const std::string&, Action<bool> onVideoSucess, Action<>) {
    Unbuilt("AdsWrapper::ShowVideo");
    onVideoSucess(true);
}

void AdsWrapper::ShowInterstitial(Action<>) {
    Unbuilt("AdsWrapper::ShowInterstitial");
}

} // namespace gm
