/*
 * Switches rotators on near the player's car and off away from it, in two ways.
 * DisablingRotatorByDistance waits in a routine for the car, then checks an interleaved slice of
 * its list each frame, so the cost is spread out. DinamObject idles for a while, then goes through
 * its whole list at once. Both leave the rotators untouched while there is no player.
 */
#include "gameplay/game/rendering/rotator_switches.h"

#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

constexpr int kIdleFrames = 20;

Ref<Node> PlayerNode() {
    const Ref<Car_Player> player = Level_Controller::Part(&Level_Controller::Player);
    return player ? &player->node() : nullptr;
}

float DistanceBetween(const Rotator& rotator, const Node& player) {
    return Distance(rotator.node().Position(), player.Position());
}

} // namespace

void DisablingRotatorByDistance::OnStart() {
    StartRoutine(FindPlayer());
    if (_rotatorsList.empty()) {
        // Inactive rotators are taken too, since the list is filled just once.
        _rotatorsList = FindComponents<Rotator>(Include::Inactive);
        Log::Info("DisablingRotatorByDistance => count rotators: {}", _rotatorsList.size());
    }
}

Routine DisablingRotatorByDistance::FindPlayer() {
    // Assigns and tests in one step; the search ends with the first car found.
    while (!(_transformToCheck = PlayerNode()))
        co_await NextFrame();
}

void DisablingRotatorByDistance::OnFrame() {
    if (!_isActive || !_transformToCheck)
        return;
    // Slot 5 of 130 rotators visits 5, 65 and 125. A slot past the list's end visits nothing.
    for (size_t index = _iterator; index < _rotatorsList.size(); index += kSlots) {
        if (const Ref<Rotator>& rotator = _rotatorsList[index])
            rotator->SetEnabled(DistanceBetween(*rotator, *_transformToCheck) < distance);
    }
    _iterator = (_iterator + 1) % kSlots;
}

void DinamObject::OnFrame() {
    // Without a player the count stays at its limit, so the check is tried again on the next frame
    // instead of after another wait.
    if (ticks < kIdleFrames) {
        ++ticks;
        return;
    }
    if (listPhisic.empty())
        listPhisic = FindComponents<Rotator>();
    const Ref<Node> player = PlayerNode();
    if (!player)
        return;
    ticks = 0;
    // Drops the rotators that are gone, as the loop below uses each one without a test.
    std::erase_if(listPhisic, [](const Ref<Rotator>& rotator) { return !rotator; });
    for (const Ref<Rotator>& rotator : listPhisic)
        rotator->SetEnabled(DistanceBetween(*rotator, *player) <= distance);
}

} // namespace gm
