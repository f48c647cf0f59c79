#pragma once

#include "engine/scene/component.h"
#include "platform/review.h"

namespace gm {

// Asks the platform for its rating dialog. Whether one appears is the platform's decision.
class WrapperForNewAndroidRateUs : public Component {
public:
    // Made on first use in each scene.
    static WrapperForNewAndroidRateUs& instance();

    void Show();

private:
    Routine Review();

    bool _isAnswered = false;
    Review::ErrorCode _error = Review::ErrorCode::NoError;
    Review::ReviewInfo _info;
};

// Starts the performance telemetry when it first becomes active, and logs what it writes out.
class PerfomanceTuner : public Component {
    void OnStart() override;
};

} // namespace gm
