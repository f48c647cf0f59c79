// What happens within one frame, and in which order.

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace gm {
namespace {

// Notes every step of the frame that it takes part in.
struct Witness : Component {
    // Has to be set before the first frame, because the hooks write through it unchecked.
    std::vector<std::string>* Diary = nullptr;
    std::string Seen = "nothing"; // what OnStart found, to tell set-up from start

    void OnStart() override { Diary->push_back("start:" + Seen); }
    void OnPhysicsStep() override { Diary->push_back("step"); }
    void OnFrame() override { Diary->push_back("frame"); }
    void OnLateFrame() override { Diary->push_back("late"); }
    void OnDestroy() override { Diary->push_back("destroy"); }

    // Waits before it writes, so nothing is noted inside StartRoutine itself. The loop has no end
    // of its own and stops with the node.
    Routine Watch(Wait wait, std::string name) {
        for (;;) {
            co_await wait;
            Diary->push_back(name);
        }
    }
};

class FrameTest : public EngineTest {
protected:
    std::vector<std::string> _diary;
};

TEST_F(FrameTest, StepsComeInTheirOrderAndStartsFollowTheCallersSetUp) {
    const std::vector<std::string> order = {"start:set up", "step",         "frame",   "routine", "animator",
                                            "late",         "end of frame", "destroy", "load"};
    Templates::Register("witness", [](Node& root) { root.Add<Witness>(); });
    Node& node = Templates::Load("witness").Instantiate();
    Witness& witness = *node.Get<Witness>();
    // This works because Instantiate leaves OnStart to the coming frame; run any earlier, it would
    // write through a null Diary.
    witness.Diary = &_diary;
    witness.Seen = "set up";
    witness.StartRoutine(witness.Watch(NextFrame(), "routine"));
    witness.StartRoutine(witness.Watch(EndOfFrame(), "end of frame"));
    // The state loops every 0.1 seconds, which is six frames, so its event comes up several times
    // within the 30 frames.
    node.Add<Animator>().AddState("idle").Lasting(0.1f).Loop().At(0.05f, [this] { _diary.push_back("animator"); });
    Scenes::Register("next", [this](Node&) { _diary.push_back("load"); });

    std::set<std::string> seen;
    for (int frame = 0; frame < 30; ++frame) {
        // Both are asked for before the last frame, load first, yet "destroy" has to be noted
        // ahead of "load".
        if (frame == 29) {
            Scenes::Load("next", LoadMode::Additive);
            node.Destroy();
        }
        _diary.clear();
        RunFrames();
        std::vector<size_t> ranks;
        // An unlisted entry such as "start:nothing" gets rank 9 and sorts last, to be caught by
        // the comparison after the loop. Equal ranks pass, so a frame may hold two physics steps.
        for (const std::string& entry : _diary)
            ranks.push_back(std::ranges::find(order, entry) - order.begin());
        EXPECT_TRUE(std::ranges::is_sorted(ranks)) << "frame " << frame << ": " << testing::PrintToString(_diary);
        seen.insert(_diary.begin(), _diary.end());
    }
    // Without this, a step that did not run at all would pass the order check.
    EXPECT_THAT(seen, testing::UnorderedElementsAreArray(order));
}

} // namespace
} // namespace gm
