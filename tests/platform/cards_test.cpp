/*
 * Stacks two cards over a screen that listens for the back key, and checks that each press closes
 * one card, newest first, and reaches the screen only when no card is left.
 */
#include "engine/input/input.h"
#include "lab/driver/player.h"
#include "platform/cards.h"
#include "support/game_test.h"

namespace gm {
namespace {

// Hears the back key as the screen beneath the cards would.
class Beneath : public Component {
public:
    int Heard = 0;

private:
    // Adds 1 for a frame in which the release is visible here and 0 otherwise, so a press taken by
    // a card leaves the count alone.
    void OnFrame() override { Heard += Input::BackReleased(); }
};

TEST_F(GameTest, TheBackKeyClosesTheNewestCardAndGoesNoFurther) {
    const Ref<Beneath> screen = Node::Create("screen").Add<Beneath>();
    const Ref<ClosingCard> older = ShowCard<ClosingCard>(cards::kAchievements);
    const Ref<ClosingCard> newer = ShowCard<ClosingCard>(cards::kLeaderboards);
    ASSERT_TRUE(older && newer);
    Player person(*this);

    person.Back();
    RunFrames(2);
    EXPECT_FALSE(newer);
    EXPECT_TRUE(older);
    person.Back();
    RunFrames(2);
    EXPECT_FALSE(older);
    EXPECT_EQ(screen->Heard, 0) << "the cards took both presses";

    person.Back();
    RunFrames(2);
    EXPECT_EQ(screen->Heard, 1);
}

} // namespace
} // namespace gm
