#include "gameplay/services/ads_wrapper.h"

#include "gameplay/game/persistent_instance.h"

namespace gm {

AdsWrapper& AdsWrapper::Instance() {
    return PersistentInstance<AdsWrapper>("AdsServiceWrapper");
}

void AdsWrapper::InitWrapper() {
    Unbuilt("AdsWrapper::InitWrapper");
}

} // namespace gm
