/*
 * Reads the command line, settles where the save lives, and runs the game until its engine stops.
 * main answers --help and --version itself and leaves the rest to Play, which takes the options it
 * knows and rejects what remains. The save folder is checked before the engine is built, and the
 * game is installed and launched only once the engine exists. A standard exception on the way ends
 * in main, which prints it and returns 1.
 */
#include "app/command_line.h"
#include "app/launch.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/render/window.h"
#include "engine/storage/preference_file.h"
#include "engine/text/localization.h"
#include "gameplay/game/game_title.h"
#include "platform/user_folders.h"

#include <cstdio>
#include <random>

namespace gm {
namespace {

constexpr const char* kUsage = R"(usage: grindmaw [options]
  --size WxH         the window's size (default 1280x720, smaller where the desktop has less room)
  --fullscreen       fill the screen
  --data-dir FOLDER  keep the save here (default ~/.local/share/grindmaw)
  --scene NAME       for developers: start in this scene
  --level P_L        for developers: play this level, such as 1_2, on a throwaway save
  --verbose          print the whole log, not only warnings and errors
  --version          print the version
  --help             print this
)";

// Says why the game does not start, in a box as well for a player who started it from the desktop.
[[noreturn]] void RefuseToStart(const std::string& text) {
    Window::TellBeforeOpening(kGameTitle, text);
    throw StartupError(text);
}

// Two copies on one save would each undo what the other saves, and a folder the game may not write would lose every
// win, so in either case the game does not start.
void RefuseAFolderThatCannotSave(const std::string& dataFolder) {
    // Asked first, so that a folder in use gets the message about the running copy and not one
    // about writing.
    if (PreferenceFile::IsHeldElsewhere(dataFolder)) {
        RefuseToStart(fmt::format(
            "{} is already running with the save in {}. Carry on in its window: a second copy could not save.",
            kGameTitle, dataFolder));
    }
    if (const std::optional<std::string> why = PreferenceFile::WhyUnwritable(dataFolder)) {
        RefuseToStart(fmt::format("{} cannot save in {} ({}). Start it with --data-dir and a folder it may write, so "
                                  "that nothing you win is lost.",
                                  kGameTitle, dataFolder, *why));
    }
}

void Play(CommandLine& arguments) {
    EngineOptions options{
        .Output = Display::Window, .Title = kGameTitle, .FitsDesktop = true, .Seed = std::random_device{}()};
    options.Fullscreen = arguments.TakeFlag("--fullscreen");
    arguments.TakeEngineOptions(options);
    const LaunchTarget target{arguments.TakeValue("--scene").value_or(""), arguments.TakeValue("--level").value_or("")};
    const bool verbose = arguments.TakeFlag("--verbose");
    // Whatever is still here is unknown. An option taken below this line would already have been
    // rejected.
    arguments.RejectLeftovers();

    // Declared out here so that the temporary folder outlives the engine, which is declared later
    // and so destroyed sooner. A level wins over a chosen folder: with --level 1_2 and --data-dir
    // together, the save still goes to the throwaway one.
    std::optional<TemporaryFolder> throwaway;
    if (!target.Level.empty())
        options.DataFolder = throwaway.emplace().Path();
    else if (options.DataFolder.empty())
        options.DataFolder = DefaultDataFolder();

    // Subscribed before the folder check and the engine, so that what they log reaches the
    // terminal as well.
    const LogSubscription terminal([verbose](const LogEntry& entry) {
        if (verbose || entry.Kind != LogKind::Log)
            fmt::print(stderr, "{}\n", Log::Describe(entry));
    });

    RefuseAFolderThatCannotSave(options.DataFolder);
    Engine engine(options);
    Localization::SetDeviceLanguage(Localization::SystemLanguageCode());
    InstallGame();
    LaunchGame(target);
    engine.Run();
}

} // namespace
} // namespace gm

int main(int count, char** words) {
    gm::CommandLine arguments(count, words);
    try {
        // Help wins when both flags are given, and neither answer looks at the other words.
        if (arguments.TakeFlag("--help"))
            fmt::print("{}", gm::kUsage);
        else if (arguments.TakeFlag("--version"))
            fmt::print("{} {}\n", gm::kGameTitle, GRINDMAW_VERSION);
        else
            gm::Play(arguments);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "grindmaw: {}\n", error.what());
        return 1;
    }
}
