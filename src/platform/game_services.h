#pragma once

#include "engine/core/event.h"
#include "platform/later.h"

// The game services: sign-in here, saved games in saved_games.h, achievements and leaderboards in achievements.h. The
// local player is whoever uses this machine: signing in succeeds unless a test makes it fail.
namespace gm::GameServices {

struct Settings {
    bool DebugLog = false;
    bool SavedGames = false;
};

void Init(Settings settings);
// Signs the player in; the answer comes in a later frame.
void Authenticate(Action<bool> onAnswer);
bool IsAuthenticated();

platform::FaultSwitch& SignInFaults();

} // namespace gm::GameServices
