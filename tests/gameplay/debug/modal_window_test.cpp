/*
 * Exercises the host that keeps one dialog up and the others in a queue: closing the active one
 * brings up the next in the order asked, and -1 means that none is up. The fixture holds the host
 * by reference, which is good only as long as the scene the host lives in. The test that changes
 * scenes therefore asks for the instance again.
 */
#include "gameplay/debug/debug_test.h"

#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "gameplay/debug/modal_window.h"

namespace gm {

using Zephran::DebugModule::ButtonInfo;
using Zephran::DebugModule::ModalWindow;
namespace {

class Dialogs : public DebugTest {
protected:
    // A dialog with one button, which notes its press.
    int Ask(const std::string& question) {
        // The question is captured by value, because the action runs on a later tap, when the
        // parameter may be gone.
        const ButtonInfo answer{question + "!", [this, question] { pressed.push_back(question); }};
        return host.Show(question, std::span(&answer, 1));
    }

    bool IsUp(int id) const { return host.ActiveWindow() == id && host.DialogNode(id)->IsActive(); }

    ModalWindow& host = ModalWindow::instance();
    std::vector<std::string> pressed;
};

TEST_F(Dialogs, OneIsUpAtATimeAndTheOthersComeUpInTheOrderAsked) {
    const int a = Ask("A"), b = Ask("B"), c = Ask("C");
    RunFrames();
    EXPECT_TRUE(IsUp(a));
    EXPECT_EQ(host.Queue(), (std::vector{b, c}));

    TapButton("A!");
    EXPECT_EQ(pressed, std::vector<std::string>{"A"});
    EXPECT_TRUE(IsUp(b));

    host.Show(c, false); // only waiting: it leaves the queue, and nothing else changes
    EXPECT_TRUE(IsUp(b));
    EXPECT_EQ(host.Queue(), std::vector{b});

    // A press on the dimmed background closes the dialog without its action.
    Input::InjectTap({5, 5});
    RunFrames(3);
    // C was taken out of the queue above, so closing B leaves nothing to come up, and the overlay
    // goes too.
    EXPECT_EQ(host.ActiveWindow(), -1);
    EXPECT_FALSE(host.Overlay()->IsActive());
    EXPECT_TRUE(host.Queue().empty());
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(Dialogs, AskingForTheOneThatIsUpQueuesACopyThatItsClosingDrops) {
    const int a = Ask("A");
    // The dialog stays up while its own ID also waits in the queue. Closing it must drop that
    // copy, or A would come straight back.
    host.Show(a, true);
    EXPECT_EQ(host.Queue(), std::vector{a});
    host.Show(a, false);
    EXPECT_EQ(host.ActiveWindow(), -1);
    EXPECT_TRUE(host.Queue().empty());
}

TEST_F(Dialogs, TheGridCountIsClampedAndOnlyAVisibleDialogHasOne) {
    const int a = Ask("A"), b = Ask("B");
    const auto grid = [&](int id) { return host.DialogNode(id)->GetInChildren<GridLayout>(Include::Inactive); };
    const int before = grid(b)->FixedCount();
    host.SetDialogLinesCount(b, 3); // still waiting
    EXPECT_EQ(grid(b)->FixedCount(), before);
    // Each pair holds the count asked for and the count set: 0 is raised to 1, 12 is lowered to 9,
    // and 4 lies between and is kept.
    for (const auto& [asked, set] : {std::pair{0, 1}, {12, 9}, {4, 4}}) {
        host.SetDialogLinesCount(a, asked);
        EXPECT_EQ(grid(a)->FixedCount(), set) << asked;
    }
}

TEST_F(Dialogs, TheHostGoesWithItsSceneAndANewOneCountsAgain) {
    const int a = Ask("A");
    Scenes::Register("Next", [](Node&) {});
    Scenes::Load("Next");
    RunFrames();
    EXPECT_FALSE(ModalWindow::Exists());
    EXPECT_FALSE(ModalWindow::instance().HasWindow(a));
    // A new host numbers its dialogs from 1 again, so an ID kept across a scene change can come to
    // name a different dialog.
    EXPECT_EQ(ModalWindow::instance().CreateDialogBox("again", {}), 1);
    EXPECT_FALSE(ModalWindow::instance().DestroyDialog(7));
    ExpectError("Can't find dialog ID: 7");
}

} // namespace
} // namespace gm
