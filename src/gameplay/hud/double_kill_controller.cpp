/*
 * Deaths raise a counter that falls back to zero once more than TimeToDoubleKill passes without
 * another; from the second on, each restarts a short wait in physics steps, after which the shout
 * is queued.
 */
#include "gameplay/hud/double_kill_controller.h"

#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_shauts.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {
namespace {

constexpr float kShoutSeconds = 1.35f;

} // namespace

void DoubleKill_Controller::OnStart() {
    StartRoutine(_listShauts.Play(kShoutSeconds));
}

void DoubleKill_Controller::EnemyDeath() {
    _curTimeToDoubleKill = 0;
    if (++_enemyDeathCounter < 2)
        return;
    _isNeedShowShaut = true;
    _curFrame = 0;
    // Equality, so a run of four deaths counts as one double kill.
    if (_enemyDeathCounter == 2)
        WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::DoubleKills, 1);
}

void DoubleKill_Controller::OnPhysicsStep() {
    if (!_isNeedShowShaut) {
        _curTimeToDoubleKill += Time::PhysicsStep();
        if (_curTimeToDoubleKill > TimeToDoubleKill)
            _enemyDeathCounter = 0;
    } else if (++_curFrame > _maxFrame) {
        _isNeedShowShaut = false;
        // The count is copied, since the counter may have moved on when the queue plays it.
        _listShauts.Add([hud = _hud, count = _enemyDeathCounter] {
            if (hud)
                hud->Shauts->DoubleKill(count);
        });
    }
}

} // namespace gm
