// The arrow from frame to frame: which target it chooses, and when it shows.

#include "gameplay/level/arrow_to_target.h"

#include <ranges>

#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"

namespace gm {

void ArrowToTarget::OnStart() {
    StartRoutine(Connect());
}

Routine ArrowToTarget::Connect() {
    while (!Level_Controller::Instance())
        co_await NextFrame();
    _levelController = Level_Controller::Instance();
    _levelController->onStartLevel.Add(this, &ArrowToTarget::OnStartLevel);

    while (!_levelController->Player)
        co_await NextFrame();
    _arrowTransform = _levelController->Player->Arrow;
    Show(false);
}

void ArrowToTarget::OnStartLevel() {
    Show(true);
    ReInit();
    _levelController->Missions->OnCompleteCurrentMission.Add(this, &ArrowToTarget::FinishCurrentMission);
}

void ArrowToTarget::FinishCurrentMission() {
    Log::Info("FinishCurrentMission index: {}", _currentMissionIndex);
    _currentMissionIndex = _levelController->Missions->GetUnCompleatedMission();
    if (_currentMissionIndex == -1)
        Log::Info("All Mission Complete");
    else
        ReInit();
}

void ArrowToTarget::ReInit() {
    StopRoutine(_rebuild);
    if (_levelController)
        _rebuild = StartRoutine(Rebuild());
}

void ArrowToTarget::SetArrowTarget(Ref<Node> target) {
    _targets.clear();
    if (target)
        _targets.push_back(target);
    _targetTransform = target;
    _isActive = bool(target);
    Show(_isActive);
}

void ArrowToTarget::AddCollectibleObjectToTargets(CollectibleObject& collectible) {
    const Ref<Node> target = collectible.node();
    if (std::ranges::count(_targets, target) == 0) // pooled rubies come back
        _targets.push_back(target);
}

void ArrowToTarget::EnableArrow() {
    if (_arrowTransform)
        _isActive = true;
    Show(true);
}

void ArrowToTarget::Show(bool shown) {
    if (_arrowTransform)
        _arrowTransform->SetActive(shown);
}

void ArrowToTarget::OnLateFrame() {
    if (!_isActive || !Level_Controller::IsGamePlay || !_arrowTransform)
        return;
    if (_currentFrame++ > MaxFrameToFindTarget) {
        _currentFrame = 0;
        Search();
    }
    // Without a target it keeps what it showed, and the way it last pointed.
    if (_targetTransform && _arrowTransform->IsActiveSelf()) {
        if (!CanPointAt(*_targetTransform)) {
            Show(false);
            return;
        }
        const Vec3 direction = _targetTransform->Position() - _arrowTransform->Position();
        if (direction.Length() > kTinyLength)
            _rotation = Quat::LookRotation(direction);
    }
    _arrowTransform->SetRotation(_rotation);
}

// Civil cars are switched off while they are far away, which is when the arrow is needed.
bool ArrowToTarget::CanPointAt(const Node& target) const {
    return target.IsActive() || _arrowTargetType == TargetType::Civil;
}

void ArrowToTarget::Search() {
    if (_arrowTargetType == TargetType::Boss && !_targetTransform) {
        SetTargetBoss();
        return;
    }
    if (_arrowTargetType == TargetType::Enemy)
        SetTargets(_levelController->Enemy_Generator->GetAllEnemies());
    else if (_arrowTargetType == TargetType::Civil)
        SetTargets(_levelController->Civil_Generator->GetAllCivils());

    if (ArrowFindType == FindType::Nearest)
        ChooseNearest();
    else
        _targetTransform = Index >= 0 && Index < std::ssize(_targets) ? _targets[Index] : nullptr;
}

// The first of the list is taken even while it is switched off, which hides the arrow until a nearer one is found.
// With no list at all the arrow stays as it was: a mission that hid it keeps it hidden.
void ArrowToTarget::ChooseNearest() {
    _targetTransform = _targets.empty() ? nullptr : _targets.front();
    if (_targets.empty())
        return;
    float nearest = _targetTransform ? DistanceTo(*_targetTransform) : kNoTargetDistance;
    for (const Ref<Node>& target : _targets | std::views::drop(1)) {
        if (!target || !CanPointAt(*target))
            continue;
        if (const float distance = DistanceTo(*target); distance < nearest) {
            nearest = distance;
            _targetTransform = target;
        }
    }
    Show(nearest >= DistOff);
}

float ArrowToTarget::DistanceTo(const Node& target) const {
    return Distance(target.Position(), _arrowTransform->Position());
}

} // namespace gm
