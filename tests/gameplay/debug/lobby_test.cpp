/*
 * Starts the game in the developers' lobby and follows its buttons into levels, into a scene
 * picked from a list and to the page of switches. The constructor launches the game and looks up
 * the lobby's controller. After a visit to another scene the lobby is loaded again and the
 * controller looked up anew, since the earlier one went with its scene.
 */
#include "gameplay/debug/debug_test.h"

#include "app/launch.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "gameplay/debug/lobby_controller.h"
#include "gameplay/debug/modal_window.h"

namespace gm {

using Zephran::DebugModule::DebugFacade;
using Zephran::DebugModule::ModalWindow;
namespace {

// As `grindmaw --scene Lobby` starts.
class Lobby : public DebugTest {
protected:
    Lobby() {
        LaunchGame({.Scene = "Lobby"});
        RunFrames(2);
        lobby = FindComponent<Lobby_Controller>();
    }

    void BackToTheLobby() {
        Scenes::Load("Lobby");
        RunFrames(2);
        lobby = FindComponent<Lobby_Controller>();
    }

    Ref<Lobby_Controller> lobby;
};

TEST_F(Lobby, ItShowsTheVersionAndBindsTheCheatsToThePanel) {
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->Version->Text(), "Version: " + *Game::Version);
    OpenLock();
    // The panel's custom action is called without opening the panel. A dialog host appears only if
    // starting in the lobby has bound the cheat window to that action.
    DebugFacade::instance().OnCustom();
    RunFrames();
    EXPECT_TRUE(ModalWindow::Exists());
}

TEST_F(Lobby, ItOpensALevelEitherWayAndAnyScene) {
    TapButton("1_2");
    ASSERT_TRUE(RunUntilScene("1_2"));
    RunFrames(120);
    EXPECT_TRUE(Scenes::IsLoaded("HUD_v1"));

    BackToTheLobby();
    TapButton("1_3 direct");
    RunFrames(120); // through the level's set-up
    // Entered directly, the level must still end up with its system scene and HUD loaded beside
    // it, and with the game's state on Level.
    EXPECT_TRUE(Scenes::IsLoaded("1_3"));
    EXPECT_TRUE(Scenes::IsLoaded("Level_System"));
    EXPECT_TRUE(Scenes::IsLoaded("HUD_v1"));
    EXPECT_EQ(*Game::currentState, Game::GameState::Level);

    BackToTheLobby();
    TapButton("SCENES");
    TapButton("Window_TEST");
    EXPECT_TRUE(RunUntilScene("Window_TEST"));
}

TEST_F(Lobby, ItsPagesShowOneAtATimeAndItsSwitchesReachTheGame) {
    TapButton("SWITCHES");
    // Pages are counted from 0 here: the switches are at index 2, and the pages at other indices
    // must be off.
    for (int page = 0; page < std::ssize(lobby->Panels); ++page)
        EXPECT_EQ(lobby->Panels[page]->IsActiveSelf(), page == 2);
    TapButton("2"); // the first row, the turbo
    EXPECT_EQ(Game::Instance().CurrentTurbo, 2);
    // Zero asks for no page: it closes the open one and does not bring up the page at index 0.
    lobby->Panel(0);
    for (const Ref<Node>& page : lobby->Panels)
        EXPECT_FALSE(page->IsActiveSelf());
}

} // namespace
} // namespace gm
