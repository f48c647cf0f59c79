#include "engine/ui/inspection.h"
#include "support/interface_test.h"

namespace gm {
namespace {

using InterfaceMotionTest = InterfaceTest;
using testing::ElementsAre;

TEST_F(InterfaceMotionTest, WidgetsFollowTheirAnimatorInAPauseAndResetWithIt) {
    Time::SetScale(0);
    const ui::Element slot = ui::Group(screen);
    ui::Value(slot, "buy").HiddenBy(slot, "is_LOCKED").HiddenBy(slot, "is_DONE");
    ui::Value(slot, "lock").ShownBy(slot, "is_LOCKED");
    Animator& animator = slot.Get<Animator>();
    EXPECT_THAT(VisibleTexts(), ElementsAre("buy"));

    animator.SetBool("is_LOCKED", true);
    RunSeconds(0.5f);
    EXPECT_THAT(VisibleTexts(), ElementsAre("lock"));

    slot.Hidden().node().SetActive(true);
    EXPECT_THAT(VisibleTexts(), ElementsAre("buy"));
    animator.SetBool("is_DONE", true);
    RunFrames();
    EXPECT_THAT(VisibleTexts(), ElementsAre());
}

} // namespace
} // namespace gm
