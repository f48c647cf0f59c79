// The game record's queue of gift boxes and the timer that unlocks the first of them.

#include <algorithm>

#include "engine/math/saturating.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/notification_wrapper.h"

namespace gm {
namespace {

using Queue = Progress::Game::GiftBoxesCustomList;

bool IsPickLocking(const Progress::Game& game) {
    return game.IsPickLockingCurrentGiftBox || game.IsPickLockingCurrentGiftBoxByVIP;
}

// A player's first boxes open quickly; later ones take their kind's own time.
float PickLockSeconds(int timersBefore, const GiftBoxesConfig::GiftBox& box) {
    const std::vector<float>& firstTimes = GameConstants::instance().LevelsTimePickLocking;
    if (timersBefore < std::ssize(firstTimes))
        return firstTimes.at(static_cast<std::size_t>(timersBefore));
    return static_cast<float>(box.TimeToTakeGiftBox);
}

const char* UnlockedMessage(Queue::Box box) {
    if (box == Queue::Box::Silver)
        return "Silver giftbox unlocked!";
    if (box == Queue::Box::Golden)
        return "Golden giftbox unlocked!";
    return "";
}

} // namespace

void Queue::Add(Box box) {
    _boxes.push_back(box);
    TryStartPickLock_GiftBox();
}

void Queue::Remove(Box box) {
    if (const auto found = std::ranges::find(_boxes, box); found != _boxes.end())
        _boxes.erase(found);
    TryStartPickLock_GiftBox();
}

void Queue::RemoveAt(int index) {
    if (index >= 0 && index < Count())
        _boxes.erase(_boxes.begin() + index);
    TryStartPickLock_GiftBox();
}

void Queue::TryStartPickLock_GiftBox() {
    Progress::Game& game = Progress::game();
    if (game.IsUnlockedCurrentGiftBox() || IsPickLocking(game) || game.GiftBoxes.empty())
        return;
    const GiftBoxesConfig::GiftBox* box = GiftBoxesConfig::instance().GetGiftBoxByType(game.GiftBoxes[0]);
    if (!box)
        return;

    AddSaturated(game.LevelTimePickLockingGiftBox, 1);
    if (game.VIP_Active) {
        game.SetIsUnlockedCurrentGiftBox(true);
        return;
    }
    const float seconds = PickLockSeconds(game.LevelTimePickLockingGiftBox, *box);
    game.PickLockSubtractTime = 0;
    game.Time_EndPickLockGiftBox = gm::Game::timeNow().AddSeconds(seconds);
    game.RecordGiftBoxNotification(game.GiftBoxes[0], seconds);
    game.IsPickLockingCurrentGiftBox = true;
}

void Progress::Game::RecordGiftBoxNotification(Queue::Box box, float seconds) {
    if (IdNotifiBox != -1 && NotificationWrapper::IsScheduled(IdNotifiBox))
        NotificationWrapper::Clear(IdNotifiBox);
    IdNotifiBox = RecordNotification(NotificationWrapper::kGiftBoxChannel, UnlockedMessage(box), seconds);
}

bool Progress::Game::IsUnlockedCurrentGiftBox() const {
    Game& live = game();
    if (live.GiftBoxes.empty()) {
        _isUnlockedCurrentGiftBox = false;
    } else if (!_isUnlockedCurrentGiftBox && IsPickLocking(live) &&
               gm::Game::timeNow().AddSeconds(PickLockSubtractTime) > Time_EndPickLockGiftBox) {
        _isUnlockedCurrentGiftBox = true;
        live.IsPickLockingCurrentGiftBox = false;
        live.IsPickLockingCurrentGiftBoxByVIP = false;
    }
    return _isUnlockedCurrentGiftBox;
}

} // namespace gm
