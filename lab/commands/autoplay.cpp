/*
 * Plays one stage from launch to results and returns true only when the win, the exit, the
 * advance, the rubies and an empty failure list all agree. A first word naming a whole run is
 * handed to its own function before anything else is read. Otherwise the options fill a Wanted and
 * the engine options, a session opens on a temporary folder, and the level is tried as a fixture
 * before it is launched as a campaign level. The launch helpers share the Progress singleton, so
 * the order in which they edit the save matters.
 */
#include "app/launch.h"
#include "gameplay/config/configuration.h"
#include "gameplay/game/localization_manager.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "lab/commands/autoplay_all.h"
#include "lab/commands/command.h"
#include "lab/driver/achievement_counts.h"
#include "lab/driver/autopilot.h"
#include "lab/driver/campaign_outfit.h"
#include "lab/driver/campaign_shopper.h"
#include "lab/driver/fixture_levels.h"
#include "lab/driver/player_kit.h"
#include "lab/driver/save_presets.h"
#include "lab/driver/stand_in_scenes.h"
#include "lab/driver/x_input.h"
#include "platform/user_folders.h"

namespace gm::lab {
namespace {

// LaunchFixture reads Level and Stage alone; Kit, AsCampaign and Shops take effect only in
// LaunchCampaignLevel, where they can be combined.
struct Wanted {
    std::string Level;
    // Counted from zero, so 1_2:1 is the second stage of that level.
    int Stage = 0;
    std::optional<PlayerKit> Kit;
    bool AsCampaign = false; // outfitted as the campaign reaches it
    bool Shops = false;      // on the save as it stands, after spending its savings
};

// "kill" gives stage 0 and "1_2:1" gives level 1_2, stage 1, while "1_2:x" and "1_2:-1" throw. The
// level's name is not checked here.
Wanted ReadLevel(std::string_view word) {
    const std::vector<std::string_view> parts = Split(word, ':');
    // Any count of parts other than two falls back to stage 0, so a word such as 1_2:1:0 gets past
    // this line and is stopped by the size check below.
    const std::optional<int> stage = parts.size() == 2 ? ParseInt(parts[1]) : std::optional<int>(0);
    if (parts.size() > 2 || !stage || *stage < 0)
        throw StartupError(
            fmt::format("\"{}\" is no stage: write LEVEL or LEVEL:STAGE, such as kill:0 or 1_2:1", word));
    return {std::string(parts[0]), *stage};
}

// Each entry begins with a line break, so the list can be appended straight to the end of an error
// sentence.
std::string FixtureNames() {
    std::string names;
    for (const FixtureLevel& fixture : FixtureLevels())
        names += fmt::format("\n  {:<11} {}", fixture.Name, fixture.About);
    return names;
}

// The save as the campaign left it, the tutorial behind and the level open, and what its savings bought.
void ShopBeforeStage(int pack, int level) {
    // The tutorial and the lock are dealt with before the spending, and the save is written once
    // at the end, so that it holds the unlocking and the purchases together.
    SkipTutorial(Progress::game());
    if (auto* saved = Progress::levels().GetLevel(pack, level))
        saved->Locked = false;
    for (const std::string& item : SpendSavings())
        fmt::print("autoplay: bought {}\n", item);
    Progress::instance().Save();
}

// What the save holds after the stage, for whoever plays the campaign stage by stage.
void PrintSave() {
    const Progress::Game& game = Progress::game();
    const auto found = std::ranges::count_if(game.RocketParts, [](const auto& part) { return part.IsFound; });
    fmt::print("autoplay: the save holds {} stars, {} rubies, {} alloy, {} chems, {} electronics, {} cells, "
               "{} rocket parts\n",
               game.Stars, game.Currency, game.Alloy, game.Chems, game.Electronics, game.Energycell, found);
    fmt::print("{}\n", AchievementCountsLine());
}

// A level of the campaign, started the way `--level` starts it, on its stage; as the campaign reaches it, with what a
// player has by then, or else with the throwaway save's starter car.
void LaunchCampaignLevel(const Wanted& wanted) {
    // The save is edited after LaunchGame, in a fixed order: the campaign's outfit, the current
    // stage, the shopping, then the explicit kit.
    RegisterStandInScenesIfMissing();
    LaunchGame({.Level = wanted.Level});
    const std::vector<std::string_view> numbers = Split(wanted.Level, '_');
    // For 1_2 the first piece gives pack 1 and the last gives level 2.
    const int pack = *ParseInt(numbers.front()), level = *ParseInt(numbers.back());
    if (wanted.AsCampaign) {
        const std::vector<CampaignStage> stages = CampaignStages();
        // All three numbers must match, so a stage number beyond the level's last one ends in the
        // error below. Without --as-campaign the stage is not looked up in this list.
        const auto reached = std::ranges::find_if(stages, [&](const CampaignStage& stage) {
            return stage.Pack == pack && stage.Level == level && stage.Stage == wanted.Stage;
        });
        if (reached == stages.end())
            throw StartupError(fmt::format("{}:{} is no stage of the campaign", wanted.Level, wanted.Stage));
        const PlayerKit kit = PrepareSaveAtStage(*reached);
        fmt::print("autoplay: {} drives car {} with {} tiers, gun {}, drone {}, ram {}\n", reached->Name(), kit.Car,
                   kit.Tiers, kit.Gun, kit.Drone, kit.Ram);
    }
    // Set after PrepareSaveAtStage, so the stage asked for stands whatever that call left in the
    // save.
    if (auto* saved = Progress::levels().GetLevel(pack, level))
        saved->StageCurrent = wanted.Stage;
    if (wanted.Shops)
        ShopBeforeStage(pack, level);
    // Last, so that a kit given by hand is applied over whatever --as-campaign and --shop put in
    // the save.
    if (wanted.Kit)
        GivePlayerKit(*wanted.Kit);
}

// As after "Splash", on a player who is past the tutorial.
bool LaunchFixture(Session& session, const Wanted& wanted) {
    // These steps run for campaign levels too, because only the final call tells whether the name
    // is a fixture. When it returns false, Autoplay goes on to LaunchCampaignLevel.
    LoadConfiguration();
    LocalizationManager::instance();
    Splash_Controller::InitGame();
    session.RunFrames(2);
    return LoadFixtureLevel(wanted.Level, wanted.Stage);
}

constexpr float kSecondsOnResults = 2; // in a window, long enough to photograph them

// Flushed at once, so that whoever watches the window knows what it shows.
void PrintMoment(std::string_view moment) {
    fmt::print("autoplay: now at the {}\n", moment);
    std::fflush(stdout);
}

// Runs of many stages, or none, named by the word after the command.
constexpr std::pair<std::string_view, bool (*)(CommandLine&)> kWholeRuns[] = {
    {"all", AutoplayAll}, {"campaign", AutoplayCampaign}, {"launch-pad", AutoplayLaunchPad}};

bool Autoplay(CommandLine& arguments) {
    for (const auto& [word, run] : kWholeRuns) {
        // The word is taken from a copy, so a level such as 1_2 stays in the real arguments for
        // the code below. On a match it is removed for good and the run's own function reads the
        // remaining options.
        if (CommandLine probe = arguments; probe.TakeWord() == word) {
            arguments.TakeWord();
            return run(arguments);
        }
    }
    // Declared before the session, so it is destroyed after the session that keeps its data there.
    const TemporaryFolder newPlayer;
    const bool inWindow = arguments.TakeFlag("--window");
    const bool asCampaign = arguments.TakeFlag("--as-campaign");
    const bool shops = arguments.TakeFlag("--shop");
    const bool watchesVideos = !arguments.TakeFlag("--no-video");
    const bool traces = arguments.TakeFlag("--trace");
    const bool newcomer = arguments.TakeFlag("--newcomer");
    const int reactionMs = arguments.TakeNumber("--reaction").value_or(0);
    EngineOptions options = RepeatableOptions(inWindow ? Display::Window : Display::None);
    options.DataFolder = newPlayer.Path();
    options.Seed = arguments.TakeNumber("--seed").value_or(1);
    const std::optional<std::string> kit = arguments.TakeValue("--kit");
    // Comes after the defaults above, so engine options from the command line are applied on top
    // of them.
    arguments.TakeEngineOptions(options);
    // The level is read once the options and their values are gone, and whatever remains after it
    // is refused before a session opens.
    const std::optional<std::string> word = arguments.TakeWord();
    arguments.RejectLeftovers();
    if (!word)
        throw StartupError("autoplay needs a level: a campaign level such as 1_2, or one of" + FixtureNames());
    Wanted wanted = ReadLevel(*word);
    wanted.AsCampaign = asCampaign;
    wanted.Shops = shops;
    if (kit)
        wanted.Kit = ReadPlayerKit(*kit);

    Session session(options);
    // In a window every key and click goes out to the display and comes back as the window's own events.
    std::optional<XInput> windowInput;
    // Without a window the optional stays empty and the pilot uses the injected input instead.
    if (inWindow)
        windowInput.emplace();
    InstallGame();
    if (!LaunchFixture(session, wanted))
        LaunchCampaignLevel(wanted);
    // The cast gives both arms of the conditional the same reference type. The pilot may hold that
    // reference, so windowInput is declared first and outlives it.
    Autopilot pilot(session, windowInput ? static_cast<InputSink&>(*windowInput) : InjectedInput());
    pilot.WatchesVideos = watchesVideos;
    pilot.Traces = traces;
    // Given in milliseconds: --reaction 150 becomes 0.15 seconds.
    pilot.ReactionSeconds = reactionMs / 1000.f;
    pilot.Newcomer = newcomer;
    if (inWindow) {
        pilot.OnMoment = PrintMoment;
        pilot.SecondsOnResults = kSecondsOnResults;
    }
    const Autopilot::Outcome outcome = pilot.Play();

    // Collected after play has ended; a single failure makes the run unsuccessful even when the
    // stage was won.
    const std::vector<std::string> failures = session.TakeFailures();
    for (const std::string& failure : failures)
        fmt::print("{}\n", failure);
    if (shops)
        PrintSave();
    // Winning a level's last stage brings it round to its first again.
    const bool hasAdvanced =
        outcome.StageAfter == outcome.StageBefore + 1 || (outcome.StageAfter == 0 && outcome.StageBefore > 0);
    fmt::print("autoplay: {} objects smashed\n", outcome.ObjectsSmashed);
    fmt::print("autoplay: {} breakables stood by the roads\n", outcome.RoadsideStanding);
    // Stage 1 -> 2 and a last stage 2 -> 0 count as advanced, 1 -> 1 does not.
    const bool isGood = outcome.IsWon && outcome.HasLeft && hasAdvanced && outcome.RubiesEarned > 0 && failures.empty();
    // Keep this the last line printed: AutoplayAll shows the last non-empty line of each log as
    // the stage's summary. IsWon is tested before HasEnded, so "did not finish" means neither was
    // set.
    fmt::print("autoplay: {} {}:{} after {:.1f} s of play; {} rubies reached the save; stage {} -> {}{}{}\n",
               outcome.IsWon      ? "won"
               : outcome.HasEnded ? "lost"
                                  : "did not finish",
               wanted.Level, wanted.Stage, outcome.SecondsOfPlay, outcome.RubiesEarned, outcome.StageBefore,
               outcome.StageAfter, outcome.Trouble.empty() ? "" : "; ", outcome.Trouble);
    return isGood;
}

// The usage text is written by hand, so a flag added to Autoplay or to one of the whole runs has
// to be added here as well.
const Registered<Command> kCommand(
    "autoplay",
    {"LEVEL[:STAGE] [--seed N] [--window] [--kit CAR:TIERS:GUN:DRONE:RAM] [--as-campaign] [--shop] [--no-video] "
     "[--trace] [--newcomer] [--reaction MS] | all [--jobs N] [--seed N] [--logs DIR] | campaign [--data-dir FOLDER] | "
     "launch-pad [--data-dir FOLDER]",
     "plays a stage through keys and taps, as a person would, and takes the reward\n"
     "  --window       in a real window, through X events\n"
     "  --kit          on a campaign level, with that car, upgraded and armed\n"
     "  --as-campaign  with what a player has by then\n"
     "  --shop         on the save as it stands, after spending its savings\n"
     "  --no-video     lets a revive by video go\n"
     "  --trace        tells once a second where the car is and what is left\n"
     "  --newcomer     as a new player, with the arrow keys and the turbo only\n"
     "  --reaction     the hands follow the eyes that late\n"
     "all            plays every stage of the campaign so, several at once, and keeps each stage's log in DIR\n"
     "campaign       plays it from a new save to the end, spending only what it earns\n"
     "launch-pad     goes from the map to the launch pad and installs the parts found",
     Autoplay});

} // namespace
} // namespace gm::lab
