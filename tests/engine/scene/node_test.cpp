/*
 * Checks when nodes and components are created, enabled, started and destroyed, and what
 * references, clones, parents and game time do meanwhile. Probes write "node.hook" lines into the
 * fixture's diary, and a test alternates between changing the tree, running frames and taking the
 * diary out. An expectation therefore lists just what happened since the diary was last taken,
 * which also shows whether a hook ran inside a call or waited for the frame.
 */
#include "support/engine_test.h"

namespace gm {
namespace {

using testing::ElementsAre;

// Writes its hooks into a shared diary, and can act in one of them.
struct Probe : Component {
    explicit Probe(std::vector<std::string>* diary) : Diary(diary) {}

    // The entry is written before Act runs, so whatever Act sets off appears after it in the
    // diary.
    void Note(const std::string& hook) {
        Diary->push_back(node().Name() + "." + hook);
        if (hook == ActsIn)
            Act();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppFocus(bool) override { Note("focus"); }
    void OnAppPause(bool) override { Note("pause"); }
    void OnPhysicsStep() override { ++Steps; }

    // Counted rather than noted, as is the physics step, to keep the diary down to the hooks that
    // mark a change.
    void OnFrame() override {
        ++FramesSeen;
        if (ActsIn == "frame")
            Act();
    }

    std::vector<std::string>* Diary;
    std::string ActsIn;
    Action<> Act;
    Ref<Node> Friend;
    int FramesSeen = 0;
    int Steps = 0;
};

class NodeTest : public EngineTest {
protected:
    Probe& AddProbe(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>(&_diary); }
    // Empties the diary as it returns it; a bare call throws away what has been noted so far.
    std::vector<std::string> Diary() { return std::exchange(_diary, {}); }

