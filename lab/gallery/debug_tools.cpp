/*
 * Takes its pictures in one continuous run: the lobby's pages first, then the debug strip, then
 * the cheats. The steps share one lobby and one debug panel and each starts from what the last
 * left open, so their order matters.
 */
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "gameplay/debug/debug_facade.h"
#include "gameplay/debug/game_cheats.h"
#include "gameplay/debug/lobby_controller.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "lab/gallery/exhibit.h"

// The developers' tools: the lobby's pages, the debug strip with its meter and console, and the cheat window.
namespace gm::lab {

using Zephran::DebugModule::DebugFacade;
namespace {

void Photograph(Studio& studio, std::string_view name) {
    studio.Photograph(fmt::format("debug/{}", name));
}

void ShowTools(Studio& studio) {
    Splash_Controller::InitGame();
    Game::Instance().countDebugLockTaps = 11;
    Scenes::Load("Lobby");
    studio.RunFrames(2);
    const Ref<Lobby_Controller> lobby = FindComponent<Lobby_Controller>();
    // Pages count from 1, so the last one equals the number of panels; hence <= and not <.
    for (int page = 1; page <= std::ssize(lobby->Panels); ++page) {
        lobby->Panel(page);
        Photograph(studio, fmt::format("lobby_{}", page));
    }

    lobby->Panel(1);
    DebugFacade& panel = DebugFacade::instance();
    panel.OnShow();
    // These lines are logged before the strip is photographed, so that the console has both plain
    // messages and a warning to show.
    Log::Info("level 1_2 loaded in 0.42 s");
    Log::Warning("a sound without a bus: ui/click");
    Log::Info("revard video True");
    panel.OnFPS();
    panel.OnConsole();
    Photograph(studio, "strip");

    panel.OnConsole();
    panel.OnCustom();
    Photograph(studio, "cheats");
}

const Registered<Exhibit> kTools("debug/tools", {ShowTools});

} // namespace
} // namespace gm::lab
