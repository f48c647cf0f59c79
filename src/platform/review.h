#pragma once

#include "engine/core/event.h"
#include "platform/later.h"

#include <string_view>

// The in-app review. The local one asks with the game's own rate-us prompt, and keeps no rating: there is nothing to do
// with one.
namespace gm::Review {

enum class ErrorCode { NoError, NoPromptToShow, RequestFailed };
std::string_view NameOf(ErrorCode code);

struct ReviewInfo {};

void RequestReviewFlow(Action<ErrorCode, ReviewInfo> onAnswer);
// Answers when the prompt has gone.
void LaunchReviewFlow(ReviewInfo info, Action<ErrorCode> onEnded);

// A failing service refuses every request.
platform::FaultSwitch& Faults();

} // namespace gm::Review
