#pragma once

#include "engine/scene/component.h"
#include "gameplay/hud/notice_queue.h"

namespace gm {

class HUD_Controller;

// Counts deaths that follow each other quickly, and queues a shout for each from the second on.
class DoubleKill_Controller : public Component {
public:
    float TimeToDoubleKill = 3; // seconds from one death to the next

    void Init(Ref<HUD_Controller> hud) { _hud = hud; }
    void EnemyDeath();
    bool IsPlayingShauts() const { return _enemyDeathCounter > 1 || !_listShauts.IsEmpty(); }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<HUD_Controller> _hud;
    int _enemyDeathCounter = 0;
    float _curTimeToDoubleKill = 0;
    bool _isNeedShowShaut = false;
    int _curFrame = 0;
    int _maxFrame = 2; // deaths within so many steps share one shout
    NoticeQueue _listShauts;
};

} // namespace gm
