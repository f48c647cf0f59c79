// The map's tutorial hints stand beside the control that their step waits for, wherever the map's layout puts it.

#include "content/panels/tutorial/hint_placer.h"
#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/widget.h"
#include "gameplay/map/map_test.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"

namespace gm {
namespace {

class HintPlacement : public MapTest {
protected:
    // The card of the hint part on screen.
    static Rect CardShown() {
        const Ref<HintPlacer> placer = FindComponent<HintPlacer>();
        const int part = placer->State->StateAnimator->GetInt("part");
        return placer->Cards.at(static_cast<std::size_t>(part)).Plate->ScreenRect();
    }

    // A few pixels apart, with the card's middle level with the control (beside it) or over it (above or below).
    static void ExpectBeside(Rect card, Rect control, const char* what) {
        const float gapX = std::max(card.Min.x - control.Max.x, control.Min.x - card.Max.x);
        const float gapY = std::max(card.Min.y - control.Max.y, control.Min.y - card.Max.y);
        EXPECT_LT(std::max(gapX, gapY), 40) << what << ": the card is far from it";
        const bool isBeside = gapX > gapY;
        const float middle = isBeside ? card.Center().y : card.Center().x;
        const float from = isBeside ? control.Min.y : control.Min.x, to = isBeside ? control.Max.y : control.Max.x;
        EXPECT_TRUE(middle > from && middle < to) << what << ": the card is off to one side of it";
    }
};

TEST_F(HintPlacement, TheDailyBonusStepsPointAtTheirButtons) {
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = 7;
    OpenMap();
    const Rect daily = ui().node().FindDescendant("DAILY_open")->Get<Widget>()->ScreenRect();
    ExpectBeside(CardShown(), daily, "the daily button");
    person.Tap("DAILY_open");
    RunSeconds(1);
    const Rect firstDay = ui().DailyBonus->UI_ItemDailyBonuses.front()->Btn->node().Get<Widget>()->ScreenRect();
    ExpectBeside(CardShown(), firstDay, "the first day");
}

} // namespace
} // namespace gm
