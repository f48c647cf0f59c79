/*
 * Runs the registered exhibits whose name holds the filter, each in a studio and a data folder of
 * its own, and writes their output to one folder. Gallery reads the arguments and picks the
 * exhibits; Photograph sets up the game, shows one exhibit and adds its files and failures to a
 * shared tally. That tally decides whether the command succeeds.
 */
#include "app/launch.h"
#include "engine/text/localization.h"
#include "lab/commands/command.h"
#include "lab/gallery/exhibit.h"
#include "platform/user_folders.h"

namespace gm::lab {
namespace {

struct Tally {
    int Files = 0;
    int Problems = 0;
};

void Photograph(const std::string& name, const Exhibit& exhibit, const std::string& folder, const std::string& language,
                Tally& tally) {
    // Declared before the studio and so destroyed after it: the folder is there for as long as the
    // studio uses it.
    const TemporaryFolder data;
    EngineOptions options = RepeatableOptions(Display::Offscreen);
    options.Width = exhibit.Width;
    options.Height = exhibit.Height;
    options.DataFolder = data.Path();

    Studio studio(options, folder);
    Localization::SetDeviceLanguage(language);
    InstallGame();
    Localization::LoadLanguage(language); // for an exhibit that starts no game
    Guarded(name, [&] { exhibit.Show(studio); });
    RethrowStartupError();
    studio.Quit();

    // Read only after Quit, so that files written and failures logged while quitting count too.
    tally.Files += studio.FilesWritten();
    for (const std::string& failure : studio.TakeFailures()) {
        fmt::print("{}: {}\n", name, failure);
        ++tally.Problems;
    }
}

bool Gallery(CommandLine& arguments) {
    const std::string language = arguments.TakeValue("--language").value_or(Localization::kDefaultLanguage);
    if (!Localization::FindLanguage(language))
        throw StartupError(fmt::format("the game does not speak \"{}\": see --help", language));
    // The first free word is the folder and the second the filter, so these two calls must keep
    // their order.
    const auto folder = arguments.TakeWord();
    const std::string filter = arguments.TakeWord().value_or("");
    arguments.RejectLeftovers();
    if (!folder)
        throw StartupError("gallery needs a folder to write to: see --help");

    Tally tally;
    for (const auto& [name, exhibit] : Registered<Exhibit>::All()) {
        // An empty filter is found in every name, so without one all exhibits are shown.
        if (name.find(filter) != name.npos)
            Photograph(name, exhibit, *folder, language, tally);
    }
    fmt::print("gallery: {} files in {}, {} problems\n", tally.Files, *folder, tally.Problems);
    // A filter that matches nothing writes no files, and that counts as a failure.
    return tally.Files > 0 && tally.Problems == 0;
}

const Registered<Command> kCommand("gallery",
                                   {"DIR [FILTER] [--language en-US|de-DE|es-ES]",
                                    "writes pictures and sounds of the exhibits whose name holds FILTER; --language "
                                    "for the player's language, where an exhibit does not show one of its own",
                                    Gallery});

} // namespace
} // namespace gm::lab
