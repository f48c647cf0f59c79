/*
 * Shows the rate-us prompt through the game's wrapper and checks every way out that is tested
 * here. One test answers it with either button; the other makes the review request fail, then
 * takes the prompt's template away, and counts the log line each failure leaves.
 */
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "gameplay/services/log_count.h"
#include "gameplay/services/wrapper_for_new_android_rate_us.h"
#include "platform/cards.h"
#include "platform/review.h"
#include "support/game_test.h"

namespace gm {
namespace {

TEST_F(GameTest, TheRateUsPromptAsksAndGoesWithEitherAnswer) {
    for (const bool rates : {false, true}) {
        SCOPED_TRACE(rates);
        WrapperForNewAndroidRateUs::instance().Show();
        RunFrames(3);
        const Ref<ClosingCard> prompt = FindNode("UI_RateUs")->Get<ClosingCard>();
        (rates ? prompt->Confirm : prompt->Close)->Click();
        RunFrames(3);
        EXPECT_FALSE(FindNode("UI_RateUs"));
    }
}

TEST_F(GameTest, AReviewThatFailsEndsWithItsErrorLogged) {
    Review::Faults().Fail();
    const LogCount refused("RequestFailed");
    WrapperForNewAndroidRateUs::instance().Show();
    RunFrames(4);
    EXPECT_EQ(refused.Count(), 1);
    EXPECT_FALSE(FindNode("UI_RateUs"));

    // The fault is lifted first, so that the second failure can only come from the template, now
    // registered as null.
    Review::Faults().Fail(false);
    Templates::Register(cards::kRateUs, nullptr);
    const LogCount noPrompt("NoPromptToShow");
    WrapperForNewAndroidRateUs::instance().Show();
    RunFrames(4);
    EXPECT_EQ(noPrompt.Count(), 1);
}

} // namespace
} // namespace gm
