#pragma once

#include "engine/scene/component.h"

namespace gm {

class Camera;

// A dramatic moment: time slows to a tenth, the view narrows, the enemies dawdle and the player cannot be hurt. It
// is a local of the routine that stages it, so that time is put right however that routine ends.
class SlowMotion {
public:
    SlowMotion();
    ~SlowMotion();
    SlowMotion(const SlowMotion&) = delete;
    SlowMotion& operator=(const SlowMotion&) = delete;

    // All three stand still in a pause. The moment is over after SpeedUp, but the enemies stay slow.
    Routine SlowDown();
    Routine Hold(float realSeconds);
    Routine SpeedUp();

    static void ReleaseEnemiesSoon();

private:
    void Apply(float enemySpeedAtFullTime) const;
    void End();

    Ref<Camera> _camera;
    float _fieldOfView = 0;
    float _scale = 1;
    bool _isOver = false;
};

} // namespace gm
