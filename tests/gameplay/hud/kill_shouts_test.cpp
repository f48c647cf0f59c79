/*
 * Plays out timed enemy deaths in a level and checks which kill shouts the HUD brings up, and in
 * what order. The helper starts a level for each list of times, reports the deaths as they fall
 * due and watches the shouts' common parent frame by frame.
 */
#include "gameplay/hud/double_kill_controller.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_shauts.h"
#include "support/level_test.h"

namespace gm {
namespace {

using testing::ElementsAreArray;

class KillShoutsTest : public LevelTest {
protected:
    // The shouts that come up, in turn, for deaths at these seconds of play.
    std::vector<std::string> ShoutsFor(const std::vector<float>& deaths) {
        StartLevel();
        const HUD_Shauts& shouts = *level().HUD->HUD->Shauts;
        const Node& spot = *shouts.Text_X2->Parent();
        std::vector<std::string> seen;
        bool wasShown = false;
        size_t next = 0;
        for (float time = 0; time < deaths.back() + 6; time += 1 / 60.f) {
            // Reports every death now due, so two at the same second both come before the next
            // frame.
            for (; next < deaths.size() && deaths[next] <= time; ++next)
                level().DoubleKill->EnemyDeath();
            RunFrames();
            const bool isShown = spot.IsActive();
            // Only the change from hidden to shown counts, so a shout that stays up for many
            // frames is listed once.
            if (isShown && !wasShown)
                seen.push_back(shouts.Text_X2->IsActiveSelf()   ? "x2"
                               : shouts.Text_X3->IsActiveSelf() ? "x3"
                                                                : "maniac");
            wasShown = isShown;
        }
        return seen;
    }
};

TEST_F(KillShoutsTest, DeathsCloseTogetherMakeOneShoutOfTheirCount) {
    // The gap is reckoned from the latest death: 0, 2.9 and 5.8 get as far as x3, while a gap of
    // 3.1 starts the count again. A fifth death repeats the fourth's shout.
    const struct {
        std::vector<float> Deaths;
        std::vector<std::string> Shouts;
    } cases[] = {
        {{0, 0}, {"x2"}}, {{0, 0.02f}, {"x2"}},      {{0, 2.9f, 5.8f}, {"x2", "x3"}},
        {{0, 3.1f}, {}},  {{0, 3.1f, 3.3f}, {"x2"}}, {{0, 0.5f, 1, 1.5f, 2}, {"x2", "x3", "maniac", "maniac"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.Deaths));
        EXPECT_THAT(ShoutsFor(each.Deaths), ElementsAreArray(each.Shouts));
    }
}

} // namespace
} // namespace gm
