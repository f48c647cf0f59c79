/*
 * Checks which component a scene singleton hands out as components are added, hidden, destroyed or
 * replaced along with their scene. Being found depends on the component existing, not on its node
 * being active. Controller is silent when there is none, while Pane logs an error of its own
 * naming.
 */
#include "engine/scene/scene_singleton.h"
#include "support/engine_test.h"

namespace gm {
namespace {

struct Controller : SceneSingleton<Controller> {};

struct Pane : SceneSingleton<Pane> {
    // Declaring this is what makes Instance log when it finds nothing.
    static constexpr std::string_view kMissingError = "no pane";
};

using SceneSingletonTest = EngineTest;

TEST_F(SceneSingletonTest, IsFoundFromItsAddingUntilItsDestruction) {
    EXPECT_EQ(Controller::Instance(), nullptr);
    Node& hidden = Node::Create("hidden");
    hidden.SetActive(false);
    Controller& controller = hidden.Add<Controller>(); // a window that starts shut is still the scene's
    EXPECT_EQ(Controller::Instance(), &controller);

    hidden.Destroy();
    EXPECT_EQ(Controller::Instance(), &controller) << "it stays until the frame ends";
    // Destroy takes effect at the end of the frame, unlike DestroyNow, which the next test relies
    // on to see the older one at once.
    RunFrames(1);
    EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST_F(SceneSingletonTest, TheNewerOfTwoIsGivenAndTheOlderOnceItHasGone) {
    Controller& older = Node::Create("older").Add<Controller>();
    Controller& newer = Node::Create("newer").Add<Controller>();
    EXPECT_EQ(Controller::Instance(), &newer);

    newer.node().DestroyNow();
    EXPECT_EQ(Controller::Instance(), &older);
}

TEST_F(SceneSingletonTest, GoesWithItsSceneAndComesWithTheNext) {
    // Both scenes give the node the same name, so the scene's name is what tells the two
    // controllers apart.
    Scenes::Register("first", [](Node& scene) { scene.AddChild("rules").Add<Controller>(); });
    Scenes::Register("second", [](Node& scene) { scene.AddChild("rules").Add<Controller>(); });
    Scenes::Load("first");
    RunFrames(1);
    const Ref<Controller> first = Controller::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->node().SceneName(), "first");

    Scenes::Load("second");
    RunFrames(1);
    // The reference emptied with the first scene, so the instance below is not a survivor of it.
    EXPECT_FALSE(first);
    ASSERT_TRUE(Controller::Instance());
    EXPECT_EQ(Controller::Instance()->node().SceneName(), "second");
}

TEST_F(SceneSingletonTest, LogsTheErrorItNamesEachTimeThereIsNoneUnlessAskedIfThereIsAny) {
    EXPECT_EQ(Pane::IfAny(), nullptr); // an unexpected error fails the test
    EXPECT_EQ(Pane::Instance(), nullptr);
    ExpectError("no pane");
    Pane& pane = Node::Create("pane").Add<Pane>();
    EXPECT_EQ(Pane::Instance(), &pane);
    EXPECT_EQ(Pane::IfAny(), &pane);

    pane.node().SetActive(false);
    EXPECT_EQ(Pane::IfAny(), &pane);
    // Hidden components count unless the caller leaves them out.
    EXPECT_EQ(Pane::IfAny(Include::ActiveOnly), nullptr);
}

} // namespace
} // namespace gm
