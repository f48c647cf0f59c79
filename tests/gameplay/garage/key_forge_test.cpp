// The silver-key forge: paid once, cut short by its button, and finished across a restart of the game.

#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/forge_key_controller.h"
#include "gameplay/save/progress_game.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {
namespace {

class KeyForge : public SavedGameTest {
protected:
    // Waits until a category has opened and no change of category is under way before tapping
    // GIFTS, then gives the panel a second to settle.
    void OpenGifts() {
        Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
        ASSERT_TRUE(RunUntil([] {
            const Ref<Garage_Controller> garage = Garage_Controller::Instance();
            return garage && garage->LastOpennedCategory != CategrEnum::Types::none &&
                   !garage->UI->IsChangingCategory();
        }));
        Player(*this).Tap("categories/GIFTS");
        RunSeconds(1);
    }
    // Dereferences the search result unchecked, so call it only once OpenGifts has loaded the
    // garage.
    static ForgeKeyController& forge() { return *FindComponent<ForgeKeyController>(); }
    static int Price() { return GameConstants::instance().ForgeSilverKeyPrice; }

    Player person{*this};
};

TEST_F(KeyForge, AKeyForgedBeforeARestartIsTakenAfterIt) {
    // The 5 over the price is what must remain, which shows that the forge was paid exactly once.
    Progress::game().Currency = Price() + 5;
    OpenGifts();
    person.Tap("FORGE");
    RunSeconds(0.5f);
    EXPECT_EQ(Progress::game().Currency, 5);
    EXPECT_TRUE(Progress::game().IsForgingSilverKey);
    EXPECT_FALSE(person.CanPress("FORGE")) << "the timer covers the forge button";

    RestartGame(TimeSpan::FromMinutes(5));
    // Counted after the restart, so a key granted by the loading itself would not show up in the
    // difference checked below.
    const int keys = Progress::game().SilverKeys;
    OpenGifts();
    RunSeconds(0.5f);
    person.Tap("TAKE");
    RunSeconds(0.3f);
    EXPECT_EQ(Progress::game().SilverKeys, keys + 1);
    EXPECT_TRUE(person.CanPress("FORGE")) << "the offer is back";
}

TEST_F(KeyForge, ASecondPressDuringAForgeNeitherPaysNorRestartsIt) {
    // Enough for two forges: a second payment would go through and leave 0 instead of one price.
    Progress::game().Currency = Price() * 2;
    OpenGifts();
    // Called directly because the timer covers the button during a forge, so a second tap could
    // not reach it.
    forge().ForgeKeyPress();
    const DateTime end = Progress::game().Time_EndForgeKey;
    // Lets the clock move on, so that a restarted forge would get a different end time.
    RunSeconds(1);
    forge().ForgeKeyPress();
    EXPECT_EQ(Progress::game().Currency, Price());
    EXPECT_EQ(Progress::game().Time_EndForgeKey, end);
}

TEST_F(KeyForge, EachSpeedUpPressCutsTheWaitWithoutAVideo) {
    Progress::game().Currency = Price();
    OpenGifts();
    person.Tap("FORGE");
    RunSeconds(5);
    person.Tap("SPEED UP");
    RunSeconds(0.2f);
    EXPECT_TRUE(Progress::game().IsForgingSilverKey) << "40 s less 5 s gone and a 20 s cut";
    // About 15 s are left (40 - 5 - 20), less than another 20 s cut, so this press finishes the
    // forge.
    person.Tap("SPEED UP");
    RunSeconds(0.2f);
    EXPECT_TRUE(Progress::game().IsForgedSilverKey);
    EXPECT_TRUE(person.CanPress("TAKE"));
}

TEST(KeyForgeText, TheTimeLeftIsWrittenInItsTwoLargestUnits) {
    struct Case {
        TimeSpan Left;
        const char* Text;
        float Next;
    };
    // 26.5 hours is one day and 2.5 hours, and the half hour is dropped; 3599 s is 59 * 60 + 59.
    // Each unit is followed by a space, the last one too.
    const Case cases[] = {
        {TimeSpan::FromHours(26.5), "1d 2h ", 3600},
        {TimeSpan::FromSeconds(3599), "59m 59s ", 1},
        {TimeSpan::FromSeconds(40), "40s ", 0},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a call that leaves the output unset fails.
        float next = -1;
        EXPECT_EQ(ForgeKeyController::TimeLeftText(c.Left, next), c.Text);
        EXPECT_EQ(next, c.Next) << c.Text;
    }
}

} // namespace
} // namespace gm