    Node& _root = Node::Create("root");

private:
    std::vector<std::string> _diary;
};

TEST_F(NodeTest, ScenesLoadedTogetherWakeTogetherAtTheEndOfTheFrame) {
    Scenes::Register("level", [&](Node& scene) { AddProbe(scene, "a"); });
    Scenes::Register("hud", [&](Node& scene) {
        AddProbe(scene, "b");
        // The lower order puts this probe's create and enable ahead of the others' create, though
        // it is added last. Probes of equal order are all created before the first of them is
        // enabled.
        AddProbe(scene, "early").SetOrder(-1);
    });
    Scenes::Load("level");
    Scenes::Load("hud", LoadMode::Additive);
    // Load merely queues the work, and the scene is built when the frame ends.
    EXPECT_FALSE(Scenes::IsLoaded("level"));

    RunFrames();
    EXPECT_THAT(Diary(), ElementsAre("early.create", "early.enable", "a.create", "b.create", "a.enable", "b.enable",
                                     "early.start", "a.start", "b.start"));
    Scenes::Unload("hud");
    RunFrames();
    EXPECT_THAT(Diary(), ElementsAre("b.disable", "early.disable", "b.destroy", "early.destroy"));
    EXPECT_TRUE(FindNode("a"));
}

TEST_F(NodeTest, ActivationRunsHooksAtOnceButStartsOnlyOnce) {
    _root.SetActive(false);
    Probe& probe = AddProbe(_root, "a");
    RunFrames();
    EXPECT_THAT(Diary(), ElementsAre());

    _root.SetActive(true);
    EXPECT_THAT(Diary(), ElementsAre("a.create", "a.enable"));
    RunFrames();
    probe.SetEnabled(false);
    RunFrames();
    probe.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(Diary(), ElementsAre("a.start", "a.disable", "a.enable"));
    // One frame before it was disabled and one after it was enabled again; the frame in between
    // does not count.
    EXPECT_EQ(probe.FramesSeen, 2);
}

TEST_F(NodeTest, ANodeThatHidesItselfOnCreationIsNeverEnabled) {
    _root.AddChild("panel", [&](Node& panel) {
        Probe& probe = AddProbe(panel, "a");
        // Setting this after AddProbe is early enough, because hooks wait until the function that
        // builds the panel has returned.
        probe.ActsIn = "create";
        probe.Act = [&panel] { panel.SetActive(false); };
        AddProbe(panel, "b");
    });
    RunFrames();
    // The panel went inactive during a's creation, so a is not enabled and b is not even created.
    EXPECT_THAT(Diary(), ElementsAre("a.create"));
}

TEST_F(NodeTest, ReferencesEmptyWhenTheFrameEndsAndThrowIntoTheLog) {
    const Ref<Probe> victim = AddProbe(_root, "victim");
    Probe& reader = AddProbe(_root, "reader");
    reader.ActsIn = "frame";
    // In the first frame the victim is still there and this succeeds. In the second the reference
    // is empty, and using it throws.
    reader.Act = [&] { victim->FramesSeen = 0; };

    victim->node().Destroy();
    EXPECT_TRUE(victim);
    RunFrames();
    // A reference that knew just the slot would now point at this newcomer, so the old one must
    // stay empty.
    const Ref<Probe> successor = AddProbe(_root, "takes the freed slot");
    EXPECT_FALSE(victim);

    RunFrames();
    ExpectError("null reference");
    EXPECT_EQ(successor->FramesSeen, 1) << "the frame goes on after a slip";
}

// Two large scenes are never held at once: the map's planet and a level's scenery are tens of MiB each.
TEST_F(NodeTest, ASingleLoadFreesTheScenesItReplacesBeforeItBuilds) {
    struct Held : Component {
        explicit Held(std::vector<std::string>& diary) : Diary(diary) {}
        // The destructor, unlike OnDestroy, shows that the memory has really been given back.
        ~Held() override { Diary.push_back("old freed"); }
        std::vector<std::string>& Diary;
    };
    std::vector<std::string> diary;
    Scenes::Register("old", [&](Node& scene) { scene.AddChild("held").Add<Held>(diary); });
    Scenes::Register("new", [&](Node&) { diary.push_back("new built"); });
    Scenes::Load("old");
    RunFrames();
    Scenes::Load("new");
    RunFrames();
    EXPECT_THAT(diary, ElementsAre("old freed", "new built"));
}

TEST_F(NodeTest, HooksMaySpawnAndDestroyDuringATearDown) {
    Probe& first = AddProbe(_root, "first");
    const Ref<Node> second = AddProbe(_root, "second").node();
    const Ref<Node> keeper = AddProbe(_root, "keeper").node();
    // Takes it out of reach of both the scene load and the destruction of _root, under which it
    // was added.
    keeper->MakePersistent();
    Ref<Node> spawned;
    first.ActsIn = "destroy";
    // Runs in the middle of the scene's tear-down: it destroys a sibling that is still due, adds a
    // node to the dying scene and destroys the root already being torn down.
    first.Act = [&] {
        second->DestroyNow();
        spawned = Node::Create("late");
        _root.DestroyNow();
    };

    Scenes::Register("next", [](Node&) {});
    Scenes::Load("next");
    RunFrames();
    EXPECT_FALSE(second || spawned);
    EXPECT_TRUE(keeper);
    // Two ways lead to its destruction, the call above and the tear-down, but the hook may run
    // just once.
    EXPECT_THAT(Diary(), testing::Contains("second.destroy").Times(1));
}

TEST_F(NodeTest, ACloneIsAFreshBuildThatPointsIntoItself) {
    // The clone runs this function again, so Friend is the clone's own jaw and FramesSeen starts
    // from 0, not 99. Position, layer and the inactive state are carried over from the original.
    Node& original = _root.AddChild("car", [&](Node& car) { AddProbe(car, "brain").Friend = car.AddChild("jaw"); });
    original.SetPosition({1, 2, 3});
    original.SetLayer(9);
    original.GetInChildren<Probe>()->FramesSeen = 99;
    original.SetActive(false);
    Diary();

    Node& clone = Clone(original);
    const Ref<Probe> brain = clone.GetInChildren<Probe>();
    EXPECT_EQ(brain->Friend, clone.FindChild("jaw"));
    EXPECT_EQ(brain->FramesSeen, 0);
    EXPECT_EQ(clone.Layer(), 9);
    EXPECT_TRUE(IsNear(clone.Position(), {1, 2, 3}));
    EXPECT_THAT(Diary(), ElementsAre()) << "the clone of an inactive node sleeps too";
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPose) {
    _root.SetPose({5, 0, 0}, Quat::Euler(0, 90, 0));
    _root.SetLocalScale(2);
    Node& node = Node::Create("loose");
    node.SetPose({5, 0, 4}, Quat::Euler(10, 20, 30));

    node.SetParent(_root);
    // The node is 4 units along world z from the root. Undoing the root's quarter turn makes that
    // -4 along x, and undoing its scale of 2 makes it -2.
    EXPECT_TRUE(IsNear(node.LocalPosition(), {-2, 0, 0}));
    EXPECT_TRUE(IsNear(node.Euler(), {10, 20, 30}));
    EXPECT_TRUE(IsNear(node.WorldScale(), Vec3::One));
    // Forward is the root's own, which the turn points along world x. The step is not scaled, so
    // the child moves by 1 and not by 2.
    _root.Translate(Vec3::Forward);
    EXPECT_TRUE(IsNear(node.Position(), {6, 0, 4}));

    _root.SetParent(node);
    ExpectError("below itself");
}

TEST_F(NodeTest, PhysicsStepsFollowGameTimeAndFramesDoNot) {
    Probe& probe = AddProbe(_root, "a");
    RunFrames(60);
    // 60 frames are one second, which holds 50 steps of 0.02 seconds.
    EXPECT_EQ(probe.Steps, 50);
    Time::SetScale(0);
    RunFrames(60);
    Time::SetScale(0.5f);
    Time::SetPhysicsStep(0.01f);
    RunFrames(60);
    // Stopped time added no steps. At half speed 60 frames are 0.5 seconds of game time, which at
    // 0.01 seconds a step gives 50 more.
    EXPECT_EQ(probe.Steps, 100);
    EXPECT_EQ(probe.FramesSeen, 180);

    Diary();
    engine().SetPaused(true);
    EXPECT_THAT(Diary(), ElementsAre("a.focus", "a.pause"));
}

} // namespace
} // namespace gm
