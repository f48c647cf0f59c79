#pragma once

#include "engine/core/event.h"

// The phone's game services.
namespace gm::GameServices {

struct Settings {
    bool DebugLog = false;
    bool SavedGames = false;
};

void Init(Settings settings);
// Signs the player in; the answer comes later.
void Authenticate(Action<bool> onAnswer);

} // namespace gm::GameServices
