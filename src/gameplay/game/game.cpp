/*
 * Keeps the one game manager and passes the back key, loss of focus and the application's pause on
 * to whichever panel the current state calls for. It also advances the game clock with the
 * physics, and hands the saved notifications to the platform when the application is paused,
 * taking them back on return.
 */
#include "gameplay/game/game.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_pause_v2.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/notification_wrapper.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm {
namespace {

using State = Game::GameState;

Ref<Game> g_instance;

// Between two scenes there may be nobody to tell.
template <class Panel>
void TellIfPresent(void (Panel::*operation)()) {
    if (const Ref<Panel> panel = FindComponent<Panel>())
        (*panel.*operation)();
}

void PauseIfPlaying() {
    if (Game::currentState == State::Level)
        TellIfPresent(&HUD_Facade::PauseOpen);
}

void GoBack() {
    const State state = Game::currentState;
    // Depends on the order of GameState: everything declared from Garage to LaunchPad has the top
    // pane, TestRoom and Cinema among them. A state inserted between the two falls under this rule
    // too.
    if (state >= State::Garage && state <= State::LaunchPad)
        TellIfPresent(&UI_TopPane::BackKeyPress);
    else if (state == State::Pause)
        TellIfPresent(&HUD_Pause_v2::ResumeKeyPress);
    else
        PauseIfPlaying();
}

// Drops the notifications whose time has come, then schedules the rest and stores the ids that the
// platform gives them.
void HandNotificationsToPlatform(Progress::Game& game) {
    // With box id 7 and entries 7 and 8, the first may be given 8. Compared with the updated box
    // id, the second entry would then pass for the box as well; compared with the old 7, it does
    // not.
    const int oldBoxId = game.IdNotifiBox; // a new id may equal it
    game.LocalNotifications.RemoveIf([](const Progress::Game::Notifi& entry) {
        Log::Info("{}", entry.LogLine());
        const bool isOver = DateTime::Now() >= entry.FireTime;
        if (isOver)
            Log::Info("Timer notifi End");
        return isOver;
    });
    for (Progress::Game::Notifi& entry : game.LocalNotifications) {
        const int id =
            NotificationWrapper::ScheduleLocalNotification(entry.idChanel, entry.Title, entry.Text, entry.FireTime);
        if (std::exchange(entry.id, id) == oldBoxId)
            game.IdNotifiBox = id;
        Log::Info("{}", entry.LogLine());
    }
}

} // namespace

Game& Game::Instance() {
    // The node is made persistent at once, so that the manager and its notes survive the next
    // change of scene.
    if (!g_instance) {
        Node& node = Node::Create("_gameManager");
        node.MakePersistent();
        g_instance = node.Add<Game>();
    }
    return *g_instance;
}

void Game::OnStateChange(GameState gs, bool /*blockSound*/) {
    // Must run before the new state is stored. Setting the same state twice makes the previous one
    // equal to the current one.
    previousState = currentState;
    currentState = gs;
}

bool Game::IsCanShowGatorUFOCinematic() {
    const Progress::Game& game = Progress::game();
    const GameConstants& constants = GameConstants::instance();
    // The step reached in this run may be ahead of the saved one, so the further of the two
    // counts.
    const int tutorialStep = std::max(Instance().Tutorial_StateID, game.Tutorial_StateID);
    return !game.Tutorial_Players_CinematicShowed && game.Stars >= constants.TutorialMinStarsToShowGatorUFOCinematic &&
           tutorialStep >= constants.TutorialStateMax;
}

DateTime Game::timeNow() {
    // Doesn't create the manager: without one, the device's UTC time stands in.
    return g_instance ? g_instance->_timeNow : DateTime::UtcNow();
}

void Game::SetTimeNow(DateTime time) {
    if (g_instance) {
        g_instance->_timeNow = time;
        g_instance->_isClockSet = true;
    }
}

bool Game::IsClockSet() {
    // Without a manager timeNow reads the device's clock, which needs no waiting for, hence true.
    return !g_instance || g_instance->_isClockSet;
}

void Game::OnPhysicsStep() {
    // Adds up step lengths from the time last set, so changing the device's clock meanwhile
    // doesn't move the game's.
    _timeNow = _timeNow.AddSeconds(Time::PhysicsStep());
}

void Game::OnFrame() {
    if (Input::BackReleased())
        GoBack();
}

// Coming back into focus ends the warm start timing but doesn't resume a paused level.
void Game::OnAppFocus(bool focused) {
    if (focused)
        Telemetry::StopLoadingGroup(_resultGroupWarm);
    else
        PauseIfPlaying();
}

void Game::OnAppPause(bool paused) {
    if (paused)
        PauseIfPlaying();
    Log::Info("Application paused: {}", ToText(paused));
    if (paused) {
        _resultGroupWarm =
            Telemetry::StartLoadingGroup(Telemetry::LoadingState::WarmStart, Telemetry::LoadingSource::Memory);
        // Scheduled only on leaving and withdrawn on return, so that the platform holds them just
        // while the application is paused.
        HandNotificationsToPlatform(Progress::game());
    } else {
        Progress::game().WithdrawNotifications();
        NotificationWrapper::ClearAll();
    }
}

} // namespace gm
