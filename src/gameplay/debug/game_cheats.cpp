/*
 * Holds the table of cheat buttons and puts it up as one dialog in the current dialog host. Show
 * checks the game's lock, gets the host from modal() and either shows the dialog it already has
 * there or builds it from the table. The host and the dialog's id are kept together at file level:
 * an id means something only in the host that gave it, so modal() resets it whenever it takes a
 * new host.
 */
#include "gameplay/debug/game_cheats.h"

#include "gameplay/debug/game_cheat_rows.h"
#include "gameplay/debug/modal_window.h"
#include "gameplay/game/game.h"

#include <stdexcept>

namespace gm {

using Zephran::DebugModule::ButtonInfo;
using Zephran::DebugModule::ModalWindow;
namespace {

using namespace cheats;

// The order here is the order of the buttons. A new cheat needs its declaration in the rows'
// header, its definition and a line here.
constexpr CheatRow kRows[] = {
    {"Progress #1", ProgressSlot1},
    {"Progress #2", ProgressSlot2},
    {"Progress #3", ProgressSlot3},
    {"TutorSkip", TutorSkip},
    {"GnrBox B2", GenerateBox},
    {"resources+stars", ResourcesAndStars},
    {"Levels open", OpenLevels},
    {"Outliner", Outliner},
    {"BOX Gold", GoldBoxAndKey},
    {"video", Video},
    {"inter", Interstitial},
    {"RESET Pr", ResetProgress},
    {"Ruby ADD", AddRubies},
    {"Resources ADD", AddResources},
    {"Week_New", NewWeek},
    {"Week_DayNext", WeekNextDay},
    {"Week_DayCompleate", CompleteWeek},
    {"+ Golden Box", AddGoldenBox},
    {"+ Silver Box", AddSilverBox},
    {"videoCROSS", CrossVideo},
    {"interCROSS", CrossInterstitial},
    {"Rate", Rate},
    {"forceCrash", ForceCrash},
    {"Daily_ServerTime", FlipServerTime},
    {"Daily_Next_day", DailyNextDay},
    {"Stars +50", AddStars50},
    {"Stars +5", AddStars5},
    {"SkipTime_Shop", SkipShopTime},
    {"Show TutLogs", ShowTutorialLogs},
    {"ShowAllOffers", ShowAllOffers},
    {"TestLvl", TestLevel},
    {"TimeStep 0.02", TimeStep002},
    {"TimeStep 0.03", TimeStep003},
    {"TimeStep 0.04", TimeStep004},
    {"DestroyRotator", DestroyRotators},
    {"DestroyPool", DestroyPools},
    {"DestroyCivils", DestroyCivils},
    {"DestroyDest", DestroyDestructibles},
    {"Open Cinema", OpenCinema},
    {"+4Sil_1GoldBox and keys", BoxesAndKeys},
    {"DynamicWeights", LogDynamicWeights},
    {"Shadow Off", ShadowOff},
    {"Shadow On", ShadowOn},
};

// Kept here and not on the component: "_cheats" is made anew at every start, and the window outlives it.
Ref<ModalWindow> g_modal;
Global<int> g_cheatsWindowID{-1};

} // namespace

std::span<const CheatRow> CheatRows() {
    return kRows;
}

ModalWindow& GameCheats::modal() {
    if (!g_modal) {
        g_modal = ModalWindow::instance();
        g_cheatsWindowID = -1; // the ids of a new host start again
    }
    return *g_modal;
}

int GameCheats::cheatsWindowID() {
    // Asks the host as well as the stored id, because the id alone may outlast the host or the
    // window. Unlike modal(), this makes no host.
    return g_modal && g_modal->HasWindow(g_cheatsWindowID) ? *g_cheatsWindowID : -1;
}

void GameCheats::Show() {
    if (!Game::Instance().IsAvailableGameCheats())
        return;
    ModalWindow& host = modal();
    // modal() must come first, as it may reset the id. A window found here is shown again, so
    // repeated calls do not pile up copies.
    if (host.HasWindow(g_cheatsWindowID)) {
        host.Show(g_cheatsWindowID, true);
        return;
    }
    std::vector<ButtonInfo> buttons;
    for (const CheatRow& row : kRows)
        buttons.emplace_back(row.Caption, row.Effect);
    g_cheatsWindowID = host.Show(kTitle, buttons);
    // Needs the id that the host has just given.
    host.SetDialogLinesCount(g_cheatsWindowID, kColumns);
}

// The phone's crash reporter would record this and end the game; here it only says so.
void GameCheats::CrashOnAndroid() {
    try {
        throw std::runtime_error("This is a test crash, ignore.");
    } catch (const std::runtime_error& test) {
        Log::Info("test exception: {}", test.what());
    }
}

std::vector<int> GameCheats::digitArr(int n) {
    std::vector<int> digits;
    // The body runs before the test, so that 0 still gives one digit. For 305 the steps put in 5,
    // then 0, then 3, each at the front, which makes {3, 0, 5}. Meant for n of 0 and above: a
    // negative n stops after one step.
    do {
        digits.insert(digits.begin(), n % 10);
        n /= 10;
    } while (n > 0);
    return digits;
}

} // namespace gm
