/*
 * Runs a review in two steps, the request and then the prompt, each answered through a callback in
 * a later frame. The fault switch bears on the request alone.
 */
#include "platform/review.h"

#include "platform/cards.h"
#include "platform/later.h"

namespace gm::Review {

namespace {

platform::FaultSwitch g_faults;

} // namespace

std::string_view NameOf(ErrorCode code) {
    constexpr std::string_view kNames[] = {"NoError", "NoPromptToShow", "RequestFailed"};
    // The names are indexed by the enum's value, so they must keep the order of ErrorCode.
    return kNames[static_cast<int>(code)];
}

void RequestReviewFlow(Action<ErrorCode, ReviewInfo> onAnswer) {
    const ErrorCode code = g_faults.IsFailing() ? ErrorCode::RequestFailed : ErrorCode::NoError;
    platform::Later([onAnswer = std::move(onAnswer), code] {
        if (onAnswer)
            onAnswer(code, {});
    });
}

platform::FaultSwitch& Faults() {
    return g_faults;
}

void LaunchReviewFlow(ReviewInfo, Action<ErrorCode> onEnded) {
    const Ref<ClosingCard> prompt = ShowCard<ClosingCard>(cards::kRateUs);
    // Both outcomes go through this, so the caller is not called back from within its own call,
    // even when there is no prompt.
    const auto answer = [onEnded](ErrorCode code) {
        platform::Later([onEnded, code] {
            if (onEnded)
                onEnded(code);
        });
    };
    if (!prompt)
        return answer(ErrorCode::NoPromptToShow);
    // Confirmed or dismissed, the answer is NoError: the caller is not told which.
    prompt->Open([answer](bool) { answer(ErrorCode::NoError); });
}

} // namespace gm::Review
