#pragma once

#include "engine/scene/component.h"

namespace gm {

// The one way to show a rewarded video or an interstitial.
class AdsWrapper : public Component {
public:
    static AdsWrapper& Instance();

    void InitWrapper();
};

} // namespace gm
