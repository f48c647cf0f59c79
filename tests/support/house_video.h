#pragma once

#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "lab/driver/session.h"
#include "platform/cards.h"
#include "platform/service_settings.h"

namespace gm {

// Sits through the house video on screen to its end and closes it, so that its caller hears of the reward.
inline void WatchVideo(Session& session) {
    session.RunFrames(2);
    const Ref<HouseAdCard> card = FindComponent<HouseAdCard>();
    if (!card)
        throw std::runtime_error("no video is showing");
    session.RunSeconds(ServiceSettings::Current().AdSeconds + 0.1f);
    card->Close->Click();
    session.RunFrames(3);
}

} // namespace gm
