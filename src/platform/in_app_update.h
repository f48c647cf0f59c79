#pragma once

#include "engine/core/event.h"

// The store's updating of the game while it runs.
namespace gm::InAppUpdate {

struct Callbacks {
    Action<> OnAvailable;
    Action<> OnDownloaded;
};

void Init(Callbacks callbacks);
void StartUpdate();
void CompleteUpdate();

} // namespace gm::InAppUpdate
