#pragma once

#include "engine/core/event.h"
#include "engine/storage/json.h"

#include <optional>
#include <string>

// The cross-promotion plug-in: full-screen cards of the maker's other games. It is ready only once both of its
// settings files have loaded: the video list, and the show rate ({"ShowRate": N}). After each close it has no video
// until it is told to Load the next.
namespace gm::CrossPromo {

void Init(const std::string& videoListAddress, const std::string& showRateAddress);

int ShowRate();
// The rate that a show-rate file gives: 0 when it names none, none when its number is no count of requests.
std::optional<int> ShowRateOf(const Json& settings);
bool IsReadyVideo();
void SetInterTrue();
void SetInterFalse();
void Load();
// Shows the ready video.
void Call();

// The plug-in's two notices, each with a text that means nothing to the game.
void SetReceiver(Action<std::string> onClosed, Action<std::string> onRewarded);

} // namespace gm::CrossPromo
