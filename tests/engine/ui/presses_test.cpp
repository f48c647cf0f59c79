// A panel's buttons answer while the panel is on and not after. A panel that clears its buttons outright takes every
// press off them; one that lets go of its own only leaves the others that listen to the same button, a tutorial's
// hint for one.

#include "engine/ui/controls/presses.h"
#include "support/engine_test.h"

namespace gm {
namespace {

template <Presses::LetGo kLetGo>
class Switches : public Component {
public:
    Ref<Button> Left, Right, Missing;
    int Lefts = 0, Rights = 0;

    void PressLeft() { ++Lefts; }

private:
    void OnEnable() override {
        _presses.Listen(this,
                        {{Left, &Switches::PressLeft}, {Right, [this] { ++Rights; }}, {Missing, &Switches::PressLeft}});
    }
    void OnDisable() override { _presses.Clear(); }

    Presses _presses{kLetGo};
};

using PressesTest = EngineTest;

template <Presses::LetGo kLetGo>
void CheckSwitches(int othersHeardAfter) {
    Node& root = Node::Create("panel");
    root.SetActive(false);
    auto& panel = root.Add<Switches<kLetGo>>();
    panel.Left = root.AddChild("left").Add<Button>();
    panel.Right = root.AddChild("right").Add<Button>();
    int others = 0;
    panel.Left->OnClick.Add([&others] { ++others; });

    // Fired by hand, as a hidden button takes no click of the player's.
    const auto pressBoth = [&panel] {
        panel.Left->OnClick.Fire();
        panel.Right->OnClick.Fire();
    };
    for (int round = 0; round < 2; ++round) { // twice on, to show that a press is not added twice
        root.SetActive(true);
        pressBoth();
        root.SetActive(false);
        pressBoth();
    }
    EXPECT_EQ(panel.Lefts, 2);
    EXPECT_EQ(panel.Rights, 2);
    EXPECT_EQ(others, othersHeardAfter);
}

TEST_F(PressesTest, ButtonsAnswerOnlyWhileThePanelIsOnAndOthersKeepTheirsOnlyWhenItLetsGoOfItsOwn) {
    // Cleared outright, the others' press is gone after the first time off: heard once.
    CheckSwitches<Presses::LetGo::All>(1);
    // Its own only: the others' press is heard at each of the four clicks.
    CheckSwitches<Presses::LetGo::Own>(4);
}

} // namespace
} // namespace gm
