#pragma once

namespace gm {

// The random silence that a car keeps after one of its sounds.
class SoundPause {
public:
    bool IsOver() const { return _isOver; }
    void Begin(float minSeconds, float maxSeconds);
    // Once a frame. Only time in play counts.
    void Count();

private:
    float _seconds = -1;
    float _counted = 0;
    bool _isOver = true;
};

} // namespace gm
