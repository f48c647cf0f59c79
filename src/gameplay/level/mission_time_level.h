#pragma once

#include "engine/scene/component.h"

namespace gm {

class Label;

// Shows the time played as minutes, seconds and milliseconds.
class MissionTime_Level : public Component {
public:
    Ref<Label> TextMissionTime;
    Ref<Label> TextMissionTimeEndGame;

    void StartTimer() { _pause = false; }
    void PauseTimer() { _pause = true; }

    // "01:01:500". Hours are left out.
    static std::string Format(float seconds);

private:
    void OnStart() override { StartTimer(); }
    void OnFrame() override;

    float _time = 0;
    bool _pause = false;
};

} // namespace gm
