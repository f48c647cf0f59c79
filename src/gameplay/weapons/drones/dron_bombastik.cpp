#include "gameplay/weapons/drones/dron_bombastik.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/bombs/bomb.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {

namespace {

constexpr float kGoHomeDistance = 100; // what the way home is reported as
constexpr int kTestRoomSettleFrames = 3;

} // namespace

void Dron_Bombastik::Init(const Upgrade& upgrade) {
    _offsetPos = {0, offsetY, 0};
    _timeToGenerateBomb = upgrade.TimeReload;
    Dron::Init(upgrade);
    if (arena::InTestRoom())
        predictionDistance = 0;
}

void Dron_Bombastik::OnStart() {
    _isGoToDefPos = true;
    _targetToMove = _playerDronPoint;
    StartRoutine(Attack());
}

void Dron_Bombastik::OnDestroy() {
    // The bomb belongs to the pool: it goes back there rather than down with the drone.
    if (const Ref<Bomb> bomb = std::exchange(_bombScript, nullptr)) {
        bomb->node().SetParent(_prevParent);
        bomb->node().SetLayer(_prevLayer);
        bomb->node().SetActive(false);
    }
}

void Dron_Bombastik::SetTarget(Ref<Node> target, float dist) {
    if (target && arena::InArena()) {
        if (arena::InLevel())
            _isGoToDefPos = bool(target->Get<Car_Player>());
        _tmpTargetData = TargetData{target, dist, TargetData::Type::None, nullptr, nullptr};
    }
    _targetToMove = target;
    // Measured afresh, so that a distance left from the way home cannot count as arrival.
    if (target && !_isGoToDefPos)
        _distToTarget = Distance(node().Position(), DropPoint(*target));
}

void Dron_Bombastik::StartFlyToDefPos() {
    _isGoToDefPos = true;
    const Arena* arena = Arena::Current();
    const Ref<Node> home = arena ? arena->DronesHome() : nullptr;
    SetTarget(home, kGoHomeDistance);
    _targetToMove = home;
}

Vec3 Dron_Bombastik::DropPoint(const Node& target) const {
    return target.Position() + target.Forward() * predictionDistance + _offsetPos;
}

void Dron_Bombastik::UpdateTargetPosition() {
    if (_isGoToDefPos) {
        if (_playerDronPoint) // its own point on the car, or the room's drone stand
            _targetPos = _playerDronPoint->Position();
        return;
    }
    _targetPos = DropPoint(*_targetToMove);
}

void Dron_Bombastik::CreateAndDeactiveBomb() {
    const Ref<Node> bomb = Pool::GetBomb(BombType);
    const Ref<Bomb> script = bomb ? bomb->Get<Bomb>() : nullptr;
    if (!script) {
        if (bomb)
            Log::Error("{} hangs {}, which is no bomb", Describe(), bomb->Name());
        return;
    }
    _prevParent = bomb->Parent();
    bomb->SetParent(SpawnBombPoint, Keep::LocalPose);
    bomb->SetLocalPosition(Vec3::Zero);
    bomb->SetLocalRotation(Quat::Identity);
    bomb->SetLocalScale(Vec3::One);
    _prevLayer = bomb->Layer();
    bomb->SetLayer(Layers::kHeld);
    script->SetEnabled(false);
    if (script->Rigidbody_RB)
        script->Rigidbody_RB->SetKinematic(true);
    script->DisableCheckCollision();
    _bombScript = script;
    _isHaveBomb = true;
}

void Dron_Bombastik::ActiveAndDropBomb() {
    _isHaveBomb = false;
    const Ref<Bomb> bomb = std::exchange(_bombScript, nullptr);
    if (!bomb)
        return;
    if (animatorWeapon)
        animatorWeapon->SetTrigger(weapons_anim::kIsRackAttack);
    bomb->node().SetLayer(_prevLayer);
    bomb->node().SetParent(nullptr);
    bomb->SetEnabled(true);
    if (bomb->Rigidbody_RB)
        bomb->Rigidbody_RB->SetKinematic(false);
    bomb->EnableCheckCollision();
    // On the shared helper: a drone switched off within the wait still comes back armed, where a routine of its own
    // would end and leave it without a bomb.
    GameFuncs::Instance().DoActionAfterTime(_timeToGenerateBomb, Bind(this, [this] {
                                                if (animatorWeapon)
                                                    animatorWeapon->SetTrigger(weapons_anim::kIsRackReload);
                                            }));
}

bool Dron_Bombastik::IsApproaching() const {
    return !_isGoToDefPos && _tmpTargetData && _tmpTargetData->target && _tmpTargetData->target->IsActive();
}

// One raid after another, in a level or in the test room; elsewhere none. In the room a raid waits for a test to run,
// lets three frames pass before the approach, measures the way to the drop point afresh each frame, and breaks off when
// the test stops.
Routine Dron_Bombastik::Attack() {
    co_await NextFrame();
    if (!arena::InArena())
        co_return;
    const bool inRoom = arena::InTestRoom();
    while (true) {
        co_await PlayStarts();
        co_await Until([this] { return _isHaveBomb; });
        _tmpTargetData = FindTarget();
        if (_tmpTargetData) {
            _isGoToDefPos = false;
            SetTarget(_tmpTargetData);
        }
        if (inRoom)
            co_await Frames(kTestRoomSettleFrames);
        while (IsApproaching() && (!inRoom || Level_Controller::IsGamePlay)) {
            if (inRoom)
                _distToTarget = Distance(node().Position(), DropPoint(*_tmpTargetData->target));
            if (_distToTarget < _minDistToTargetToDropBomb) {
                ActiveAndDropBomb();
                StartFlyToDefPos();
                break;
            }
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}

} // namespace gm
