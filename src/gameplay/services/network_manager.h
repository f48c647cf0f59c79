#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// Asks the time server for the time.
class NetworkManager : public Component {
public:
    static NetworkManager& Instance();

    // One of the two is called, in a later frame.
    void LoadTime(Action<DateTime> onComplete, Action<> errorTime);
};

} // namespace gm
