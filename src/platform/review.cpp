#include "platform/review.h"

#include "platform/cards.h"
#include "platform/later.h"

namespace gm::Review {

std::string_view NameOf(ErrorCode code) {
    return code == ErrorCode::NoError ? "NoError" : "NoPromptToShow";
}

void RequestReviewFlow(Action<ErrorCode, ReviewInfo> onAnswer) {
    platform::Later([onAnswer = std::move(onAnswer)] {
        if (onAnswer)
            onAnswer(ErrorCode::NoError, {});
    });
}

void LaunchReviewFlow(ReviewInfo, Action<ErrorCode> onEnded) {
    const Ref<ClosingCard> prompt = ShowCard<ClosingCard>(cards::kRateUs);
    const auto answer = [onEnded](ErrorCode code) {
        platform::Later([onEnded, code] {
            if (onEnded)
                onEnded(code);
        });
    };
    if (!prompt)
        return answer(ErrorCode::NoPromptToShow);
    prompt->Open([answer](bool) { answer(ErrorCode::NoError); });
}

} // namespace gm::Review
