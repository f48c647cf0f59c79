#pragma once

#include "engine/scene/component.h"

namespace gm {

// Asks the platform for its rating dialog. Whether one appears is the platform's decision.
class WrapperForNewAndroidRateUs : public Component {
public:
    // Made on first use in each scene.
    static WrapperForNewAndroidRateUs& instance();

    void Show();

private:
    Routine Review();
};

} // namespace gm
