/*
 * Queues pickup notices straight on the HUD and checks the words that come up, one notice after
 * another, as frames run. The watching helper remembers between calls whether a notice was up, so
 * a test can look at one stretch of time and carry on with the next.
 */
#include "engine/ui/label.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_picking_boosters.h"
#include "support/level_test.h"

namespace gm {
namespace {

using Type = CollectibleObject::Type;
using testing::ElementsAre;

class PickupNoticesTest : public LevelTest {
protected:
    // The words of each notice that comes up in the next `seconds`.
    std::vector<std::string> NoticesOver(float seconds) {
        const HUD_PickingBoosters& notices = *panel().PickingBoosters;
        const Node& plate = *notices.imgHP->Parent();
        std::vector<std::string> seen;
        for (float time = 0; time < seconds; time += 1 / 60.f) {
            RunFrames();
            const bool isShown = plate.IsActive();
            if (isShown && !_wasShown)
                seen.push_back(WordsOf(notices));
            _wasShown = isShown;
        }
        return seen;
    }

    static HUD_Controller& panel() { return *level().HUD->HUD; }

private:
    // Outlives each call of NoticesOver; otherwise a notice still up when one call ends would be
    // listed again by the next.
    bool _wasShown = false;

    // The first active line gives the words. Rubies have no text read here, so a fixed word stands
    // for them, and an empty string means that no line was on.
    static std::string WordsOf(const HUD_PickingBoosters& notices) {
        for (const auto& [line, text] : {std::pair{notices.imgHP, notices.textHP},
                                         {notices.imgTurbo, notices.textTurbo},
                                         {notices.imgBomb, notices.textBomb}}) {
            if (line->IsActiveSelf())
                return text->Text();
        }
        return notices.imgRubies->IsActiveSelf() ? "ruby" : "";
    }
};

TEST_F(PickupNoticesTest, PickupsTakeTurnsAndCountTheirBombs) {
    StartLevel();
    HUD_PickingBoosters& notices = *panel().PickingBoosters;
    notices.AddPickingCollectibleToShowList(Type::Bomb, 1);
    notices.AddPickingCollectibleToShowList(Type::Bomb, 3);
    notices.AddPickingCollectibleToShowList(Type::HP, 2);
    notices.AddPickingCollectibleToShowList(Type::Ruby, 1);
    // The ruby was queued fourth, so it must not show within the first 3.2 s but has to come up in
    // the 1.2 s after.
    EXPECT_THAT(NoticesOver(3.2f), ElementsAre("+1 BOMB", "+3 BOMBS", "+2 HEALTH"));
    EXPECT_THAT(NoticesOver(1.2f), ElementsAre("ruby"));
}

TEST_F(PickupNoticesTest, AWinDropsTheNoticesStillWaiting) {
    StartLevel();
    HUD_PickingBoosters& notices = *panel().PickingBoosters;
    notices.AddPickingCollectibleToShowList(Type::Turbo, 5);
    notices.AddPickingCollectibleToShowList(Type::HP, 1);
    // Half a second brings up the first notice only, which leaves the health one waiting when Stop
    // is called. The bomb is added after Stop and must not show either.
    EXPECT_THAT(NoticesOver(0.5f), ElementsAre("+5 TURBO"));
    notices.Stop();
    notices.AddPickingCollectibleToShowList(Type::Bomb, 1);
    EXPECT_THAT(NoticesOver(3), ElementsAre());
}

} // namespace
} // namespace gm
